/*
 * Copies the stop counts into the calculation state and derives the single-prize stops and
 * other-prize tables from them. The prizes and scatter flags must already be in the state, because
 * the single-prize count reads them.
 */
#include "returns/ComboCounts.h"

#include "returns/OtherWins.h"

namespace tavlero {

void PrepareComboCounts(ExactCalcState& st, const PerReel& substitutionStops, const ReelPictureCounts& counts,
                        int pictures) {
  st.pictureCount = pictures;
  for (auto& reel : st.stops) reel.fill(0);
  st.singlePrizeStops.fill(0);
  st.substStops.fill(0);
  for (int r = 1; r <= kReels; ++r)
    for (int p = 1; p <= pictures; ++p) st.stops[r][p] = counts[r][p];
  for (int r = 1; r <= kReels; ++r) {
    st.substStops[r] = substitutionStops[r];
    // The reel's stops must be copied by now; the zeros exclude no picture.
    st.singlePrizeStops[r] = CountSinglePrizeStops(st, r, 0, 0, 0);
  }
  BuildOtherWinTables(st);
}

int CountSinglePrizeStops(const ExactCalcState& st, int reel, int x1, int x2, int x3) {
  int sum = 0;
  for (int p = 1; p <= st.pictureCount; ++p) {
    // A scatter never pays on the line, so its stops are free stops there.
    if (st.single(p) <= 0 || p == x1 || p == x2 || p == x3 || st.registeredScatter[p]) continue;
    if (st.AP(p) == 1) {
      sum += st.S(reel, p);
    } else {
      // A picture without the any-position flag adds nothing on reels 2 to 4, where its single
      // does not pay.
      if (reel == 1) sum += st.S(1, p);
      if (reel == 5 && st.RL(p) == 1) sum += st.S(5, p);
    }
  }
  return sum;
}

}  // namespace tavlero
