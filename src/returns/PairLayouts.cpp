// Pair of p with a second pair and a single (layout 6), with a second pair
// and a breaker reel (layout 7), with three singles (layout 8). A second pair
// picture is always numbered above p, so two pairs are counted once.

#include "returns/CombinationCounting.h"
#include "returns/ExactLayouts.h"
#include "returns/LayoutHelpers.h"
#include "returns/LayoutRanges.h"

namespace tavlero {

namespace {

// Walks a over G1, b over G2 and c over G3 in the layout's direction (G2
// following a when the layout is position-free) and calls visit(a, b, c) for
// every arrangement of three different reels.
template <typename Visit>
void WalkThreeGroups(ExactCalcState& st, bool followFirst, Visit visit) {
  ForEachReelOfGroup(st, 1, [&](int a) {
    if (followFirst) FollowGroup(st, 1, a);
    ForEachReelOfGroup(st, 2, [&](int b) {
      ForEachReelOfGroup(st, 3, [&](int c) {
        if (DifferentReels({a, b, c})) visit(a, b, c);
      });
    });
  });
}

}  // namespace

void CountLayout6(ExactCalcState& st) {
  const int p = st.curPicture;
  const int n = st.pictureCount;
  if (p >= n) return;
  const int pair = st.two(p);
  for (int s1 = p + 1; s1 <= n; ++s1)
    for (int s2 = 1; s2 <= n; ++s2) {
      if (!(IsPlainPictureSet(st, 2, p, s1, s2) && st.pairCounts(s1) && st.single(s2) > 0)) continue;
      st.coPictures[1] = s1;
      st.coPictures[2] = s2;
      const int prize = st.two(s1) + st.single(s2) + pair;
      CountEachPass(st, 6, PlanKeeps::Nothing, [&] {
        WalkThreeGroups(st, true, [&](int a, int b, int c) {
          st.layoutPictureProduct = PictureProductExcept(st, p, ReelMask({a, b, c}));
          st.layoutCoProduct = Product(st.S(a, s1), st.S(b, s1), st.S(c, s2));
          AddCombinations(st, CheckedMul(st.layoutPictureProduct, st.layoutCoProduct), prize);
        });
      });
    }
}

namespace {

// The left-to-right picture x of the two shown once more on the breaker reel
// c: at the far end it may pay its single; on reel 3 it would lengthen a pair.
void AddRepeatOnBreaker(ExactCalcState& st, int x, int c, Count lines, int prize) {
  if (c == st.lineEndReel)
    AddCombinations(st, CheckedMul(lines, st.S(c, x)), prize + st.RL(x) * st.single(x));
  else if (c != 3)
    AddCombinations(st, CheckedMul(lines, st.S(c, x)), prize);
}

void CountLayout7Arrangement(ExactCalcState& st, int s1, int a, int b, int c) {
  const int p = st.curPicture;
  const int prize = st.two(s1) + st.two(p);
  st.layoutPictureProduct = PictureProductExcept(st, p, ReelMask({a, b, c}));
  st.layoutCoProduct = Product(st.S(a, s1), st.S(b, s1));
  CountFreeStopsAtReel(st, c, st.LR(p), st.LR(s1), st.RL(p), st.RL(s1), p, s1, st.single(p), st.single(s1), 0, 0,
                       0, 0);
  const Count lines = CheckedMul(st.layoutPictureProduct, st.layoutCoProduct);
  AddCombinations(st, CheckedMul(lines, st.breakerFreeStops), prize);
  if (st.LR(p) == 1 && st.LR(s1) == 0)
    AddRepeatOnBreaker(st, p, c, lines, prize);
  else if (st.LR(p) == 0 && st.LR(s1) == 1)
    AddRepeatOnBreaker(st, s1, c, lines, prize);
}

}  // namespace

void CountLayout7(ExactCalcState& st) {
  const int p = st.curPicture;
  const int n = st.pictureCount;
  if (p >= n) return;
  for (int s1 = p + 1; s1 <= n; ++s1) {
    if (!(IsPlainPictureSet(st, 1, p, s1) && st.pairCounts(s1))) continue;
    st.coPictures[1] = s1;
    CountEachPass(st, 7, PlanKeeps::LineEnd, [&] {
      WalkThreeGroups(st, true, [&](int a, int b, int c) { CountLayout7Arrangement(st, s1, a, b, c); });
    });
  }
}

void CountLayout8(ExactCalcState& st) {
  const int p = st.curPicture;
  const int n = st.pictureCount;
  const int pair = st.two(p);
  for (int s1 = 1; s1 <= n - 2; ++s1)
    for (int s2 = s1 + 1; s2 <= n - 1; ++s2)
      for (int s3 = s2 + 1; s3 <= n; ++s3) {
        if (!(IsPlainPictureSet(st, 3, p, s1, s2, s3) && st.single(s1) > 0 && st.single(s2) > 0 &&
              st.single(s3) > 0))
          continue;
        st.coPictures[1] = s1;
        st.coPictures[2] = s2;
        st.coPictures[3] = s3;
        const int prize = st.single(s1) + st.single(s2) + st.single(s3) + pair;
        CountEachPass(st, 8, PlanKeeps::Nothing, [&] {
          WalkThreeGroups(st, false, [&](int a, int b, int c) {
            st.layoutPictureProduct = PictureProductExcept(st, p, ReelMask({a, b, c}));
            st.layoutCoProduct = Product(st.S(a, s1), st.S(b, s2), st.S(c, s3));
            AddCombinations(st, CheckedMul(st.layoutPictureProduct, st.layoutCoProduct), prize);
          });
        });
      }
}

}  // namespace tavlero
