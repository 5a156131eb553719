/*
 * Turns the current picture's stops per reel into numbers of stop combinations by scatters shown,
 * and adds each number with its prize. One count lets the scatters show on any reels, the other
 * wants runs from an end reel. Both take off lines whose remaining reels win something else.
 */
#include "returns/ScatterCount.h"

#include "returns/CombinationCounting.h"
#include "returns/OtherWins.h"

namespace tavlero {

namespace {

Count Power(Count base, int exponent) {
  Count value = 1;
  for (int i = 0; i < exponent; ++i) value = CheckedMul(value, base);
  return value;
}

Count Choose5(int n) {
  static constexpr Count ways[] = {1, 5, 10, 10, 5, 1};
  return ways[n];
}

// Lines of the free reels that make another prize while the other reels show the scatter.
Count OtherPrizeCorrection(const ExactCalcState& st, int p, int n) {
  Count sub = 0;
  if (n == 2) {
    for (int a = 1; a <= 5; ++a)
      for (int b = a + 1; b <= 5; ++b)
        for (int c = b + 1; c <= 5; ++c) sub += CountOtherWinsOnThreeReels(st, a, b, c, p, 0);
  } else if (n == 3) {
    for (int a = 1; a <= 5; ++a)
      for (int b = a + 1; b <= 5; ++b) sub += CountOtherWinsOnTwoReels(st, a, b, p, 0, 0);
  } else if (n == 4) {
    for (int r = 1; r <= 5; ++r) sub += st.singlePrizeStops[r];
  }
  return sub;
}

void CountAnyPositionScatter(ExactCalcState& st, int p, Count c3, Count o) {
  for (int n = 2; n <= 5; ++n) {
    const Count sub = OtherPrizeCorrection(st, p, n);
    const int prize = st.prizes[p][11 - n];
    // With one scatter stop per reel c3 is 3 and o is 21, so three scatters give 10 * 27 * 441 =
    // 119070 combinations before the correction.
    if (prize > 0) AddCombinations(st, CheckedSub(Product(Choose5(n), Power(c3, n), Power(o, 5 - n)), sub), prize);
  }
}

// Runs of n scatters from reel 1 and, when the scatter pays right to left,
// from reel 5 as well.
void CountLeftToRightScatter(ExactCalcState& st, int p, Count c3, Count o) {
  const Count rl = st.RL(p);
  const Count full = o + c3;  // 24
  std::array<Count, 6> count{};
  // Reel 3 must miss the scatter while reels 4 and 5 are open; rl adds the mirror image. Lines
  // with scatters on both end pairs fall in both counts, so one is taken off.
  count[2] = Product(rl + 1, o, full, full, c3, c3) - Product(rl, Power(c3, 4), o) -
             CountOtherWinsOnThreeReels(st, 3, 4, 5, p, 0) - rl * CountOtherWinsOnThreeReels(st, 1, 2, 3, p, 0);
  count[3] = Product(Power(c3, 3), rl + 1, o, full) - CountOtherWinsOnTwoReels(st, 4, 5, p, 0, 0) -
             rl * CountOtherWinsOnTwoReels(st, 1, 2, p, 0, 0);
  count[4] = Product(Power(c3, 4), rl + 1, o) - st.singlePrizeStops[5] - rl * st.singlePrizeStops[1];
  count[5] = Power(c3, 5);
  for (int n = 2; n <= 5; ++n)
    if (st.prizes[p][11 - n] > 0) AddCombinations(st, count[n], st.prizes[p][11 - n]);
}

}  // namespace

void CountScatterPays(ExactCalcState& st) {
  const int p = st.curPicture;
  // Reel 1's count stands for all five reels; more than eight stops would make o negative.
  const Count c3 = 3 * static_cast<Count>(st.S(1, p));
  const Count o = kStops - c3;
  if (st.AP(p) == 1)
    CountAnyPositionScatter(st, p, c3, o);
  else
    CountLeftToRightScatter(st, p, c3, o);
}

}  // namespace tavlero
