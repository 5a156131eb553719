// Runs of five and four of the primary picture p.

#include "returns/CombinationCounting.h"
#include "returns/ExactLayouts.h"
#include "returns/LayoutHelpers.h"
#include "returns/LayoutRanges.h"

#include <algorithm>

namespace tavlero {

namespace {

// Every run of four or five covers reels 2 to 4: a picture paying middle
// threes is paid its middle three there when that pays more.
int RunPrize(const ExactCalcState& st, int p, int prize) {
  return st.MT(p) == 1 && st.AP(p) != 1 ? std::max(prize, st.threeOfAKind(p)) : prize;
}

}  // namespace

void CountFiveOfAKind(ExactCalcState& st) {
  const int p = st.curPicture;
  if (!IsPlainPictureSet(st, 0, p)) return;
  st.layoutPictureProduct = PictureProductExcept(st, p, 0);
  AddCombinations(st, st.layoutPictureProduct, RunPrize(st, p, st.fiveOfAKind(p)));
}

// Four of p and, on the remaining reel, a single of s1.
void CountLayout1(ExactCalcState& st) {
  const int p = st.curPicture;
  const int fourPrize = RunPrize(st, p, st.fourOfAKind(p));
  for (int s1 = 1; s1 <= st.pictureCount; ++s1) {
    const int single1 = st.single(s1);
    if (!(IsPlainPictureSet(st, 1, p, s1) && single1 > 0)) continue;
    st.coPictures[1] = s1;
    CountEachPass(st, 1, PlanKeeps::Nothing, [&] {
      const ReelRange g1 = st.groupRanges[1];
      for (int a = g1.first; a <= g1.last; ++a) {
        st.layoutPictureProduct = PictureProductExcept(st, p, ReelMask({a}));
        st.layoutCoProduct = st.S(a, s1);
        AddCombinations(st, CheckedMul(st.layoutPictureProduct, st.layoutCoProduct), single1 + fourPrize);
      }
    });
  }
}

// Four of p and a breaking reel that shows neither p nor a picture paying its
// single there.
void CountLayout0(ExactCalcState& st) {
  const int p = st.curPicture;
  CountEachPassOfPictureAlone(st, 0, PlanKeeps::Nothing, [&] {
    const ReelRange g1 = st.groupRanges[1];
    for (int a = g1.first; a <= g1.last; ++a) {
      st.layoutPictureProduct = PictureProductExcept(st, p, ReelMask({a}));
      st.breakerFreeStops = st.openNonSingle(a);
      // p's own stops are already among the single-prize stops where its single pays.
      const bool singlePaysHere = st.one > 0 && (st.lr <= 0 || st.rl == 1 || a == 1);
      st.layoutCoProduct = singlePaysHere ? st.breakerFreeStops : st.breakerFreeStops - st.S(a, p);
      AddCombinations(st, CheckedMul(st.layoutPictureProduct, st.layoutCoProduct), RunPrize(st, p, st.fourOfAKind(p)));
    }
  });
}

}  // namespace tavlero
