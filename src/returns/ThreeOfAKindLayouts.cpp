// Three of p with co-paying pictures: a pair (layout 2), two singles
// (layout 3), a single and a breaking reel (layout 4). After its range walk
// each layout adds the lines on which p pays its middle threes (reels 2 to 4)
// and the co-pictures stand on reels 1 and 5.

#include "returns/CombinationCounting.h"
#include "returns/ExactLayouts.h"
#include "returns/LayoutHelpers.h"
#include "returns/LayoutRanges.h"

namespace tavlero {

namespace {

Count MiddleThree(const ExactCalcState& st, int p) { return Product(st.S(2, p), st.S(3, p), st.S(4, p)); }

bool PaysLeftOnly(const ExactCalcState& st, int x) { return st.LR(x) == 1 && st.RL(x) == 0; }

void WalkPairOfS1(ExactCalcState& st, int s1, int prize) {
  const int p = st.curPicture;
  ForEachReelOfGroup(st, 1, [&](int a) {
    FollowGroup(st, 1, a);
    ForEachReelOfGroup(st, 2, [&](int b) {
      if (a == b) return;
      st.layoutPictureProduct = PictureProductExcept(st, p, ReelMask({a, b}));
      st.layoutCoProduct = Product(st.S(a, s1), st.S(b, s1));
      AddCombinations(st, CheckedMul(st.layoutPictureProduct, st.layoutCoProduct), prize);
    });
  });
}

}  // namespace

void CountLayout2(ExactCalcState& st) {
  const int p = st.curPicture;
  const int threePrize = st.threeOfAKind(p);
  for (int s1 = 1; s1 <= st.pictureCount; ++s1) {
    const int pair = st.two(s1);
    if (!(IsPlainPictureSet(st, 1, p, s1) && st.pairCounts(s1))) continue;
    st.coPictures[1] = s1;
    CountEachPass(st, 2, PlanKeeps::Nothing, [&] { WalkPairOfS1(st, s1, pair + threePrize); });
    if (st.AP(s1) == 1 && st.mid == 1)
      AddCombinations(st, Product(MiddleThree(st, p), st.S(1, s1), st.S(5, s1)), pair + threePrize);
  }
}

namespace {

void WalkTwoSingles(ExactCalcState& st, int s1, int s2, int prize) {
  const int p = st.curPicture;
  const ReelRange g1 = st.groupRanges[1], g2 = st.groupRanges[2];
  for (int a = g1.first; a <= g1.last; ++a)
    for (int b = g2.first; b <= g2.last; ++b) {
      if (a == b) continue;
      st.layoutPictureProduct = PictureProductExcept(st, p, ReelMask({a, b}));
      st.layoutCoProduct = Product(st.S(a, s1), st.S(b, s2));
      AddCombinations(st, CheckedMul(st.layoutPictureProduct, st.layoutCoProduct), prize);
    }
}

// p as middle threes with the two singles on reels 1 and 5; a single that
// pays left to right only cannot stand on reel 5.
void MiddleThreeWithTwoSingles(ExactCalcState& st, int s1, int s2, int prize) {
  const Count middle = MiddleThree(st, st.curPicture);
  const bool leftOnly1 = PaysLeftOnly(st, s1), leftOnly2 = PaysLeftOnly(st, s2);
  if (leftOnly1 && leftOnly2) return;
  if (!leftOnly1) AddCombinations(st, Product(middle, st.S(1, s2), st.S(5, s1)), prize);
  if (!leftOnly2) AddCombinations(st, Product(middle, st.S(1, s1), st.S(5, s2)), prize);
}

}  // namespace

void CountLayout3(ExactCalcState& st) {
  const int p = st.curPicture;
  const int threePrize = st.threeOfAKind(p);
  for (int s1 = 1; s1 < st.pictureCount; ++s1)
    for (int s2 = s1 + 1; s2 <= st.pictureCount; ++s2) {
      const int single1 = st.single(s1), single2 = st.single(s2);
      if (!(IsPlainPictureSet(st, 2, p, s1, s2) && single1 > 0 && single2 > 0)) continue;
      st.coPictures[1] = s1;
      st.coPictures[2] = s2;
      const int prize = single1 + single2 + threePrize;
      CountEachPass(st, 3, PlanKeeps::Nothing, [&] { WalkTwoSingles(st, s1, s2, prize); });
      if (st.mid == 1) MiddleThreeWithTwoSingles(st, s1, s2, prize);
    }
}

namespace {

// One arrangement of layout 4: s1 on reel a, the breaker on reel b.
void CountLayout4Arrangement(ExactCalcState& st, int s1, int a, int b, int single1, int threePrize) {
  const int p = st.curPicture;
  const int s1LR = st.LR(s1), s1RL = st.RL(s1);
  st.layoutPictureProduct = PictureProductExcept(st, p, ReelMask({a, b}));
  st.layoutCoProduct = st.S(a, s1);
  CountFreeStopsAtReel(st, b, st.lr, s1LR, st.rl, s1RL, p, s1, st.one, single1, 0, 0, 0, 0);
  const Count lines = CheckedMul(st.layoutPictureProduct, st.layoutCoProduct);
  AddCombinations(st, CheckedMul(lines, st.breakerFreeStops), single1 + threePrize);
  if (st.lr == 1 && s1LR == 0) {
    // p once more at the far end of the line.
    if (b == st.lineEndReel) AddCombinations(st, CheckedMul(lines, st.S(b, p)), single1 + threePrize + st.rl * st.one);
  } else if (st.lr == 0 && s1LR == 1 && b != st.layoutEdgeReels[0]) {
    // s1 once more where it makes no pair.
    if (b != st.lineEndReel)
      AddCombinations(st, CheckedMul(lines, st.S(b, s1)), single1 + threePrize);
    else if (st.pass == 1)
      AddCombinations(st, CheckedMul(lines, st.S(b, s1)), (s1RL + 1) * single1 + threePrize);
  }
}

// p as middle threes, s1 on reel 1 or 5 and the other end reel open.
void MiddleThreeWithSingle(ExactCalcState& st, int s1, int single1, int threePrize) {
  const int p = st.curPicture;
  const int s1LR = st.LR(s1), s1RL = st.RL(s1);
  const Count middle = MiddleThree(st, p);
  const Count free5 = st.openNonSingle(5) - ((st.rl == 1 && st.one > 0) ? 0 : st.S(5, p));
  const Count free1 = st.openNonSingle(1) - (st.one > 0 ? 0 : st.S(1, p));
  const int prize = single1 + threePrize;
  // p on reels 2 to 5 without right to left makes no four: its middle three pays.
  if (st.rl != 1) AddCombinations(st, Product(st.S(1, s1), middle, st.S(5, p)), prize);
  if (s1LR == 1) {
    const Count open5 = free5 - (s1RL == 0 ? st.S(5, s1) : 0);
    AddCombinations(st, Product(middle, st.S(1, s1), open5), prize);
    AddCombinations(st, Product(middle, st.S(1, s1), st.S(5, s1)), (s1RL + 1) * single1 + threePrize);
    if (s1RL == 1) AddCombinations(st, Product(middle, free1, st.S(5, s1)), prize);
  } else {
    AddCombinations(st, Product(st.S(1, s1), middle, free5), prize);
    AddCombinations(st, Product(middle, free1, st.S(5, s1)), prize);
  }
}

}  // namespace

void CountLayout4(ExactCalcState& st) {
  const int p = st.curPicture;
  const int threePrize = st.threeOfAKind(p);
  for (int s1 = 1; s1 <= st.pictureCount; ++s1) {
    const int single1 = st.single(s1);
    if (!(IsPlainPictureSet(st, 1, p, s1) && single1 > 0)) continue;
    st.coPictures[1] = s1;
    CountEachPass(st, 4, PlanKeeps::LineEndAndEdges, [&] {
      const ReelRange g1 = st.groupRanges[1], g2 = st.groupRanges[2];
      for (int a = g1.first; a <= g1.last; ++a)
        for (int b = g2.first; b <= g2.last; ++b)
          if (a != b) CountLayout4Arrangement(st, s1, a, b, single1, threePrize);
    });
    if (st.mid == 1) MiddleThreeWithSingle(st, s1, single1, threePrize);
  }
}

}  // namespace tavlero
