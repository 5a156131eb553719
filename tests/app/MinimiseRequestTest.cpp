// A minimise that a window manager or a task bar asks of the panel, which
// holds a fixed size, or of a dialog standing over it. In the program's turn
// the panel refuses it and the dialog comes straight back, the dialog with
// the keys. Asked while the player works in another program, or while the
// desktop is shown, it is honoured: nothing comes back by itself and the
// keys stay where they are, until the player brings the panel back (a task
// bar, a click on it), or the desktop's showing ends. Then both stand again,
// and the dialog in front takes the keys only where the window manager
// activated a window of the program.
#include "app/WindowServices.h"

#include "AppTestSupport.h"
#include "platform/gui/windowrules/WindowKeeper.h"
#include "support/WindowActivation.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QScopeGuard>
#include <QWidget>
#include <QWindow>

#include <string>
#include <vector>

namespace tavlero {
namespace {

using test::anotherProgramTakesTheKeys;
using test::runPastTheHandOn;
using test::turnEventLoop;

enum class Minimised { Panel, Dialog };
enum class Turn { Program, AnotherProgram };

struct Minimise {
  const char* name;
  Minimised which;
  Turn turn;
  bool desktopShown;
  bool refused;
  // The window manager brings the windows back just before it says the
  // desktop's showing ended (IceWM may), not after.
  bool backBeforeTheEnd = false;
  // It activates the panel as it brings it back (openbox, IceWM); or it
  // leaves the keys where they are.
  bool activatedAtTheEnd = true;
};

std::string nameOf(const QWidget* window) { return window ? window->objectName().toStdString() : "none"; }

class PanelWithADialog : public ::testing::Test {
 protected:
  void SetUp() override {
    panel.setObjectName(QStringLiteral("panel"));
    panel.resize(300, 200);
    panel.show();
    LockFormSize(panel);
    dialog.setObjectName(QStringLiteral("dialog"));
    // As General Options or Picture Info: the window under it still takes an
    // activation, and hands on none (a modal dialog's is handed on).
    gui::StandOver(dialog, &panel);
    dialog.show();
    test::activateAsAClickDoes(dialog);
    ASSERT_EQ(QApplication::activeWindow(), &dialog);
  }

  // What the window manager minimises: a panel goes down with the dialog over it.
  std::vector<QWidget*> minimised(Minimised which) {
    if (which == Minimised::Dialog) return {&dialog};
    return {&panel, &dialog};
  }

  void expectBackWithTheDialogActive(const char* when) {
    for (const QWidget* window : std::initializer_list<const QWidget*>{&panel, &dialog})
      EXPECT_FALSE(window->isMinimized()) << nameOf(window) << " " << when;
    EXPECT_EQ(QApplication::activeWindow(), &dialog)
        << "active: " << nameOf(QApplication::activeWindow()) << " " << when;
  }

  // The application comes before the first window.
  QApplication& app = test::guiApplication();
  QWidget panel;
  QDialog dialog;
};

class MinimiseRequest : public PanelWithADialog, public ::testing::WithParamInterface<Minimise> {
 protected:
  std::vector<QWidget*> minimised() { return PanelWithADialog::minimised(GetParam().which); }

