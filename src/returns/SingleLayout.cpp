// Layout 16: the single of p with nothing else paying on the line; further
// stops of p may stand where they form no run.

#include "returns/CombinationCounting.h"
#include "returns/ExactLayouts.h"
#include "returns/FourReelCount.h"
#include "returns/LayoutHelpers.h"
#include "returns/LayoutRanges.h"
#include "returns/OtherWins.h"

namespace tavlero {

namespace {

// p stands on the reel s that a, b, c and d leave over. Each call below puts p on a different set
// of reels and f keeps it off the others, so no line is counted twice.
void CountLayout16Arrangement(ExactCalcState& st, int a, int b, int c, int d) {
  const int p = st.curPicture;
  const int prize = st.single(p);
  const int s = RemainingReel(ReelMask({a, b, c, d}));
  const Count t = st.S(s, p);
  // Stops of reel r that show neither a substitute nor p.
  auto f = [&](int r) -> Count { return kStops - st.substStops[r] - st.S(r, p); };
  auto two = [&](int x, int y) { return CountOtherWinsOnTwoReels(st, x, y, p, 0, 0); };
  auto three = [&](int x, int y, int z) { return CountOtherWinsOnThreeReels(st, x, y, z, p, 0); };
  st.layoutPictureProduct = t;
  AddCombinations(st, CheckedMul(t, CheckedSub(Product(f(a), f(b), f(c), f(d)), CountOtherWinsOnFourReels(st, s, p))),
                  prize);
  if (st.lr != 1) return;
  // p also at the far end (reel 5): its single pays twice when it pays right to left.
  if (st.pass == 1) {
    const int bothEnds = (st.rl + 1) * prize;
    // The correction names reels 2 to 4, so a, b and c must be those reels in this pass.
    AddCombinations(st, Product(t, st.S(5, p), CheckedSub(Product(f(a), f(b), f(c)), three(2, 3, 4))), bothEnds);
    AddCombinations(st, Product(t, st.S(3, p), st.S(5, p), CheckedSub(Product(f(a), f(c)), two(2, 4))), bothEnds);
  }
  // These three put p on c, on b and on both, while a and d stay without it.
  AddCombinations(st, Product(t, st.S(c, p), CheckedSub(Product(f(a), f(b), f(d)), three(a, b, d))), prize);
  AddCombinations(st, Product(t, st.S(b, p), CheckedSub(Product(f(a), f(c), f(d)), three(a, c, d))), prize);
  AddCombinations(st, Product(t, st.S(b, p), st.S(c, p), CheckedSub(Product(f(a), f(d)), two(a, d))), prize);
  if (st.rl == 0) {
    // p on reels 4 and 5, or on 3 to 5, is a run from the right, so these lines pay just the
    // single only when p does not pay right to left.
    AddCombinations(st, Product(t, st.S(4, p), st.S(5, p), CheckedSub(Product(f(a), f(b)), two(2, 3))), prize);
    AddCombinations(st, Product(t, f(a) - st.singlePrizeStops[2], st.S(3, p), st.S(4, p), st.S(5, p)), prize);
  }
}

}  // namespace

void CountLayout16(ExactCalcState& st) {
  CountEachPassOfPictureAlone(st, 16, PlanKeeps::Nothing, [&] {
    ForEachReelOfGroup(st, 1, [&](int a) {
      ForEachReelOfGroup(st, 2, [&](int b) {
        ForEachReelOfGroup(st, 3, [&](int c) {
          ForEachReelOfGroup(st, 4, [&](int d) {
            // The groups may offer the same reel twice; only four different reels leave exactly
            // one for p.
            if (DifferentReels({a, b, c, d})) CountLayout16Arrangement(st, a, b, c, d);
          });
        });
      });
    });
  });
}

}  // namespace tavlero
