#pragma once
// Small products the line layouts share.

#include "returns/ExactCalcState.h"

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

// Mask of reels, ignoring numbers outside 1..5 (unused ranges mirror to 6).
inline unsigned ReelMask(std::initializer_list<int> reels) {
  unsigned mask = 0;
  for (int r : reels)
    if (r >= 1 && r <= 5) mask |= ReelBit(r);
  return mask;
}

}  // namespace tavlero
