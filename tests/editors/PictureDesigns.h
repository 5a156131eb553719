#pragma once
// Small designs for the picture-properties rules: every picture on all five
// reels paying left to right with falling prizes, changed per test.

#include "editors/PictureWindowState.h"
#include "store/PrizeTableHelpers.h"

namespace tavlero::testing {

inline GameDefinition fiveReelDesign(int pictures) {
  GameDefinition def;
  def.pictureCount = pictures;
  SetPictureCount(pictures, def);
  for (int p = 1; p <= pictures; ++p) {
    auto& row = def.prizeTable[p];
    row[presenceClassColumn] = 0;
    row[paysLeftToRightColumn] = 1;
    // Picture 1 pays most; more of a kind pays more.
    row[fiveOfAKindColumn] = 2000 - 100 * p;
    row[fourOfAKindColumn] = 200 - 10 * p;
    row[threeOfAKindColumn] = 40 - 2 * p;
    row[twoOfAKindColumn] = 0;
    row[oneOfAKindColumn] = 0;
    for (int r = 1; r <= kReels; ++r) {
      def.reelPictureCounts[r][p] = 2;
      def.substituteReels[p][r] = kTrue;
    }
  }
  return def;
}

// The window's state for the picture without running the load.
inline PictureWindowState stateFor(const GameDefinition& def, int picture) {
  PictureWindowState state;
  state.picture = picture;
  state.reels.count = def.pictureCount;
  for (int p = 1; p <= def.pictureCount; ++p)
    for (int r = 1; r <= kReels; ++r) state.reels.counts[p][r] = def.reelPictureCounts[r][p];
  return state;
}

}  // namespace tavlero::testing
