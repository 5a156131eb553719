#pragma once
// Reel configuration window states for the rule tests: n pictures with a
// grid written out reel by reel, or the same column on every reel.

#include "reels/ReelConfigState.h"

#include <initializer_list>
#include <vector>

namespace tavlero::reels {

// counts[p - 1] is picture p's count on every reel.
inline ReelConfigState StateWithColumn(const std::vector<int>& column) {
  ReelConfigState state;
  state.config.count = static_cast<int>(column.size());
  for (int p = 1; p <= state.config.count; ++p) {
    int reels = 0;
    for (int r = 1; r <= kReels; ++r) {
      state.grid[p][r] = column[p - 1];
      state.config.counts[p][r] = column[p - 1];
      if (column[p - 1] > 0) ++reels;
    }
    state.reelsWithPicture[p - 1] = reels;
  }
  return state;
}

// Sets picture p's five counts (grid and loaded copy), keeping its presence count.
inline void SetCounts(ReelConfigState& state, int p, std::initializer_list<int> counts) {
  int r = 1, reels = 0;
  for (int c : counts) {
    state.grid[p][r] = c;
    state.config.counts[p][r] = c;
    if (c > 0) ++reels;
    ++r;
  }
  state.reelsWithPicture[p - 1] = reels;
}

inline int ReelSum(const ReelConfigState& state, int reel) {
  int sum = 0;
  for (int p = 1; p <= state.pictureCount(); ++p) sum += state.count(p, reel);
  return sum;
}

}  // namespace tavlero::reels
