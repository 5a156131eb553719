// Windows standing over windows: which one is in front, and what bringing
// one to the front does.
#include "platform/gui/windowrules/WindowKeeper.h"

#include "PanelWithDialogs.h"

#include <QMenu>
#include <QWindow>

namespace tavlero::gui {
namespace {

using tavlero::test::turnEventLoop;

// A panel with a dialog over it and a box over the dialog, as the designer
// stands with Picture Properties open and a question asked there.
class WindowTiesTest : public PanelWithDialogs {};

TEST_F(WindowTiesTest, TheWindowInFrontIsTheTopOfTheTiesThatStand) {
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

TEST_F(WindowTiesTest, BringingToTheFrontShowsAMinimisedWindowAgainAndActivatesIt) {
  // The panel with a window over it, both minimised (a window over one in
  // sight would come straight back).
  QDialog& properties = standOver(panel, "properties");
  tavlero::test::minimiseAsTheWindowManagerDoes(panel);
  tavlero::test::minimiseAsTheWindowManagerDoes(properties);
  ASSERT_TRUE(properties.isMinimized());

  BringToFront(properties);
  turnEventLoop();
  EXPECT_FALSE(properties.isMinimized());
  EXPECT_TRUE(properties.isVisible());
  EXPECT_EQ(QApplication::activeWindow(), &properties);
}

}  // namespace
}  // namespace tavlero::gui
