#pragma once
// The up and down arrows of the picture-properties window's spin boxes. A
// prize moves by its step table only while the prize order of the table and
// of the substitutions holds; a refused step changes nothing and says nothing.

#include "editors/PictureWindowState.h"

namespace tavlero {

// The next value of a non-scatter prize in column 6..10 after one arrow; the
// same value when the step table stops there.
int NextPrizeValue(int column, int v, bool up, int oneOfAKindPrize);

// Whether the prize of the edited picture in the column may move: the prize
// table's order and the bounds its substitutions set.
bool PrizeStepAllowed(const PictureWindowState& state, const GameDefinition& def, int column, bool up);

// One arrow of the prize box of the column; true when the prize changed.
bool StepPrize(PictureWindowState& state, GameDefinition& def, int column, bool up);

// One arrow of a free-game (boxes 0..3) or free-spin (9..12) box.
int StepFeatureValue(int box, int v, bool up);

}  // namespace tavlero
