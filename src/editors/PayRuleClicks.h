#pragma once
// The pay-rule controls of the General page: the two further pay-rule boxes
// and the choice between "Any position pays" and the positional rule. A click
// that would leave a substitution paying by incompatible rules is refused:
// the result carries the tooltip and the control goes back.

#include "editors/PictureWindowState.h"

#include <QString>

namespace tavlero {

// Box 1 or 2 ticked or unticked (the scatter's box 1 and the scatter box
// itself are in ScatterPrizes.h). Returns the refusal, or "".
QString SetPayRuleBox(PictureWindowState& state, GameDefinition& def, int box, bool ticked);

// The positional option (positional true) or "Any position pays" chosen.
QString ChoosePayPosition(PictureWindowState& state, GameDefinition& def, bool positional);

}  // namespace tavlero
