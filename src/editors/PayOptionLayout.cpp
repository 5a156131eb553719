/*
 * Derives the captions, ticks and enabled states of the pay-rule controls from one row of the
 * prize table, without changing the game definition. The reel class decides which controls are
 * offered; the pay flags then decide what they show. Class 0 offers both further boxes, while the
 * other classes offer at most box 1.
 */
#include "editors/PayOptionLayout.h"

namespace tavlero {

namespace {

const QString kLeftToRight = QStringLiteral("Left to right pays");
const QString kRightToLeft = QStringLiteral("Right to left pays");
const QString kMiddleThrees = QStringLiteral("Middle threes pay");

}  // namespace

PayOptionLayout PayOptionsFor(const GameDefinition& def, int picture) {
  const auto& row = def.prizeTable[picture];
  auto flag = [&](int column) { return row[column] == 1; };
  PayOptionLayout layout;
  const int reelClass = row[presenceClassColumn];
  if (reelClass == 0) {
    layout.positionalCaption = kLeftToRight;
    layout.box1Caption = kRightToLeft;
    layout.box2Caption = kMiddleThrees;
    layout.scatterChecked = flag(scatterColumn);
    layout.box1Checked = flag(paysRightToLeftColumn);
    layout.box2Checked = flag(paysMiddleThreesColumn);
    layout.positionalChosen = flag(paysLeftToRightColumn);
    // The boxes go off only when any position is flagged and left to right is not. With neither
    // flag set they stay enabled.
    if (!layout.positionalChosen && flag(paysAnyPositionColumn)) layout.box1Enabled = layout.box2Enabled = false;
    return layout;
  }
  // The flag that chooses the positional option, and the flag of box 1.
  int chooser = -1;
  int box1Flag = -1;
  switch (reelClass) {
    case 2: case 6:
      layout.positionalCaption = kLeftToRight;
      chooser = paysLeftToRightColumn;
      break;
    case 3: case 7:
      layout.positionalCaption = kRightToLeft;
      chooser = paysRightToLeftColumn;
      break;
    case 8:
      layout.positionalCaption = kMiddleThrees;
      chooser = paysMiddleThreesColumn;
      break;
    case 13:
      layout.positionalCaption = kLeftToRight;
      layout.box1Caption = kMiddleThrees;
      chooser = paysLeftToRightColumn;
      box1Flag = paysMiddleThreesColumn;
      break;
    case 14:
      layout.positionalCaption = kRightToLeft;
      layout.box1Caption = kMiddleThrees;
      chooser = paysRightToLeftColumn;
      box1Flag = paysMiddleThreesColumn;
      break;
    case 15:
      layout.positionalCaption = kLeftToRight;
      layout.box1Caption = kRightToLeft;
      chooser = paysLeftToRightColumn;
      box1Flag = paysRightToLeftColumn;
      break;
    default:
      break;
  }
  // A class without a case leaves chooser at -1, which must not be used as a column; such a
  // picture shows any position as chosen.
  layout.positionalChosen = chooser >= 0 && flag(chooser);
  if (box1Flag >= 0) {
    // Box 1 depends on the positional option. Class 13 with middle threes flagged but left to
    // right at 0 shows the box unticked and disabled.
    layout.box1Checked = layout.positionalChosen && flag(box1Flag);
    layout.box1Enabled = layout.positionalChosen;
  }
  return layout;
}

}  // namespace tavlero
