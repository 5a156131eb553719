#include "platform/gui/OptionButton.h"

namespace tavlero::gui {

OptionButton::OptionButton(const QString& text, QWidget* parent) : QRadioButton(text, parent) {}

OptionButton::OptionButton(QWidget* parent) : QRadioButton(parent) {}

void OptionButton::nextCheckState() {
  // A click on the chosen option leaves it chosen.
  if (!isChecked()) setChecked(true);
}

}  // namespace tavlero::gui
