#pragma once
// Editing the stop-count grid one stop at a time: the limits on a count, the
// Ordered rule, the rule that a picture never leaves every reel, the reel
// sums against 24 with their colours, and the loss of a changed picture's
// scatter mark. A refused click changes nothing and says nothing.

#include "reels/ReelConfigState.h"

namespace tavlero::reels {

// A press on the count of picture (1..14) on reel (1..5): more is the left
// button, any other button asks for one stop less. True when accepted.
bool ClickCount(ReelConfigState& state, int picture, int reel, bool more, bool ordered);

// False, with the presence count kept at 1, when newCount 0 would take the
// picture (index picture - 1) off its last reel.
bool CanRemovePictureFromReel(ReelConfigState& state, int newCount, int pictureIndex);

// What follows an accepted change on the reel (0..4) whose offset is now
// reelOffsetWork: the mark goes, both reel buttons take the sum's colour, and
// Generate is enabled exactly while every reel adds up to 24.
void UpdateReelSumState(ReelConfigState& state, int reelIndex, int picture, int reelOffsetWork);

// Removes the picture's scatter mark; the reel buttons come back with the
// last mark gone.
void UnmarkScatter(ReelConfigState& state, int picture);

// Enables or disables the reel buttons (the right five only with more than
// seven pictures).
void EnableRegenButtons(ReelConfigState& state, bool enabled);

}  // namespace tavlero::reels
