#pragma once
// The reference for the exact return: every stop combination of the middle
// line, scored by the play rules' own EvaluateSpinPrizes, independent of the
// production counting. Combinations are enumerated by the picture each reel
// shows, weighted by its stop count, which gives the same sums as the 24^5
// stops. With all wins paying and no substitutes a line pays the sum of what
// each picture earns on its own reels, so the evaluation is asked once per
// pay-flag mix and set of reels and its answer is looked up.

#include "returns/CheckedArithmetic.h"
#include "store/GameRecords.h"

#include <array>
#include <vector>

namespace tavlero::testing {

// The prize columns (6..10) a picture is paid on the line when it shows on
// the reels of `mask` (bit r for reel r = 1..5), as EvaluateSpinPrizes
// records them for its pay flags with every prize paying and more of a kind
// paying more; a column is listed even when the design's prize is 0. (What
// the enumeration pays comes from the evaluation with the design's prizes.)
std::vector<int> PaidColumns(const PrizeTable& prizes, int picture, unsigned mask);

// The same columns from a second, hand-written reading of the pay rules,
// kept to cross-check the evaluation.
std::vector<int> PayCaseColumns(const PrizeTable& prizes, int picture, unsigned mask);

struct LineWinTally {
  Count sum = 0;                    // count x prize
  std::array<Count, 11> atLeast{};  // [v]: lines paying at least v, v = 1..10
  void add(Count count, Count prize);
  bool operator==(const LineWinTally&) const = default;
};

// Who a line belongs to in the counting: the picture with a run of three or
// more (whatever it pays), else the lowest picture with a pair that pays (or
// whose picture pays a single), else the lowest picture paying a single.
enum LineOwner { RunOwner = 0, PairOwner = 1, SingleOwner = 2 };

struct LineWinOracle {
  LineWinTally all;
  std::array<std::array<LineWinTally, kMaxPictures + 1>, 3> byOwner{};  // [owner class][picture]
};

// Scatter pictures (prize column 2 = 1) pay nothing on the line.
LineWinOracle EnumerateLineWins(const PrizeTable& prizes, const ReelPictureCounts& counts, int pictureCount);

}  // namespace tavlero::testing

namespace tavlero::testing {

// Every one of the 24^5 stop combinations of the strips, one by one: the
// middle line scored as above and the scatters read from the three stops
// each reel shows (an any-position scatter pays for the cells it fills, one
// to five; any other pays for the run of reels showing it from reel 1, two
// or more, and when it pays right to left also for the run from reel 5 while
// the run from reel 1 is shorter than three).
struct SpinOutcomeTally {
  Count noPrize = 0;
  Count lineSum = 0;
  Count scatterSum = 0;
  std::array<Count, 11> atLeast{};  // [v]: spins paying at least v, line and scatters together
};

SpinOutcomeTally EnumerateSpinOutcomes(const PrizeTable& prizes, const ReelStrips& strips, int pictureCount);

}  // namespace tavlero::testing
