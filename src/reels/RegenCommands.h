#pragma once
// New random counts from the window: one reel's ("Reel 1" .. "Reel 5", two
// buttons a reel) or one column put on all five reels ("&Regenerate All",
// which also removes every scatter mark). Only the window's grid changes.

#include "reels/RandomReelCounts.h"
#include "reels/ReelConfigState.h"

namespace tavlero::reels {

// Button index 0..9 with a freshly drawn column; k and k + 5 are reel k + 1.
void RegenerateReel(ReelConfigState& state, int index, const CountColumn& column);

// One drawn column on every reel; every mark and scatter label goes.
void RegenerateAll(ReelConfigState& state, const CountColumn& column);

}  // namespace tavlero::reels