  void expectDown(const char* when) {
    for (const QWidget* window : minimised()) EXPECT_TRUE(window->isMinimized()) << nameOf(window) << " " << when;
  }
};

TEST_P(MinimiseRequest, IsRefusedInTheTurnAndHonouredOtherwise) {
  const Minimise& minimise = GetParam();
  if (minimise.turn == Turn::AnotherProgram) anotherProgramTakesTheKeys();
  ASSERT_EQ(gui::ProgramHasTheTurn(), minimise.turn == Turn::Program);
  if (minimise.desktopShown) gui::TellDesktopShown(true);
  const auto desktopBack = qScopeGuard([] { gui::TellDesktopShown(false); });

  for (QWidget* window : minimised()) test::minimiseAsTheWindowManagerDoes(*window);
  // The window manager leaves no window of the program active that it minimised.
  if (minimise.turn == Turn::Program && !minimise.refused) anotherProgramTakesTheKeys();
  runPastTheHandOn();

  if (minimise.refused) {
    expectBackWithTheDialogActive("after the minimise");
    return;
  }
  expectDown("after the minimise");
  EXPECT_EQ(QGuiApplication::focusWindow(), nullptr) << "the program took the keys";

  if (minimise.desktopShown) {
    // The showing ends, and the window manager brings every window back.
    if (!minimise.backBeforeTheEnd) gui::TellDesktopShown(false);
    for (QWidget* window : minimised()) test::restoreAsTheWindowManagerDoes(*window);
    if (minimise.activatedAtTheEnd && minimise.turn == Turn::Program) test::activateAsAClickDoes(panel);
    if (minimise.backBeforeTheEnd) gui::TellDesktopShown(false);
    runPastTheHandOn();
    if (minimise.turn == Turn::Program && minimise.activatedAtTheEnd) {
      expectBackWithTheDialogActive("as the desktop's showing ended");
    } else {
      for (const QWidget* window : std::initializer_list<const QWidget*>{&panel, &dialog})
        EXPECT_FALSE(window->isMinimized()) << nameOf(window) << " did not come back with the rest";
      EXPECT_EQ(QGuiApplication::focusWindow(), nullptr) << "the program took the keys from the other program";
    }
    return;
  }
  // The player brings the panel back: from a task bar, or by a click on it.
  if (panel.isMinimized()) test::restoreAsTheWindowManagerDoes(panel);
  test::activateAsAClickDoes(panel);
  runPastTheHandOn();
  expectBackWithTheDialogActive("once the player brought the panel back");
}

INSTANTIATE_TEST_SUITE_P(
    Windows, MinimiseRequest,
    ::testing::Values(Minimise{"ThePanelInTheTurn", Minimised::Panel, Turn::Program, false, true},
                      Minimise{"ThePanelFromAnotherProgram", Minimised::Panel, Turn::AnotherProgram, false, false},
                      Minimise{"ThePanelAsTheDesktopIsShown", Minimised::Panel, Turn::Program, true, false},
                      Minimise{"ThePanelBackBeforeTheDesktopsShowingEnds", Minimised::Panel, Turn::Program, true,
                               false, true},
                      Minimise{"ThePanelBackWithNoActivationAsTheDesktopsShowingEnds", Minimised::Panel,
                               Turn::Program, true, false, false, false},
                      Minimise{"ThePanelAsTheDesktopIsShownFromAnotherProgram", Minimised::Panel,
                               Turn::AnotherProgram, true, false},
                      Minimise{"TheDialogInTheTurn", Minimised::Dialog, Turn::Program, false, true},
                      Minimise{"TheDialogFromAnotherProgram", Minimised::Dialog, Turn::AnotherProgram, false, false},
                      Minimise{"TheDialogAsTheDesktopIsShown", Minimised::Dialog, Turn::Program, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The desktop's showing ended by the player's choice of another program's
// window: the window manager leaves the program's windows down, and so does
// the program.
TEST_F(PanelWithADialog, WindowsTheDesktopsShowingLeftDownStayDown) {
  gui::TellDesktopShown(true);
  const auto desktopBack = qScopeGuard([] { gui::TellDesktopShown(false); });
  for (QWidget* window : minimised(Minimised::Panel)) test::minimiseAsTheWindowManagerDoes(*window);
  anotherProgramTakesTheKeys();
  gui::TellDesktopShown(false);
  runPastTheHandOn();
  for (const QWidget* window : minimised(Minimised::Panel)) EXPECT_TRUE(window->isMinimized()) << nameOf(window);
  EXPECT_EQ(QGuiApplication::focusWindow(), nullptr) << "the program took the keys from the other program";
}

}  // namespace
}  // namespace tavlero
