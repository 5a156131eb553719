#pragma once
// How the General page's pay-rule controls read for a picture: the caption
// and visibility of the positional option and the two further pay-rule boxes,
// by the picture's reel class, and their values from its pay flags.

#include "store/GameRecords.h"

#include <QString>

namespace tavlero {

struct PayOptionLayout {
  bool scatterChecked = false;
  QString positionalCaption;  // "" when only "Any position pays" is offered
  QString box1Caption;        // "" when the box is hidden
  QString box2Caption;
  bool positionalChosen = false;  // else "Any position pays" is chosen
  bool box1Checked = false;
  bool box2Checked = false;
  bool box1Enabled = true;
  bool box2Enabled = true;
};

PayOptionLayout PayOptionsFor(const GameDefinition& def, int picture);

}  // namespace tavlero
