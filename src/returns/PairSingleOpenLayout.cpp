// Layout 10: a pair of p, the single of s1 and two open reels that add
// nothing, plus the lines on which a left-to-right picture of the two stands
// once more on an open reel where it changes no run.

#include "returns/CombinationCounting.h"
#include "returns/ExactLayouts.h"
#include "returns/LayoutHelpers.h"
#include "returns/LayoutRanges.h"
#include "returns/OtherWins.h"

namespace tavlero {

namespace {

struct Layout10Arrangement {
  int p, s1;
  int a, b;      // the open reels
  Count lines;   // P x C
  int sum;       // one(s1) + pair
};

void Add(ExactCalcState& st, const Layout10Arrangement& x, Count first, Count second, Count prize) {
  AddCombinations(st, Product(x.lines, first, second), prize);
}

// p pays left to right, s1 any position: p once more on an open reel.
void RepeatLeftPair(ExactCalcState& st, const Layout10Arrangement& x) {
  const int p = x.p, a = x.a, b = x.b;
  const Count ga = st.openNonSingle(a) - st.S(a, p);
  if (b == st.lineEndReel) {
    const bool pInSingles = st.single(p) > 0 && (st.RL(p) == 1 || b == 1);
    const Count gb = st.openNonSingle(b) - (pInSingles ? 0 : st.S(b, p));
    if (a != 3) {
      Add(st, x, st.S(a, p), gb, x.sum);
      if (st.pass == 1) Add(st, x, st.S(4, p), st.S(5, p), st.single(x.s1) + (st.RL(p) + 1) * st.two(p));
    }
    Add(st, x, ga, st.S(b, p), x.sum + st.RL(p) * st.single(p));
  } else {
    Add(st, x, ga, st.S(b, p), x.sum);
  }
}

// s1 pays left to right, p any position: s1 once more on an open reel.
void RepeatLeftSingle(ExactCalcState& st, const Layout10Arrangement& x) {
  const int p = x.p, s1 = x.s1, a = x.a, b = x.b;
  Count ga = st.openNonSingle(a) - st.S(a, s1);
  Count gb = st.openNonSingle(b);
  if (st.single(p) == 0) {
    ga -= st.S(a, p);
    gb -= st.S(b, p);
  }
  const int twiceSingle = (st.RL(s1) + 1) * st.single(s1) + st.two(p);
  if (b != st.lineEndReel) {
    gb -= st.S(b, s1);
    if (a != st.layoutEdgeReels[0]) {
      Add(st, x, st.S(a, s1), st.S(b, s1), x.sum);
      Add(st, x, st.S(a, s1), gb, x.sum);
    }
    Add(st, x, ga, st.S(b, s1), x.sum);
  } else {
    if (st.RL(s1) == 0 && b == 5) gb -= st.S(5, s1);
    if (a != st.layoutEdgeReels[0]) Add(st, x, st.S(a, s1), gb, x.sum);
    if (st.RL(s1) == 0 && a == 4) Add(st, x, st.S(4, s1), st.S(5, s1), x.sum);
    if (st.pass == 1) {
      Add(st, x, ga, st.S(5, s1), twiceSingle);
      if (a == 3) Add(st, x, st.S(3, s1), st.S(5, s1), twiceSingle);
    }
  }
}

// Both pay left to right (one of them also right to left). The open reels
// are 2 and 3 when p's pair stands on reels 4 and 5 (s1 on reel 1), and 3
// and 4 when it stands on reels 1 and 2 (s1 on reel 5); the terms name them
// by reel, since the walk gives them in either order.
void RepeatBothLeft(ExactCalcState& st, const Layout10Arrangement& x) {
  const int p = x.p, s1 = x.s1;
  auto g = [&](int r) -> Count {
    return kStops - st.substStops[r] - st.S(r, p) - st.S(r, s1) - st.singlePrizeStops[r];
  };
  if (st.RL(p) == 1 && (st.RL(s1) == 0 || st.pass == 2)) {
    Add(st, x, st.S(2, p), g(3), x.sum);
    Add(st, x, st.S(2, p), st.S(3, s1), x.sum);
    Add(st, x, g(2), st.S(3, s1), x.sum);
  }
  if (st.RL(s1) == 1 && (st.RL(p) == 0 || st.pass == 1)) {
    Add(st, x, g(3), st.S(4, p), x.sum);
    Add(st, x, st.S(3, s1), st.S(4, p), x.sum);
    Add(st, x, st.S(3, s1), g(4), x.sum);
  }
}

void CountLayout10Arrangement(ExactCalcState& st, int s1, int a, int b, int c) {
  const int p = st.curPicture;
  st.layoutPictureProduct = PictureProductExcept(st, p, ReelMask({a, b, c}));
  st.layoutCoProduct = st.S(c, s1);
  const Layout10Arrangement x{p, s1, a, b, CheckedMul(st.layoutPictureProduct, st.layoutCoProduct),
                              st.single(s1) + st.two(p)};
  auto free = [&](int r) -> Count { return kStops - st.substStops[r] - st.S(r, p) - st.S(r, s1); };
  const Count fa = free(a), fb = free(b);
  const Count other = CountOtherWinsOnTwoReels(st, a, b, p, s1, 0);
  AddCombinations(st, CheckedMul(CheckedSub(CheckedMul(fa, fb), other), x.lines), x.sum);
  if (st.LR(p) == 1 && st.LR(s1) == 0)
    RepeatLeftPair(st, x);
  else if (st.LR(p) == 0 && st.LR(s1) == 1)
    RepeatLeftSingle(st, x);
  else if (st.LR(p) == 1 && st.LR(s1) == 1)
    RepeatBothLeft(st, x);
}

}  // namespace

void CountLayout10(ExactCalcState& st) {
  const int p = st.curPicture;
  for (int s1 = 1; s1 <= st.pictureCount; ++s1) {
    if (!(IsPlainPictureSet(st, 1, p, s1) && st.single(s1) > 0)) continue;
    st.coPictures[1] = s1;
    CountEachPass(st, 10, PlanKeeps::LineEndAndFirstEdge, [&] {
      ForEachReelOfGroup(st, 1, [&](int a) {
        FollowGroup(st, 1, a);
        ForEachReelOfGroup(st, 2, [&](int b) {
          ForEachReelOfGroup(st, 3, [&](int c) {
            if (DifferentReels({a, b, c})) CountLayout10Arrangement(st, s1, a, b, c);
          });
        });
      });
    });
  }
}

}  // namespace tavlero
