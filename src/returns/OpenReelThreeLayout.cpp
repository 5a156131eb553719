// Layout 5: three of p and two open reels that add nothing, plus the middle
// threes of a picture that pays them.

#include "returns/CombinationCounting.h"
#include "returns/ExactLayouts.h"
#include "returns/LayoutHelpers.h"
#include "returns/LayoutRanges.h"
#include "returns/OtherWins.h"

namespace tavlero {

namespace {

// Stops of reel r showing neither p nor a substitution picture.
Count OpenStops(const ExactCalcState& st, int r, int p) { return kStops - st.substStops[r] - st.S(r, p); }

void CountOpenPair(ExactCalcState& st, int a, int b) {
  const int p = st.curPicture;
  st.layoutPictureProduct = PictureProductExcept(st, p, ReelMask({a, b}));
  const Count fa = OpenStops(st, a, p), fb = OpenStops(st, b, p);
  const Count other = CountOtherWinsOnTwoReels(st, a, b, p, 0, 0);
  AddCombinations(st, CheckedMul(CheckedSub(CheckedMul(fa, fb), other), st.layoutPictureProduct), st.threeOfAKind(p));
  // p once more on the far reel b, beyond a reel a that pays nothing.
  if (st.lr == 1)
    AddCombinations(st, CheckedMul(st.layoutPictureProduct, CheckedMul(fa - st.singlePrizeStops[a], st.S(b, p))),
                    st.threeOfAKind(p) + st.rl * st.one);
}

void WalkOpenPairs(ExactCalcState& st) {
  ForEachReelOfGroup(st, 1, [&](int a) {
    FollowGroup(st, 1, a);
    ForEachReelOfGroup(st, 2, [&](int b) {
      st.layoutPictureProduct = 1;
      if (a != b) CountOpenPair(st, a, b);
    });
  });
}

}  // namespace

void CountLayout5(ExactCalcState& st) {
  const int p = st.curPicture;
  CountEachPassOfPictureAlone(st, 5, PlanKeeps::LineEnd, [&] { WalkOpenPairs(st); });
  if (st.mid == 1) {
    const Count ends = CheckedSub(CheckedMul(OpenStops(st, 1, p), OpenStops(st, 5, p)),
                                  CountOtherWinsOnTwoReels(st, 1, 5, p, 0, 0));
    st.layoutPictureProduct = Product(st.S(2, p), st.S(3, p), st.S(4, p), ends);
    AddCombinations(st, st.layoutPictureProduct, st.threeOfAKind(p));
    // p on reel 5 too, without right to left (no four), and reel 1 paying nothing.
    if (st.rl != 1) {
      const Count free1 = st.openNonSingle(1) - (st.one > 0 ? 0 : st.S(1, p));
      st.layoutPictureProduct = Product(st.S(2, p), st.S(3, p), st.S(4, p), CheckedMul(st.S(5, p), free1));
      AddCombinations(st, st.layoutPictureProduct, st.threeOfAKind(p));
    }
  }
}

}  // namespace tavlero
