// A window standing over a window in sight is not minimised apart from it in
// the program's turn: minimised by a window manager or a task bar, it comes
// straight back in front of it and takes the keys. Minimised while another
// program is active, it stays down, and the keys stay with that program.
#include "platform/gui/windowrules/WindowKeeper.h"

#include "PanelWithDialogs.h"

#include <string>
#include <vector>

namespace tavlero::gui {
namespace {

using tavlero::test::turnEventLoop;

std::string nameOf(const QWidget* window) { return window ? window->objectName().toStdString() : "none"; }

enum class Scene {
  DialogOverThePanel,               // Picture Properties over the panel, active
  BoxAndTheDialogUnderIt,           // a box over it, both minimised as kwin minimises them
  DialogWhileAnotherProgramIsActive,
  DialogOverAMinimisedPanel,        // the panel went down first
  WindowStandingOverNone,           // the panel alone
};

struct Minimising {
  const char* name;
  Scene scene;
  bool comesBack;
};

class MinimisingAWindow : public PanelWithDialogs, public ::testing::WithParamInterface<Minimising> {};

TEST_P(MinimisingAWindow, OverAWindowInSightBringsItStraightBack) {
  const Scene scene = GetParam().scene;
  QDialog& dialog = standOver(panel, "dialog");
  std::vector<QWidget*> minimised{&dialog};
  QWidget* front = &dialog;
  if (scene == Scene::BoxAndTheDialogUnderIt) {
    front = &standOver(dialog, "box", Qt::ApplicationModal);
    minimised = {front, &dialog};
  }
  if (scene == Scene::WindowStandingOverNone) {
    dialog.hide();
    minimised = {&panel};
    front = &panel;
  }
  tavlero::test::activateAsAClickDoes(*front);
  ASSERT_EQ(QApplication::activeWindow(), front);
  if (scene == Scene::DialogWhileAnotherProgramIsActive) {
    tavlero::test::anotherProgramTakesTheKeys();
    ASSERT_FALSE(ProgramHasTheTurn());
  }
  if (scene == Scene::DialogOverAMinimisedPanel) {
    tavlero::test::minimiseAsTheWindowManagerDoes(panel);
  }

  for (QWidget* window : minimised) tavlero::test::minimiseAsTheWindowManagerDoes(*window);
  turnEventLoop();

  for (QWidget* window : minimised) {
    EXPECT_EQ(window->isMinimized(), !GetParam().comesBack) << nameOf(window);
    EXPECT_TRUE(window->isVisible()) << nameOf(window);
  }
  if (scene == Scene::DialogWhileAnotherProgramIsActive) {
    EXPECT_EQ(QGuiApplication::focusWindow(), nullptr) << "the program took the keys from the other program";
  } else if (GetParam().comesBack) {
    EXPECT_EQ(QApplication::activeWindow(), front) << "active: " << nameOf(QApplication::activeWindow());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Windows, MinimisingAWindow,
    ::testing::Values(Minimising{"ADialogOverThePanel", Scene::DialogOverThePanel, true},
                      Minimising{"ABoxAndTheDialogUnderIt", Scene::BoxAndTheDialogUnderIt, true},
                      Minimising{"ADialogWhileAnotherProgramIsActive", Scene::DialogWhileAnotherProgramIsActive, false},
                      Minimising{"ADialogOverAMinimisedPanel", Scene::DialogOverAMinimisedPanel, false},
                      Minimising{"AWindowStandingOverNone", Scene::WindowStandingOverNone, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tavlero::gui
