// Where the activation goes when the window manager moves it where no key
// can follow: to a window that is greyed or that a modal window blocks (it
// goes on to the window in front, shown again if minimised), and away from a
// window that closes while active (the window it stood over takes it, unless
// another window of the program has it).
#include "platform/gui/windowrules/WindowKeeper.h"

#include "PanelWithDialogs.h"

#include <QWindow>

#include <string>

namespace tavlero::gui {
namespace {

using tavlero::test::activateAsAClickDoes;
using tavlero::test::anotherProgramTakesTheKeys;
using tavlero::test::runPastTheHandOn;
using tavlero::test::turnEventLoop;

std::string nameOf(const QWidget* window) { return window ? window->objectName().toStdString() : "none"; }

// The designer's panel, active, with the windows a test stands over it.
class ActivationHandOnTest : public PanelWithDialogs {
 protected:
  void SetUp() override {
    PanelWithDialogs::SetUp();
    activateAsAClickDoes(panel);
  }
};

// What keeps the panel from taking keys while a dialog stands over it.
enum class Hold {
  Greyed,
  GreyedUnderADialogAndItsBox,
  WindowModalDialog,
  ApplicationModalBoxOverDialog,
  MinimisedModalDialog,
  Nothing
};

struct Activation {
  const char* name;
  Hold hold;
};

class ActivationOfAWindowThatTakesNoKeys : public ActivationHandOnTest,
                                           public ::testing::WithParamInterface<Activation> {};

TEST_P(ActivationOfAWindowThatTakesNoKeys, GoesOnToTheWindowInFront) {
  const Hold hold = GetParam().hold;
  const bool modalDialog = hold == Hold::WindowModalDialog || hold == Hold::MinimisedModalDialog;
  QDialog& dialog = standOver(panel, "dialog", modalDialog ? Qt::WindowModal : Qt::NonModal);
  QWidget* front = &dialog;
  if (hold == Hold::ApplicationModalBoxOverDialog) front = &standOver(dialog, "box", Qt::ApplicationModal);
  if (hold == Hold::GreyedUnderADialogAndItsBox) front = &standOver(dialog, "box");
  panel.setEnabled(hold != Hold::Greyed && hold != Hold::GreyedUnderADialogAndItsBox);
  activateAsAClickDoes(*front);
  ASSERT_EQ(QApplication::activeWindow(), front);
  if (hold == Hold::MinimisedModalDialog) {
    // As a task bar minimises it: it comes straight back over the panel in sight.
    tavlero::test::minimiseAsTheWindowManagerDoes(dialog);
    ASSERT_FALSE(dialog.isMinimized());
  }

  activateAsAClickDoes(panel);
  QWidget* const expected = hold == Hold::Nothing ? &panel : front;
  EXPECT_EQ(QApplication::activeWindow(), expected) << "active: " << nameOf(QApplication::activeWindow());
  EXPECT_FALSE(dialog.isMinimized());
  EXPECT_TRUE(dialog.isVisible());

  // With nothing over it, the panel keeps an activation, greyed or not.
  for (auto& window : owned) window->hide();
  activateAsAClickDoes(panel);
  EXPECT_EQ(QApplication::activeWindow(), &panel);
}

INSTANTIATE_TEST_SUITE_P(Windows, ActivationOfAWindowThatTakesNoKeys,
                         ::testing::Values(Activation{"GreyedUnderADialog", Hold::Greyed},
                                           Activation{"GreyedUnderADialogAndItsBox",
                                                      Hold::GreyedUnderADialogAndItsBox},
                                           Activation{"BlockedByAModalDialog", Hold::WindowModalDialog},
                                           Activation{"BlockedByAModalBoxOverADialog",
                                                      Hold::ApplicationModalBoxOverDialog},
                                           Activation{"BlockedByAMinimisedModalDialog", Hold::MinimisedModalDialog},
                                           Activation{"InUseUnderADialog", Hold::Nothing}),
                         [](const auto& info) { return std::string(info.param.name); });

// What stands when a window over the panel closes.
enum class Scene {
  DialogClosesActive,            // the dialog over the panel, active
  BoxOverADialogClosesActive,    // the box over a dialog over the panel, active
  SecondDialogClosesActive,      // the later of two dialogs over the greyed panel, active
  DialogClosesInactive,          // the dialog, while another window of the program is active
  DialogClosesActiveThenAnotherProgramTakesTheKeys,  // as IceWM hands them to the program used before
};

struct Closing {
  const char* name;
  Scene scene;
};

class ClosingOfTheActiveWindow : public ActivationHandOnTest, public ::testing::WithParamInterface<Closing> {};

TEST_P(ClosingOfTheActiveWindow, BringsTheWindowItStoodOverToTheFront) {
  const Scene scene = GetParam().scene;
  QDialog& dialog = standOver(panel, "dialog");
  QWidget* closing = &dialog;
  QWidget* expected = &panel;
  switch (scene) {
    case Scene::BoxOverADialogClosesActive:
      closing = &standOver(dialog, "box");
      expected = &dialog;
      break;
    case Scene::SecondDialogClosesActive:
      closing = &standOver(panel, "second");
      expected = &dialog;
      panel.setEnabled(false);
      break;
    default: break;
  }
  QWidget elsewhere;
  elsewhere.setObjectName(QStringLiteral("elsewhere"));
  if (scene == Scene::DialogClosesInactive) {
    elsewhere.show();
    turnEventLoop();
    activateAsAClickDoes(elsewhere);
    expected = &elsewhere;
  } else {
    activateAsAClickDoes(*closing);
  }
  ASSERT_EQ(QApplication::activeWindow(), scene == Scene::DialogClosesInactive ? &elsewhere : closing);

  closing->hide();
  if (scene == Scene::DialogClosesActiveThenAnotherProgramTakesTheKeys) {
    // The window manager gives the keys to another program's window.
    anotherProgramTakesTheKeys();
    ASSERT_EQ(QGuiApplication::focusWindow(), nullptr);
  }
  runPastTheHandOn();
  EXPECT_EQ(QApplication::activeWindow(), expected) << "active: " << nameOf(QApplication::activeWindow());
}

INSTANTIATE_TEST_SUITE_P(
    Windows, ClosingOfTheActiveWindow,
    ::testing::Values(Closing{"ADialogOverThePanel", Scene::DialogClosesActive},
                      Closing{"ABoxOverADialog", Scene::BoxOverADialogClosesActive},
                      Closing{"TheLaterOfTwoDialogsOverAGreyedPanel", Scene::SecondDialogClosesActive},
                      Closing{"ADialogThatWasNotActive", Scene::DialogClosesInactive},
                      Closing{"ADialogWhoseKeysTheWindowManagerGaveAnotherProgram",
                              Scene::DialogClosesActiveThenAnotherProgramTakesTheKeys}),
    [](const auto& info) { return std::string(info.param.name); });

// A screen that a command shows as it closes a window stands apart from the
// windows tied to the panel: the window manager activates it in its own time,
// and the panel is not brought over it meanwhile.
TEST_F(ActivationHandOnTest, AfterAClosingTheWindowInFrontTakesTheActivationUnlessAScreenStandsApart) {
  QDialog& dialog = standOver(panel, "dialog");
  EXPECT_EQ(ActivationAfterClosing(panel), &dialog);
  EXPECT_EQ(ActivationAfterClosing(dialog), &dialog);

  QWidget screen;
  screen.show();
  turnEventLoop();
  EXPECT_EQ(ActivationAfterClosing(panel), nullptr);
  EXPECT_EQ(ActivationAfterClosing(dialog), nullptr);

  screen.hide();
  dialog.hide();
  panel.hide();
  EXPECT_EQ(ActivationAfterClosing(panel), nullptr) << "a window no longer shown takes nothing";
}

}  // namespace
}  // namespace tavlero::gui
