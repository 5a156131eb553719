// Layout 14: the singles of p and of s1 < s2 (numbered above p) while the
// two free reels make no further prize; a left-to-right picture of the set
// may show again on a free reel where it changes no prize.

#include "returns/CombinationCounting.h"
#include "returns/ExactLayouts.h"
#include "returns/LayoutHelpers.h"
#include "returns/LayoutRanges.h"
#include "returns/OtherWins.h"

namespace tavlero {

namespace {

// Filled by ChooseRepeatPictures, which overwrites the whole struct, and read by the two repeat
// counters. With Y at 0 only X repeats and both edges stay 0, which is no reel number, so only
// AddRepeatsOfTwo may read them.
struct ThreeSinglesArgs {
  int X = 0, Y = 0;  // the left-to-right pictures: X at the start of the line, Y at its end (0 = none)
  int rlX = 0;
  int oneX = 0, oneY = 0, oneZ = 0;
  int edgeX = 0, edgeY = 0;
};

struct FreeReels {
  int a, b;
  Count lines;  // P x C
};

// Each call adds one disjoint case: lines of the three fixed singles times the choices on a times
// the choices on b, all at one prize.
void Add(ExactCalcState& st, const FreeReels& f, Count first, Count second, int prize) {
  AddCombinations(st, Product(f.lines, first, second), prize);
}

// X may stand again on a, on b or on both, and each of these is added apart so that no line is
// counted twice. Where a is the edge reel, X is not repeated there, so those terms drop out.
void AddRepeatsOfOne(ExactCalcState& st, const FreeReels& f, const ThreeSinglesArgs& g) {
  const int X = g.X, a = f.a, b = f.b;
  const int sum3 = g.oneY + g.oneZ + g.oneX;
  // X pays once more when it also reads from the right. With oneY 5, oneZ 3 and oneX 2 this gives
  // 12 for rlX 1, but 10, the same as sum3, for rlX 0.
  const int bothEnds = g.oneY + g.oneZ + (g.rlX + 1) * g.oneX;
  const int edgeA = st.layoutEdgeReels[0];
  const Count fa = st.openNonSingle(a) - st.S(a, X);
  if (b != st.lineEndReel) {
    const Count fb = st.openNonSingle(b) - st.S(b, X);
    if (a == edgeA) {
      Add(st, f, fa, st.S(b, X), sum3);
    } else {
      Add(st, f, st.S(a, X), st.S(b, X), sum3);
      Add(st, f, fa, st.S(b, X), sum3);
      Add(st, f, st.S(a, X), fb, sum3);
    }
    return;
  }
  // The X stops of b stay in this count when rlX is 1 or b is reel 1. With 12 open stops and 2 of
  // X, fb is 12 in those cases and 10 otherwise.
  const Count fb = st.openNonSingle(b) - ((g.rlX == 1 || b == 1) ? 0 : st.S(b, X));
  if (a != edgeA) Add(st, f, st.S(a, X), fb, sum3);
  // A repeat of X on the line's end is added in the first pass only; adding it in a further pass
  // as well would count the same lines again.
  if (st.pass != 1) return;
  Add(st, f, fa, st.S(b, X), bothEnds);
  if (a == 3)
    Add(st, f, st.S(3, X), st.S(b, X), bothEnds);
  else if (a != edgeA && g.rlX == 0)
    Add(st, f, st.S(a, X), st.S(b, X), sum3);
}

// Each free reel shows X, Y or neither, and every accepted pair of these is a term of its own at
// the plain sum of three singles. X on a together with Y on b is left out, and neither on both is
// already counted by CountLayout14Arrangement.
void AddRepeatsOfTwo(ExactCalcState& st, const FreeReels& f, const ThreeSinglesArgs& g) {
  const int X = g.X, Y = g.Y, a = f.a, b = f.b;
  const int sum3 = g.oneY + g.oneZ + g.oneX;
  const Count fa = st.openNonSingle(a) - st.S(a, X) - st.S(a, Y);
  const Count fb = st.openNonSingle(b) - st.S(b, X) - st.S(b, Y);
  Add(st, f, fa, st.S(b, X), sum3);
  // X may repeat on a only away from its edge reel; the test on edgeY below does the same for Y on
  // b.
  if (a != g.edgeX) {
    Add(st, f, st.S(a, X), fb, sum3);
    Add(st, f, st.S(a, X), st.S(b, X), sum3);
  }
  Add(st, f, st.S(a, Y), fb, sum3);
  if (b != g.edgeY) {
    Add(st, f, fa, st.S(b, Y), sum3);
    Add(st, f, st.S(a, Y), st.S(b, Y), sum3);
  }
  Add(st, f, st.S(a, Y), st.S(b, X), sum3);
}

// The lines on which a left-to-right picture of the set shows again on a free reel.
void AddThreeSinglesCombos(ExactCalcState& st, const FreeReels& f, const ThreeSinglesArgs& g) {
  if (g.Y == 0)
    AddRepeatsOfOne(st, f, g);
  else
    AddRepeatsOfTwo(st, f, g);
}

// The arguments of AddThreeSinglesCombos by the left-to-right flags of the set.
bool ChooseRepeatPictures(const ExactCalcState& st, int p, int s1, int s2, ThreeSinglesArgs& g) {
  // The edges are kept as reels counted from the left. When X and Y swap roles they are mirrored
  // by 6 - r, so edge 2 becomes 4 and reel 3 stays 3.
  const int edgeA = st.layoutEdgeReels[0], edgeB = st.layoutEdgeReels[1];
  const bool lp = st.LR(p) == 1, l1 = st.LR(s1) == 1, l2 = st.LR(s2) == 1;
  auto one = [&](int x, int y, int z) { g = {x, 0, st.RL(x), st.single(x), st.single(y), st.single(z), 0, 0}; };
  auto two = [&](int x, int y, int z, bool mirrored) {
    g = {x, y, st.RL(x), st.single(x), st.single(y), st.single(z), mirrored ? 6 - edgeA : edgeA,
         mirrored ? 6 - edgeB : edgeB};
  };
  // The single flagged picture becomes X. Of two flagged ones the higher-numbered is X if it does
  // not read from the right, and Y otherwise. False means no picture of the set is flagged, so
  // there are no repeats to add.
  if (lp && !l1 && !l2) one(p, s1, s2);
  else if (l1 && !lp && !l2) one(s1, p, s2);
  else if (l2 && !lp && !l1) one(s2, p, s1);
  else if (lp && l1) st.RL(s1) == 0 ? two(s1, p, s2, true) : two(p, s1, s2, false);
  else if (lp && l2) st.RL(s2) == 0 ? two(s2, p, s1, true) : two(p, s2, s1, false);
  else if (l1 && l2) st.RL(s2) == 0 ? two(s2, s1, p, true) : two(s1, s2, p, false);
  else return false;
  return true;
}

// Run once to see whether the pair has any ranges and again for each pass, because WalkLayout14
// narrows the group ranges while it walks.
bool PlanLayout14(ExactCalcState& st, bool& clamp) {
  return SetLayoutRanges(st, 14, st.lineEndReel, st.layoutEdgeReels[0], st.layoutEdgeReels[1], clamp);
}

// Reels a and b are free, c holds s1, d holds s2, and p takes the fifth reel. The four arguments
// must differ, or no single reel would be left for p.
void CountLayout14Arrangement(ExactCalcState& st, int s1, int s2, int a, int b, int c, int d) {
  const int p = st.curPicture;
  const int e = RemainingReel(ReelMask({a, b, c, d}));
  st.layoutCoProduct = Product(st.S(c, s1), st.S(d, s2));
  st.layoutPictureProduct = st.S(e, p);
  auto free = [&](int r) -> Count { return kStops - st.S(r, p) - st.S(r, s1) - st.S(r, s2); };
  // Pairs that win something else are taken out before multiplying. With 20 and 18 free stops and
  // 12 such pairs, 348 remain; with 2 stops of p and a co-product of 3 that makes 2088 lines.
  const Count both = CheckedSub(CheckedMul(free(a), free(b)), CountOtherWinsOnTwoReels(st, a, b, p, s1, s2));
  const FreeReels f{a, b, CheckedMul(st.layoutPictureProduct, st.layoutCoProduct)};
  AddCombinations(st, Product(st.layoutPictureProduct, both, st.layoutCoProduct),
                  st.single(s1) + st.single(s2) + st.single(p));
  ThreeSinglesArgs g;
  if (ChooseRepeatPictures(st, p, s1, s2, g)) AddThreeSinglesCombos(st, f, g);
}

void WalkLayout14(ExactCalcState& st, int s1, int s2, bool clamp) {
  // Groups 1 and 2 give the free reels, groups 3 and 4 the reels of s1 and s2. The clamp is
  // applied anew for each a, after FollowGroup, so that it acts on the range in force for that a.
  ForEachReelOfGroup(st, 1, [&](int a) {
    FollowGroup(st, 1, a);
    if (clamp) {
      // The second free reel stays off the line's end, where a repeat would pay.
      int& last = st.groupRanges[2].last;
      if (last == 5) last = 4;
      else if (last == 1) last = 2;
    }
    ForEachReelOfGroup(st, 2, [&](int b) {
      ForEachReelOfGroup(st, 3, [&](int c) {
        ForEachReelOfGroup(st, 4, [&](int d) {
          if (DifferentReels({a, b, c, d})) CountLayout14Arrangement(st, s1, s2, a, b, c, d);
        });
      });
    });
  });
}

}  // namespace

void CountLayout14(ExactCalcState& st) {
  const int p = st.curPicture;
  const int n = st.pictureCount;
  // Two higher numbers are needed above p: with 10 pictures, p = 8 still has the pair 9 and 10,
  // while p = 9 has none.
  if (p >= n - 1) return;
  for (int s1 = p + 1; s1 <= n - 1; ++s1)
    for (int s2 = s1 + 1; s2 <= n; ++s2) {
      if (!(st.single(s1) > 0 && st.single(s2) > 0 && IsPlainPictureSet(st, 2, p, s1, s2))) continue;
      st.coPictures = {0, s1, s2, 0, 0};
      // Shared by reference with both lambdas below, so the walk sees the value set by the latest
      // plan. It starts at false for each pair so that no setting carries over.
      bool clamp = false;
      if (!PlanLayout14(st, clamp)) continue;
      ForEachPass(st, [&] { PlanLayout14(st, clamp); }, [&] { WalkLayout14(st, s1, s2, clamp); });
    }
}

}  // namespace tavlero
