// Layouts 12 and 13: the singles of p and of four other pictures (one on
// each reel), or of three others and a breaker reel. The co-pictures are
// numbered above p, so each set is counted once, for its lowest picture.

#include "returns/CombinationCounting.h"
#include "returns/ExactLayouts.h"
#include "returns/LayoutHelpers.h"
#include "returns/LayoutRanges.h"

namespace tavlero {

namespace {

// Calls visit(a, b, c, d, e) for every arrangement of G1..G4 on four
// different reels; e is the reel left for p.
template <typename Visit>
void WalkFourGroups(const ExactCalcState& st, Visit visit) {
  const auto& g = st.groupRanges;
  for (int a = g[1].first; a <= g[1].last; ++a)
    for (int b = g[2].first; b <= g[2].last; ++b) {
      if (b == a) continue;
      for (int c = g[3].first; c <= g[3].last; ++c) {
        if (c == a || c == b) continue;
        for (int d = g[4].first; d <= g[4].last; ++d)
          if (d != a && d != b && d != c) visit(a, b, c, d, RemainingReel(ReelMask({a, b, c, d})));
      }
    }
}

}  // namespace

void CountLayout12(ExactCalcState& st) {
  const int p = st.curPicture;
  const int n = st.pictureCount;
  if (!(p < n - 3 && n > 4)) return;
  for (int s1 = p + 1; s1 <= n - 3; ++s1)
    for (int s2 = s1 + 1; s2 <= n - 2; ++s2)
      for (int s3 = s2 + 1; s3 <= n - 1; ++s3)
        for (int s4 = s3 + 1; s4 <= n; ++s4) {
          const bool singles = st.single(s1) > 0 && st.single(s2) > 0 && st.single(s3) > 0 && st.single(s4) > 0;
          if (!(singles && IsPlainPictureSet(st, 4, p, s1, s2, s3, s4))) continue;
          st.coPictures = {0, s1, s2, s3, s4};
          const int prize = st.single(s1) + st.single(s2) + st.single(s3) + st.single(s4) + st.single(p);
          CountEachPass(st, 12, PlanKeeps::Nothing, [&] {
            WalkFourGroups(st, [&](int a, int b, int c, int d, int e) {
              st.layoutCoProduct = Product(st.S(a, s1), st.S(b, s2), st.S(c, s3), st.S(d, s4));
              st.layoutPictureProduct = st.S(e, p);
              AddCombinations(st, CheckedMul(st.layoutPictureProduct, st.layoutCoProduct), prize);
            });
          });
        }
}

namespace {

// Which two pictures of the set decide the breaker reel: the first pair that
// both pay left to right, else the one that does (with a partner that does not).
struct BreakerChoice {
  int x = 0, y = 0, o1 = 0, o2 = 0;
  bool pair = false;
};

BreakerChoice ChooseBreakerPictures(const ExactCalcState& st, int p, int s1, int s2, int s3) {
  auto left = [&](int x) { return st.LR(x) == 1; };
  const std::array<BreakerChoice, 6> pairs = {{{p, s1, s2, s3, true}, {p, s2, s1, s3, true}, {p, s3, s1, s2, true},
                                               {s1, s2, p, s3, true}, {s1, s3, p, s2, true}, {s2, s3, p, s1, true}}};
  for (const BreakerChoice& c : pairs)
    if (left(c.x) && left(c.y)) return c;
  const std::array<BreakerChoice, 4> singles = {{{p, s1}, {s1, s2}, {s2, s3}, {s3, s2}}};
  for (const BreakerChoice& c : singles)
    if (left(c.x)) return c;
  return {};
}

void CountLayout13Arrangement(ExactCalcState& st, const BreakerChoice& choice, int d, int prize) {
  const int x = choice.x, y = choice.y;
  if (x == 0) {
    st.breakerFreeStops = st.openNonSingle(d);
  } else if (choice.pair) {
    CountFreeStopsAtReel(st, d, st.LR(x), st.LR(y), st.RL(x), st.RL(y), x, y, st.single(x), st.single(y), choice.o1,
                         st.single(choice.o1), choice.o2, st.single(choice.o2));
  } else {
    CountFreeStopsAtReel(st, d, st.LR(x), st.LR(y), st.RL(x), st.RL(y), x, y, st.single(x), st.single(y), 0, 0, 0,
                         0);
    // x once more on the breaker reel: at the far end it pays its single
    // there too when it pays right to left; next to its own reel it would pair.
    const Count lines = Product(st.layoutPictureProduct, st.layoutCoProduct, st.S(d, x));
    if (d == st.lineEndReel) {
      if (st.pass == 1) AddCombinations(st, lines, prize - st.single(x) + (st.RL(x) + 1) * st.single(x));
    } else if (d != st.layoutEdgeReels[0]) {
      AddCombinations(st, lines, prize);
    }
  }
  AddCombinations(st, Product(st.layoutPictureProduct, st.layoutCoProduct, st.breakerFreeStops), prize);
}

}  // namespace

void CountLayout13(ExactCalcState& st) {
  const int p = st.curPicture;
  const int n = st.pictureCount;
  if (!(p < n - 2 && n > 3)) return;
  for (int s1 = p + 1; s1 <= n - 2; ++s1)
    for (int s2 = s1 + 1; s2 <= n - 1; ++s2)
      for (int s3 = s2 + 1; s3 <= n; ++s3) {
        const bool singles = st.single(s1) > 0 && st.single(s2) > 0 && st.single(s3) > 0;
        if (!(singles && IsPlainPictureSet(st, 3, p, s1, s2, s3))) continue;
        st.coPictures = {0, s1, s2, s3, 0};
        const int prize = st.single(p) + st.single(s1) + st.single(s2) + st.single(s3);
        const BreakerChoice choice = ChooseBreakerPictures(st, p, s1, s2, s3);
        CountEachPass(st, 13, PlanKeeps::LineEndAndEdges, [&] {
          WalkFourGroups(st, [&](int a, int b, int c, int d, int e) {
            st.layoutCoProduct = Product(st.S(a, s1), st.S(b, s2), st.S(c, s3));
            st.layoutPictureProduct = st.S(e, p);
            CountLayout13Arrangement(st, choice, d, prize);
          });
        });
      }
}

}  // namespace tavlero
