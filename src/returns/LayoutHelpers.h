#pragma once
// Small products the line layouts share.

#include "returns/CombinationCounting.h"
#include "returns/ExactCalcState.h"

#include <initializer_list>

namespace tavlero {

constexpr unsigned ReelBit(int reel) { return 1u << reel; }

// Product of picture x's stops over reels 1..5 that are not in `taken` (bit r for reel r).
inline Count PictureProductExcept(const ExactCalcState& st, int x, unsigned taken) {
  Count product = 1;
  for (int r = 1; r <= 5; ++r)
    if (!(taken & ReelBit(r))) product = CheckedMul(product, st.S(r, x));
  return product;
}

// The reel of 1..5 that none of the bits of `taken` names (the last such reel).
inline int RemainingReel(unsigned taken) {
  int reel = 0;
  for (int r = 1; r <= 5; ++r)
    if (!(taken & ReelBit(r))) reel = r;
  return reel;
}

// True when no two of the reels are the same.
inline bool DifferentReels(std::initializer_list<int> reels) {
  for (auto i = reels.begin(); i != reels.end(); ++i)
    for (auto j = i + 1; j != reels.end(); ++j)
      if (*i == *j) return false;
  return true;
}

// Calls visit(reel) for each reel of the group's range in the layout's
// direction (downwards in a mirrored position-free plan). The range is read
// once, when the walk starts.
template <typename Visit>
void ForEachReelOfGroup(const ExactCalcState& st, int group, Visit visit) {
  const int step = st.layoutDirection;
  const ReelRange range = st.groupRanges[group];
  for (int reel = range.first; InRange(reel, range.last, step); reel += step) visit(reel);
}

// In a position-free layout the next group's range starts one reel beyond
// the reel just chosen for `group`.
inline void FollowGroup(ExactCalcState& st, int group, int reel) {
  if (st.layoutAnyFlag)
    NextGroupRange(st, reel, st.groupRanges[group].last, st.groupRanges[group + 1].first,
                   st.groupRanges[group + 1].last);
}

// Mask of reels, ignoring numbers outside 1..5 (unused ranges mirror to 6).
inline unsigned ReelMask(std::initializer_list<int> reels) {
  unsigned mask = 0;
  for (int r : reels)
    if (r >= 1 && r <= 5) mask |= ReelBit(r);
  return mask;
}

}  // namespace tavlero
