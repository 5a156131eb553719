#pragma once
// The option-button check of every window: each option button is the kit's
// own and announces itself as a radio button, and a mouse click on a chosen
// one leaves it chosen.

#include "platform/gui/OptionButton.h"

#include <QAccessible>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <gtest/gtest.h>

#include <string>

namespace tavlero::test {

inline std::string OptionName(const QRadioButton& option) {
  return option.objectName().toStdString() + " \"" + option.text().toStdString() + "\"";
}

// A left click on the option's round mark, where a user aims.
inline void ClickOptionMark(QRadioButton& option) {
  QStyleOptionButton style;
  style.initFrom(&option);
  style.text = option.text();
  const QRect mark = option.style()->subElementRect(QStyle::SE_RadioButtonIndicator, &style, &option);
  QTest::mouseClick(&option, Qt::LeftButton, Qt::NoModifier, mark.center());
}

// Clicks each option of `window` a user can reach; one the window lets be
// chosen is clicked once more and must stay chosen. Returns how many were
// clicked twice.
inline int ExpectChosenOptionsStayChosen(QWidget& window, const std::string& where) {
  int chosenTwice = 0;
  for (QRadioButton* option : window.findChildren<QRadioButton*>()) {
    EXPECT_NE(qobject_cast<gui::OptionButton*>(option), nullptr) << where << ": " << OptionName(*option);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(option);
    EXPECT_TRUE(accessible && accessible->role() == QAccessible::RadioButton) << where << ": " << OptionName(*option);
    if (!option->isVisibleTo(&window) || !option->isEnabled()) continue;
    ClickOptionMark(*option);
    if (!option->isChecked()) continue;  // the window refused it
    ClickOptionMark(*option);
    EXPECT_TRUE(option->isChecked()) << where << ": " << OptionName(*option);
    ++chosenTwice;
  }
  return chosenTwice;
}

}  // namespace tavlero::test
