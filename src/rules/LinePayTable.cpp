/*
 * Turns the pay rules into a lookup of 8 flag combinations by 32 reel sets, so that scoring a
 * picture takes one array read. The constructor runs PayLinePicture for each pair and stores what
 * the rules report through the callback. The rules branch first on how many reels show the picture
 * and then on which ones, because without the any-position flag a run has to start at an end reel
 * or be the middle three.
 */
#include "rules/LinePayTable.h"

#include "store/GameRecords.h"

#include <bit>
#include <initializer_list>

namespace tavlero {

namespace {

using ReelMask = std::uint32_t;

// Bit r stands for reel r, so reels({3, 4}) gives 0b11000.
constexpr ReelMask reels(std::initializer_list<int> list) {
  ReelMask mask = 0;
  for (int r : list) mask |= 1u << r;
  return mask;
}

// The pay rules of a picture found on the reels of `at`, in the order its
// records are written. pay(column, reels) names the reels whose substitution
// marks the win; singles name none.
template <class Pay>
void PayLinePicture(bool rl, bool mid, bool any, ReelMask at, Pay&& pay) {
  auto on = [at](int r) { return ((at >> r) & 1u) != 0; };
  switch (std::popcount(at)) {
    case 1:
      if (any || on(0) || (rl && on(4))) pay(oneOfAKindColumn, 0);
      break;
    case 2:
      if (any) {
        pay(twoOfAKindColumn, at);
      } else if (on(0) && on(1)) {
        pay(twoOfAKindColumn, reels({0, 1}));
      } else if (on(0)) {
        // Reels 0 and 4 do not touch, so each end counts as its own single: 0b10001 with right to
        // left gives two one-of-a-kind pays.
        if (rl && on(4)) pay(oneOfAKindColumn, 0);
        pay(oneOfAKindColumn, 0);
      } else if (rl && on(4)) {
        if (on(3))
          pay(twoOfAKindColumn, reels({3, 4}));
        else
          pay(oneOfAKindColumn, 0);
      }
      break;
    case 3:
      if (any) {
        pay(threeOfAKindColumn, at);
      } else if (on(0) && on(1)) {
        if (on(2)) {
          pay(threeOfAKindColumn, reels({0, 1, 2}));
        } else {
          if (rl && on(4)) pay(oneOfAKindColumn, 0);
          pay(twoOfAKindColumn, reels({0, 1}));
        }
      } else if (on(0)) {
        pay(oneOfAKindColumn, 0);
        if (rl && on(4)) {
          if (on(3))
            pay(twoOfAKindColumn, reels({3, 4}));
          else
            pay(oneOfAKindColumn, 0);
        }
      } else if (rl && on(4)) {
        if (on(3) && on(2))
          pay(threeOfAKindColumn, reels({2, 3, 4}));
        else if (on(3))
          pay(twoOfAKindColumn, reels({3, 4}));
        else
          pay(oneOfAKindColumn, 0);
      }
      if (mid && !on(0) && !on(4)) pay(threeOfAKindColumn, reels({1, 2, 3}));
      break;
    case 4:
      if (any) {
        pay(fourOfAKindColumn, at);
      } else if (on(0) && on(1)) {
        // Exactly one reel is missing, and with right to left it decides the split: without reel 4
        // a four, without reel 3 a left three and a single on reel 4, without reel 2 a pair at
        // each end.
        if (on(2) && on(3)) {
          pay(fourOfAKindColumn, reels({0, 1, 2, 3}));
        } else if (on(2)) {
          if (rl) pay(oneOfAKindColumn, 0);
          pay(threeOfAKindColumn, reels({0, 1, 2}));
        } else {
          if (rl) pay(twoOfAKindColumn, reels({3, 4}));
          pay(twoOfAKindColumn, reels({0, 1}));
        }
      } else if (rl) {
        if (on(1)) {
          pay(fourOfAKindColumn, reels({1, 2, 3, 4}));
        } else {
          pay(threeOfAKindColumn, reels({2, 3, 4}));
          pay(oneOfAKindColumn, 0);
        }
      } else if (on(0)) {
        pay(oneOfAKindColumn, 0);
      }
      break;
    case 5:
      pay(fiveOfAKindColumn, at);
      break;
    default:
      break;
  }
}

}  // namespace

const LinePayTable& LinePayTable::instance() {
  static const LinePayTable table;
  return table;
}

LinePayTable::LinePayTable() {
  // The bits of flags must match flagsIndex, or lookups would read another picture's rules.
  for (int flags = 0; flags < 8; ++flags) {
    for (ReelMask at = 0; at < 32; ++at) {
      LinePays& entry = table_[flags][at];
      PayLinePicture(flags & 1, flags & 2, flags & 4, at, [&entry](int column, ReelMask named) {
        // The bound stops a pay beyond the array's two places from being written.
        if (entry.count < static_cast<int>(entry.pays.size())) entry.pays[entry.count++] = {column, named};
      });
    }
  }
}

}  // namespace tavlero
