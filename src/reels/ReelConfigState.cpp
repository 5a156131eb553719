/*
 * Chooses a reel button's colour by the sign of its offset, and copies a count column into the
 * grid's one-based reel.
 */
#include "reels/ReelConfigState.h"

namespace tavlero::reels {

int ReelSumColour(int offset) {
  if (offset > 0) return kReelSumHighColour;
  if (offset < 0) return kReelSumLowColour;
  return kButtonFaceColour;
}

void ShowReelCounts(ReelConfigState& state, int reelIndex, const std::array<int, kMaxPictures + 1>& column) {
  for (int p = 1; p <= state.pictureCount(); ++p) state.grid[p][reelIndex + 1] = column[p];
}

}  // namespace tavlero::reels
