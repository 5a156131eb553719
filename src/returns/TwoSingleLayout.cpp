// Layout 15: the singles of p and of s1 (numbered above p) while the three
// free reels make no further prize; a left-to-right picture of the two may
// show again on a free reel where it changes no prize.

#include "returns/CombinationCounting.h"
#include "returns/ExactLayouts.h"
#include "returns/LayoutHelpers.h"
#include "returns/LayoutRanges.h"
#include "returns/OtherWins.h"

namespace tavlero {

namespace {

// With bothLeft false only X repeats, and Y merely supplies its prize and is excluded from the
// other wins.
struct TwoSinglesArgs {
  bool bothLeft = false;  // mode -1: X at the start of the line, Y at its end
  int X = 0, Y = 0;
  int rlX = 0;
  int oneX = 0, oneY = 0;
};

// The free counts of the three reels travel with the reels. The repeat counters take this struct
// by value because they narrow those counts halfway through.
struct FreeThree {
  int a, b, c;
  Count fa, fb, fc;
  Count lines;  // P x C
};

// The factor is the finished product over all three free reels; only the lines of the two fixed
// singles are multiplied in here.
void Add(ExactCalcState& st, const FreeThree& f, Count factor, int prize) {
  AddCombinations(st, CheckedMul(f.lines, factor), prize);
}

// Free count of two reels less the combinations that pay another prize.
Count FreePair(const ExactCalcState& st, Count fx, Count fy, int x, int y, const TwoSinglesArgs& g) {
  // The third picture is passed as 0 because the set has only two, where layout 14 passes three.
  return CheckedSub(CheckedMul(fx, fy), CountOtherWinsOnTwoReels(st, x, y, g.X, g.Y, 0));
}

// Reel a may repeat Y, b either picture and c X. Each reel repeats or not, which gives eight
// cases; the one without a repeat is counted by CountLayout15Arrangement and the other seven are
// added here.
void AddBothLeftRepeats(ExactCalcState& st, FreeThree f, const TwoSinglesArgs& g) {
  const int X = g.X, Y = g.Y, a = f.a, b = f.b, c = f.c;
  const int sum2 = g.oneY + g.oneX;
  const Count onB = st.S(b, X) + st.S(b, Y);
  Add(st, f, CheckedMul(onB, FreePair(st, f.fa, f.fc, a, c, g)), sum2);
  Add(st, f, CheckedMul(st.S(c, X), FreePair(st, f.fa, f.fb, a, b, g)), sum2);
  Add(st, f, CheckedMul(st.S(a, Y), FreePair(st, f.fb, f.fc, b, c, g)), sum2);
  // From here on at most one reel is left without a repeat, so FreePair has no pair to correct and
  // the single-prize stops come off that reel directly. Doing this earlier would also shrink the
  // factors of the three FreePair terms above.
  f.fa -= st.singlePrizeStops[a];
  f.fb -= st.singlePrizeStops[b];
  f.fc -= st.singlePrizeStops[c];
  Add(st, f, Product(f.fa, onB, st.S(c, X)), sum2);
  Add(st, f, Product(st.S(a, Y), onB, f.fc), sum2);
  Add(st, f, Product(st.S(a, Y), f.fb, st.S(c, X)), sum2);
  Add(st, f, Product(st.S(a, Y), onB, st.S(c, X)), sum2);
}

// Three situations are told apart: c on the line's end with a off its edge, where all three reels
// may repeat X; c on the end with a on its edge, where only b and c may; and c off the end, where
// again b and c may but no repeat touches the end.
void AddOneLeftRepeats(ExactCalcState& st, FreeThree f, const TwoSinglesArgs& g) {
  const int X = g.X, a = f.a, b = f.b, c = f.c;
  const int sum2 = g.oneY + g.oneX;
  // With oneY 4 and oneX 6 this is 16 when X also reads from the right and 10, equal to sum2, when
  // it does not.
  const int bothEnds = g.oneY + (g.rlX + 1) * g.oneX;
  const bool firstPass = st.pass == 1;
  auto withoutX = [&](int r) -> Count { return st.openNonSingle(r) - st.S(r, X); };
  // The literal reels 3, 4 and 5 below stand for a, b and c. One repeat comes first, paired
  // through FreePair, then two, then all three.
  if (c == st.lineEndReel && a != st.layoutEdgeReels[0]) {
    Add(st, f, CheckedMul(st.S(a, X), FreePair(st, f.fb, f.fc, b, c, g)), sum2);
    Add(st, f, CheckedMul(st.S(b, X), FreePair(st, f.fa, f.fc, a, c, g)), sum2);
    if (firstPass) Add(st, f, CheckedMul(st.S(5, X), FreePair(st, f.fa, f.fb, 3, 4, g)), bothEnds);
    // The counts are replaced only after the FreePair terms, which need the original ones. Reels
    // without a repeat must now exclude X, or the terms for two repeats would overlap with the
    // term for three.
    f.fa = withoutX(a);
    f.fb = withoutX(b);
    f.fc = st.openNonSingle(c) - ((g.rlX == 1 || c == 1) ? 0 : st.S(c, X));
    Add(st, f, Product(st.S(a, X), st.S(b, X), f.fc), sum2);
    if (firstPass) Add(st, f, Product(st.S(3, X), st.S(5, X), f.fb), bothEnds);
    // X on both reel 4 and reel 5 is added only if X does not read from the right, and then at the
    // plain sum.
    if (g.rlX == 0) {
      Add(st, f, Product(st.S(4, X), st.S(5, X), f.fa), sum2);
      Add(st, f, Product(st.S(3, X), st.S(4, X), st.S(5, X)), sum2);
    }
  } else if (c == st.lineEndReel) {
    Add(st, f, CheckedMul(st.S(b, X), FreePair(st, f.fa, f.fc, a, c, g)), sum2);
    if (firstPass) Add(st, f, CheckedMul(st.S(5, X), FreePair(st, f.fa, f.fb, 2, b, g)), bothEnds);
    f.fa = withoutX(a);
    // With b on 3, X on 3 and 5 leaves reel 4 between them and can pay at both ends. With b on 4
    // the two are neighbours, so the pair counts only for rlX 0.
    if (b == 3) {
      if (firstPass) Add(st, f, Product(st.S(3, X), st.S(5, X), f.fa), bothEnds);
    } else if (g.rlX == 0) {
      Add(st, f, Product(st.S(4, X), st.S(5, X), f.fa), sum2);
    }
  } else {
    // Reel a does not repeat X here: b alone, c alone, then both, with X removed from a for the
    // last term only.
    Add(st, f, CheckedMul(st.S(b, X), FreePair(st, f.fa, f.fc, a, c, g)), sum2);
    Add(st, f, CheckedMul(st.S(c, X), FreePair(st, f.fa, f.fb, a, b, g)), sum2);
    f.fa = withoutX(a);
    Add(st, f, Product(st.S(b, X), st.S(c, X), f.fa), sum2);
  }
}

// The lines on which a left-to-right picture of the two shows again on a free reel.
void AddTwoSinglesCombos(ExactCalcState& st, const FreeThree& f, const TwoSinglesArgs& g) {
  if (g.bothLeft)
    AddBothLeftRepeats(st, f, g);
  else
    AddOneLeftRepeats(st, f, g);
}

// One flagged picture becomes X, with bothLeft false. If both are flagged, s1 is X when it does
// not read from the right, else p is. With none flagged g keeps its defaults and false tells the
// caller to add nothing.
bool ChooseRepeatPictures(const ExactCalcState& st, int p, int s1, TwoSinglesArgs& g) {
  const bool lp = st.LR(p) == 1, l1 = st.LR(s1) == 1;
  auto args = [&](bool both, int x, int y) { g = {both, x, y, st.RL(x), st.single(x), st.single(y)}; };
  if (lp && !l1) args(false, p, s1);
  else if (l1 && !lp) args(false, s1, p);
  else if (lp && l1) st.RL(s1) == 0 ? args(true, s1, p) : args(true, p, s1);
  else return false;
  return true;
}

// Reel d holds s1, and p takes the reel left over by a, b, c and d, which must therefore differ.
void CountLayout15Arrangement(ExactCalcState& st, int s1, int a, int b, int c, int d) {
  const int p = st.curPicture;
  const int e = RemainingReel(ReelMask({a, b, c, d}));
  st.layoutCoProduct = st.S(d, s1);
  st.layoutPictureProduct = st.S(e, p);
  auto free = [&](int r) -> Count { return kStops - st.substStops[r] - st.S(r, p) - st.S(r, s1); };
  const FreeThree f{a, b, c, free(a), free(b), free(c), CheckedMul(st.layoutPictureProduct, st.layoutCoProduct)};
  // Free counts of 10, 9 and 8 give 720 combinations; if 20 of them win otherwise, 700 remain, and
  // with 6 lines of the two singles that makes 4200.
  const Count none = CheckedSub(Product(f.fa, f.fb, f.fc), CountOtherWinsOnThreeReels(st, a, b, c, p, s1));
  AddCombinations(st, CheckedMul(f.lines, none), st.single(s1) + st.single(p));
  TwoSinglesArgs g;
  if (ChooseRepeatPictures(st, p, s1, g)) AddTwoSinglesCombos(st, f, g);
}

// FollowGroup runs after a and again after b because three free reels depend on one another in
// turn, where layout 14 has just two.
void WalkLayout15(ExactCalcState& st, int s1) {
  ForEachReelOfGroup(st, 1, [&](int a) {
    FollowGroup(st, 1, a);
    ForEachReelOfGroup(st, 2, [&](int b) {
      FollowGroup(st, 2, b);
      ForEachReelOfGroup(st, 3, [&](int c) {
        ForEachReelOfGroup(st, 4, [&](int d) {
          if (DifferentReels({a, b, c, d})) CountLayout15Arrangement(st, s1, a, b, c, d);
        });
      });
    });
  });
}

}  // namespace

void CountLayout15(ExactCalcState& st) {
  const int p = st.curPicture;
  const int n = st.pictureCount;
  if (p >= n) return;
  for (int s1 = p + 1; s1 <= n; ++s1) {
    if (!(st.single(s1) > 0 && IsPlainPictureSet(st, 1, p, s1))) continue;
    // Set before the passes start, since the planning and the walk work on the pair held in st.
    st.coPictures = {0, s1, 0, 0, 0};
    // The repeat counting reads st.lineEndReel and st.layoutEdgeReels[0], so the plan has to keep
    // these two.
    CountEachPass(st, 15, PlanKeeps::LineEndAndFirstEdge, [&] { WalkLayout15(st, s1); });
  }
}

}  // namespace tavlero
