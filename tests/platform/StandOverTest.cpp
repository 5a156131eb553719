// Windows standing over windows: which one is in front, what bringing one to
// the front does, and that a greyed window hands the activation a click gave
// it on to the window in front of it, so the player's next key reaches the
// window in sight.
#include "platform/gui/StandOver.h"

#include "support/WidgetApplication.h"

#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace tavlero::gui {
namespace {

void turnEventLoop() {
  for (int i = 0; i < 20; ++i) {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
  }
}

// Activates `window` as a window manager does on a click, and lets whatever
// follows of it happen.
void activateAsAClickDoes(QWidget& window) {
  window.windowHandle()->requestActivate();
  turnEventLoop();
}

// A panel with a dialog over it and a box over the dialog, as the designer
// stands with Picture Properties open and a question asked there.
class StandOverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    panel.setObjectName(QStringLiteral("panel"));
    panel.show();
    turnEventLoop();
  }

  // A dialog tied over `under`, shown.
  QDialog& standOver(QWidget& under, const char* name) {
    auto& window = *owned.emplace_back(std::make_unique<QDialog>());
    window.setObjectName(QString::fromLatin1(name));
    StandOver(window, &under);
    window.show();
    turnEventLoop();
    return window;
  }

  // The application comes before the first window.
  QApplication& app = tavlero::test::widgetApplication();
  QWidget panel;
  std::vector<std::unique_ptr<QDialog>> owned;
};

TEST_F(StandOverTest, TheWindowInFrontIsTheTopOfTheTiesThatStand) {
  EXPECT_EQ(WindowInFront(panel), nullptr);
  QDialog& properties = standOver(panel, "properties");
  QDialog& box = standOver(properties, "box");
  EXPECT_EQ(WindowInFront(panel), &box);
  EXPECT_EQ(WindowInFront(properties), &box);
  EXPECT_EQ(WindowInFront(box), nullptr);

  // A menu popped up over the panel is no window standing over it.
  QMenu menu;
  menu.addAction(QStringLiteral("entry"));
  menu.winId();
  menu.windowHandle()->setTransientParent(box.windowHandle());
  menu.popup(QPoint(10, 10));
  turnEventLoop();
  EXPECT_EQ(WindowInFront(panel), &box);
  menu.hide();

  box.hide();
  EXPECT_EQ(WindowInFront(panel), &properties);
  // A window made later over the same window is in front of one made earlier.
  QDialog& later = standOver(panel, "later");
  EXPECT_EQ(WindowInFront(panel), &later);
}

TEST_F(StandOverTest, BringingToTheFrontShowsAMinimisedWindowAgainAndActivatesIt) {
  QDialog& properties = standOver(panel, "properties");
  properties.setWindowState(Qt::WindowMinimized);
  turnEventLoop();
  ASSERT_TRUE(properties.isMinimized());

  BringToFront(properties);
  turnEventLoop();
  EXPECT_FALSE(properties.isMinimized());
  EXPECT_TRUE(properties.isVisible());
  EXPECT_EQ(QApplication::activeWindow(), &properties);
}

struct Activation {
  const char* name;
  bool panelGreyed;
  bool boxOverDialog;
};

class GreyedWindowTest : public StandOverTest, public ::testing::WithParamInterface<Activation> {};

TEST_P(GreyedWindowTest, AClickOnAGreyedWindowActivatesTheWindowInFront) {
  QDialog& properties = standOver(panel, "properties");
  QWidget* front = &properties;
  if (GetParam().boxOverDialog) front = &standOver(properties, "box");
  panel.setEnabled(!GetParam().panelGreyed);
  activateAsAClickDoes(*front);
  ASSERT_EQ(QApplication::activeWindow(), front);

  activateAsAClickDoes(panel);
  QWidget* const expected = GetParam().panelGreyed ? front : &panel;
  EXPECT_EQ(QApplication::activeWindow(), expected)
      << "active: " << (QApplication::activeWindow() ? QApplication::activeWindow()->objectName().toStdString() : "none");

  // With nothing over it, the panel keeps an activation, greyed or not.
  for (auto& window : owned) window->hide();
  activateAsAClickDoes(panel);
  EXPECT_EQ(QApplication::activeWindow(), &panel);
}

INSTANTIATE_TEST_SUITE_P(Windows, GreyedWindowTest,
                         ::testing::Values(Activation{"GreyedPanelUnderADialog", true, false},
                                           Activation{"GreyedPanelUnderADialogAndItsBox", true, true},
                                           Activation{"PanelInUseUnderADialog", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tavlero::gui
