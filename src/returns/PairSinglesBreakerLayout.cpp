// Layout 9: a pair of p, singles of s1 < s2 and a breaker reel that adds
// nothing, plus the lines on which the breaker shows a left-to-right picture
// of the set where it changes no run.

#include "returns/CombinationCounting.h"
#include "returns/ExactLayouts.h"
#include "returns/LayoutHelpers.h"
#include "returns/LayoutRanges.h"

namespace tavlero {

namespace {

struct Layout9Set {
  int p, s1, s2;
  int sum;  // one(s1) + one(s2) + pair of p
};

// Only p pays left to right: p once more on the breaker reel.
void RepeatPicture(ExactCalcState& st, const Layout9Set& set, int c, Count lines) {
  const int p = set.p;
  if (c == st.lineEndReel)
    AddCombinations(st, CheckedMul(lines, st.S(c, p)), set.sum + st.RL(p) * st.single(p));
  else if (c != st.layoutEdgeReels[0])
    AddCombinations(st, CheckedMul(lines, st.S(c, p)), set.sum);
}

// Only the single x pays left to right: x once more on the breaker reel; at
// the far end it pays its single a second time when it pays right to left.
void RepeatSingle(ExactCalcState& st, const Layout9Set& set, int x, int c, Count lines) {
  const int other = x == set.s1 ? set.s2 : set.s1;
  if (c != st.lineEndReel) {
    if (c != st.layoutEdgeReels[0]) AddCombinations(st, CheckedMul(lines, st.S(c, x)), set.sum);
  } else if (st.pass == 1) {
    AddCombinations(st, CheckedMul(lines, st.S(5, x)),
                    st.single(other) + st.two(set.p) + (st.RL(x) + 1) * st.single(x));
  }
}

// When a and b both pay left to right the call also adds the lines that
// show one of them once more on the breaker reel; such a line pays p's pair,
// not p's single, so the difference goes in as the fourth prize.
void FreeStopsFor(ExactCalcState& st, int c, int a, int b, int third) {
  const int singleThird = third > 0 ? st.single(third) : 0;
  const int p = st.curPicture;
  const int pairInsteadOfSingle = third > 0 ? st.two(p) - st.single(p) : 0;
  CountFreeStopsAtReel(st, c, st.LR(a), st.LR(b), st.RL(a), st.RL(b), a, b, st.single(a), st.single(b), third,
                       singleThird, 0, pairInsteadOfSingle);
}

void CountLayout9Arrangement(ExactCalcState& st, const Layout9Set& set, int a, int b, int c) {
  const int p = set.p, s1 = set.s1, s2 = set.s2;
  st.layoutPictureProduct = PictureProductExcept(st, p, ReelMask({a, b, c}));
  st.layoutCoProduct = Product(st.S(a, s1), st.S(b, s2));
  const Count lines = CheckedMul(st.layoutPictureProduct, st.layoutCoProduct);
  if (st.LR(p) == 1 && st.LR(s1) == 1) {
    FreeStopsFor(st, c, p, s1, s2);
  } else if (st.LR(p) == 1 && st.LR(s2) == 1) {
    FreeStopsFor(st, c, p, s2, s1);
  } else if (st.LR(s1) == 1 && st.LR(s2) == 1) {
    FreeStopsFor(st, c, s1, s2, p);
  } else if (st.LR(p) == 1) {
    FreeStopsFor(st, c, p, s1, 0);
    RepeatPicture(st, set, c, lines);
  } else if (st.LR(s1) == 1) {
    FreeStopsFor(st, c, s1, p, 0);
    RepeatSingle(st, set, s1, c, lines);
  } else if (st.LR(s2) == 1) {
    FreeStopsFor(st, c, s2, p, 0);
    RepeatSingle(st, set, s2, c, lines);
  } else {
    // Nothing pays left to right. p's stops are single-prize stops only when
    // p has a single; otherwise p on the breaker would make three of a kind.
    st.breakerFreeStops = st.openNonSingle(c) - (st.single(p) == 0 ? st.S(c, p) : 0);
  }
  AddCombinations(st, CheckedMul(lines, st.breakerFreeStops), set.sum);
}

}  // namespace

void CountLayout9(ExactCalcState& st) {
  const int p = st.curPicture;
  const int n = st.pictureCount;
  for (int s1 = 1; s1 < n; ++s1)
    for (int s2 = s1 + 1; s2 <= n; ++s2) {
      if (!(IsPlainPictureSet(st, 2, p, s1, s2) && st.single(s1) > 0 && st.single(s2) > 0)) continue;
      st.coPictures[1] = s1;
      st.coPictures[2] = s2;
      const Layout9Set set{p, s1, s2, st.single(s1) + st.single(s2) + st.two(p)};
      CountEachPass(st, 9, PlanKeeps::LineEndAndEdges, [&] {
        const ReelRange g1 = st.groupRanges[1], g2 = st.groupRanges[2], g3 = st.groupRanges[3];
        for (int a = g1.first; a <= g1.last; ++a)
          for (int b = g2.first; b <= g2.last; ++b)
            for (int c = g3.first; c <= g3.last; ++c)
              if (a != b && a != c && b != c) CountLayout9Arrangement(st, set, a, b, c);
      });
    }
}

}  // namespace tavlero
