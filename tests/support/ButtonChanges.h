#pragma once
// The ways besides a mouse click by which a user changes a check box or an
// option button: the keyboard's space bar, the accessibility interface's
// toggle (a screen reader, an automation tool), and the button's own toggle.
// A window's rule must follow each of them.

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QTest>
#include <array>

namespace tavlero::test {

enum class ButtonChange { SpaceBar, Accessibility, Toggle };

inline constexpr std::array<ButtonChange, 3> kButtonChanges = {ButtonChange::SpaceBar, ButtonChange::Accessibility,
                                                              ButtonChange::Toggle};

inline const char* describe(ButtonChange way) {
  switch (way) {
    case ButtonChange::SpaceBar: return "space bar";
    case ButtonChange::Accessibility: return "accessibility toggle";
    case ButtonChange::Toggle: return "toggle()";
  }
  return "";
}

// Changes `button` the given way. False when the way is not offered.
inline bool changeButton(QAbstractButton* button, ButtonChange way) {
  switch (way) {
    case ButtonChange::SpaceBar:
      QTest::keyClick(button, Qt::Key_Space);
      return true;
    case ButtonChange::Accessibility: {
      QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(button);
      QAccessibleActionInterface* actions = accessible ? accessible->actionInterface() : nullptr;
      if (!actions || !actions->actionNames().contains(QAccessibleActionInterface::toggleAction())) return false;
      actions->doAction(QAccessibleActionInterface::toggleAction());
      return true;
    }
    case ButtonChange::Toggle:
      button->toggle();
      return true;
  }
  return false;
}

}  // namespace tavlero::test
