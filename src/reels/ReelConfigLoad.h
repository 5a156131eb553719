#pragma once
// What the reel configuration window takes from the game definition when it
// opens: a copy of the reel configuration, and for a stored design its
// counts, presence counts and scatter marks.

#include "reels/ReelConfigState.h"

namespace tavlero::reels {

// A fresh state for the definition's configuration; with storedDesign the
// grid shows the stored counts, a stored scatter shows its label and every
// reel button is disabled. Without it (a new game) the grid is left to the
// new-game preparation. The marks come from the scatter flag and
// substituteReels column 0 in both cases.
ReelConfigState LoadReelConfigState(const GameDefinition& def, bool storedDesign);

// Scatter stops and marks of pictures 1..n from the definition and the
// loaded counts.
void TakeScatterMarks(ReelConfigState& state, const GameDefinition& def);

}  // namespace tavlero::reels
