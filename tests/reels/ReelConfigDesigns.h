#pragma once
// A small design in a game definition for the reel configuration tests:
// n pictures on every reel paying left to right, its counts and strips
// exported as the window would load them.

#include "store/GameRecords.h"
#include "store/SettingSlots.h"

#include <vector>

namespace tavlero::reels {

// column[p - 1] stops of picture p on every reel; strips repeat the column.
inline GameDefinition DesignWithColumn(const std::vector<int>& column) {
  GameDefinition def;
  const int n = static_cast<int>(column.size());
  def.pictureCount = n;
  def.auxPictureCount = n;
  for (int p = 1; p <= n; ++p) {
    for (int r = 1; r <= kReels; ++r) def.reelPictureCounts[r][p] = column[p - 1];
    auto& row = def.prizeTable[p];
    row[paysLeftToRightColumn] = 1;
    row[fiveOfAKindColumn] = 1000 / p;
    row[fourOfAKindColumn] = 100 / p;
    row[threeOfAKindColumn] = 10;
    for (int r = 1; r <= kReels; ++r) def.substituteReels[p][r] = kTrue;
  }
  for (int r = 0; r < kReels; ++r) {
    int stop = 1;
    for (int p = 1; p <= n; ++p)
      for (int k = 0; k < column[p - 1] && stop <= kStops; ++k) def.reelStrips[r][stop++] = p;
  }
  def.gameSettings[slot::randomSeed] = 4242;
  def.gameSettings[slot::screenFlowState] = 3;
  return def;
}

}  // namespace tavlero::reels
