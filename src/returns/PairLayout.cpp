// Layout 11: a pair of p and no other prize on the line, apart from the
// single of p that a right-to-left picture adds at the far end.

#include "returns/CombinationCounting.h"
#include "returns/ExactLayouts.h"
#include "returns/LayoutHelpers.h"
#include "returns/LayoutRanges.h"
#include "returns/OtherWins.h"

namespace tavlero {

namespace {

void CountLayout11Arrangement(ExactCalcState& st, int a, int b, int c) {
  const int p = st.curPicture;
  const int pair = st.two(p);
  auto free = [&](int r) -> Count { return kStops - st.substStops[r] - st.S(r, p); };
  const Count fa = free(a), fb = free(b), fc = free(c);
  st.layoutPictureProduct = PictureProductExcept(st, p, ReelMask({a, b, c}));
  const Count P = st.layoutPictureProduct;
  AddCombinations(st, CheckedMul(P, CheckedSub(Product(fa, fb, fc), CountOtherWinsOnThreeReels(st, a, b, c, p, 0))),
                  pair);
  if (st.lr != 1) return;
  // p once more beyond the breaker reel a (reel 3 in both passes).
  AddCombinations(st, Product(P, st.S(b, p), CheckedSub(CheckedMul(fa, fc), CountOtherWinsOnTwoReels(st, 3, c, p, 0, 0))),
                  pair);
  AddCombinations(st, Product(P, st.S(c, p), CheckedSub(CheckedMul(fa, fb), CountOtherWinsOnTwoReels(st, 3, b, p, 0, 0))),
                  pair + st.rl * st.one);
  if (st.pass == 1)
    AddCombinations(st, Product(P, st.S(4, p), st.S(5, p), fa - st.singlePrizeStops[3]), (st.rl + 1) * pair);
}

}  // namespace

void CountLayout11(ExactCalcState& st) {
  CountEachPassOfPictureAlone(st, 11, PlanKeeps::LineEnd, [&] {
    ForEachReelOfGroup(st, 1, [&](int a) {
      FollowGroup(st, 1, a);
      ForEachReelOfGroup(st, 2, [&](int b) {
        FollowGroup(st, 2, b);
        ForEachReelOfGroup(st, 3, [&](int c) {
          if (a != b) CountLayout11Arrangement(st, a, b, c);
        });
      });
    });
  });
}

}  // namespace tavlero
