// Other prizes on four reels with q1 as a single (steps H to K).

#include "returns/FourReelCounter.h"
#include "returns/OtherWins.h"

namespace tavlero {

namespace {

// Each set of single pictures q1 < q2 < q3 < q4 that may join p (the loops
// run over those pictures only).
// All four pay any position: q1 on the reel the three others leave.
void StepHAnyPosition(FourReelCounter& c) {
  const int q1 = c.q1;
  auto pick = [&](int x) { return x > q1 && c.st.single(x) > 0 && AnyPosition(c.st, x) && c.plain(x); };
  const ReelSpread spread = SpreadOverOtherReels(c, 3, pick);
  ForEachReelSet(spread, 3, [&](int mask, Count ways) { c.add(CheckedMul(ways, c.rest(mask))); });
}

void StepH(FourReelCounter& c) {
  const int q1 = c.q1, n = c.st.pictureCount;
  // Three pictures above q1 are needed, so with n = 8 the last q1 to pass is 5, joined by 6, 7 and
  // 8.
  if (!(q1 < n - 2 && n > 4 && c.plain(q1))) return;
  const bool q1Any = AnyPosition(c.st, q1);
  if (q1Any) StepHAnyPosition(c);
  const auto& s = c.singles;
  for (int a = 0; a < c.singlesCount; ++a)
    for (int b = a + 1; b < c.singlesCount; ++b)
      for (int d = b + 1; d < c.singlesCount; ++d) {
        const int q2 = s[a], q3 = s[b], q4 = s[d];
        // Only q2 is compared with q1: q3 and q4 come later in c.singles, so q1 < q2 < q3 < q4
        // rests on that list being in ascending order.
        if (q2 <= q1) continue;
        // StepHAnyPosition has already added these sets, so without this skip they would be
        // counted twice. It needs q1Any, because that step does not run otherwise.
        if (q1Any && AnyPosition(c.st, q2) && AnyPosition(c.st, q3) && AnyPosition(c.st, q4)) continue;
        c.flags2(q2);
        c.flags3(q3);
        c.flags4(q4);
        c.eachPass(6, [&] {
          c.walk(1, true, [&](int i) {
            if (i == c.f.excludedReel) return;
            c.walk(2, true, [&](int j) {
              if (!c.distinct(i, j)) return;
              c.walk(3, true, [&](int k) {
                if (!c.distinct(i, j, k)) return;
                const int m = c.remaining(i, j, k);
                // One line for each choice of stops: 2, 3, 1 and 2 stops on the four reels add 2 *
                // 3 * 1 * 2 = 12.
                c.add(Product(c.S(i, q2), c.S(j, q3), c.S(k, q4), c.S(m, q1)));
              });
            });
          });
        });
      }
}

// One left-to-right picture x of three singles; y the partner the free
// count is formed with: x may show again on the free reel k.
void StepIOneLeft(FourReelCounter& c, int k, int x, int y) {
  FourReelState& f = c.f;
  const Count free = SubtractPictureStops(c.st, k, f.neutralStops[k], c.st.LR(x), c.st.LR(y), c.st.RL(x),
                                          c.st.RL(y), x, y, c.st.single(x), c.st.single(y), 0);
  // At the far reel, free keeps x's stops if x also pays right to left, and the first pass adds
  // them once more. With 20 neutral stops and 2 of x, that pass counts 20 + 2, against 18 + 2 if x
  // pays from the left only. On skipReel1 x's stops are left out altogether.
  if (k == f.farReel) {
    if (!f.secondPass) c.add(CheckedMul(c.pm(), c.S(k, x)));
  } else if (k != f.skipReel1) {
    c.add(CheckedMul(c.pm(), c.S(k, x)));
  }
  c.add(CheckedMul(c.pm(), free));
}

void StepIBothLeft(FourReelCounter& c, int k, int x, int y, int third) {
  FourReelState& f = c.f;
  const Count free = SubtractPictureStops(c.st, k, f.neutralStops[k], c.st.LR(x), c.st.LR(y), c.st.RL(x),
                                          c.st.RL(y), x, y, c.st.single(x), c.st.single(y), third);
  // The call above fills f.extra because third is above zero, so this line must follow it. f.extra
  // already includes the product of the placed pictures and is not multiplied again.
  c.add(f.extra);
  c.add(CheckedMul(c.pm(), free));
}

void StepIArrangement(FourReelCounter& c, int q2, int q3, int i, int j, int k) {
  FourReelState& f = c.f;
  const int q1 = c.q1;
  // Both values must be set before the branches: SubtractPictureStops multiplies them into
  // f.extra, and the calls below scale their free counts by them.
  f.factor = Product(c.S(i, q2), c.S(j, q3));
  f.product = c.S(c.remaining(i, j, k), q1);
  // The pairs come first, since a test of one flag alone would also catch them and miss the stops
  // that f.extra brings back.
  if (f.lr1 == 1 && f.lr2 == 1) StepIBothLeft(c, k, q1, q2, q3);
  else if (f.lr1 == 1 && f.lr3 == 1) StepIBothLeft(c, k, q1, q3, q2);
  else if (f.lr2 == 1 && f.lr3 == 1) StepIBothLeft(c, k, q2, q3, q1);
  else if (f.lr1 == 1) StepIOneLeft(c, k, q1, q2);
  else if (f.lr2 == 1) StepIOneLeft(c, k, q2, q3);
  else if (f.lr3 == 1) StepIOneLeft(c, k, q3, q1);
  else c.add(CheckedMul(c.pm(), f.neutralStops[k]));
}

// All three pay any position: q1 and the free reel share the two reels left.
void StepIAnyPosition(FourReelCounter& c) {
  const int q1 = c.q1;
  auto pick = [&](int x) { return x > q1 && c.st.single(x) > 0 && AnyPosition(c.st, x) && c.plain(x); };
  const ReelSpread spread = SpreadOverOtherReels(c, 2, pick);
  ForEachReelSet(spread, 2, [&](int mask, Count ways) {
    // The mask holds the reels of the two other singles, so two of the four stay free. If
    // otherReels holds 1, 2, 4 and 5 and the mask has 1 and 4, left becomes {2, 5}.
    int left[2] = {0, 0}, found = 0;
    for (int k = 1; k <= 4; ++k)
      if (!(mask & static_cast<int>(ReelBit(c.f.otherReels[k])))) left[found++] = c.f.otherReels[k];
    // q1 can stand on either reel left: with 2 and 1 stops of q1 and 18 and 20 neutral stops this
    // gives 2 * 20 + 1 * 18 = 58.
    const Count q1AndFree = Product(c.S(left[0], q1), c.f.neutralStops[left[1]]) +
                            Product(c.S(left[1], q1), c.f.neutralStops[left[0]]);
    c.add(CheckedMul(ways, q1AndFree));
  });
}

void StepI(FourReelCounter& c) {
  const int q1 = c.q1, n = c.st.pictureCount;
  if (!(q1 < n - 1 && n > 3 && c.plain(q1))) return;
  const bool q1Any = AnyPosition(c.st, q1);
  if (q1Any) StepIAnyPosition(c);
  for (int a = 0; a < c.singlesCount; ++a)
    for (int b = a + 1; b < c.singlesCount; ++b) {
      const int q2 = c.singles[a], q3 = c.singles[b];
      if (q2 <= q1) continue;
      if (q1Any && AnyPosition(c.st, q2) && AnyPosition(c.st, q3)) continue;
      c.flags2(q2);
      c.flags3(q3);
      c.eachPass(7, [&] {
        c.walk(1, true, [&](int i) {
          if (i == c.f.excludedReel) return;
          c.walk(2, true, [&](int j) {
            if (!c.distinct(i, j)) return;
            c.walk(3, true, [&](int k) {
              if (c.distinct(i, j, k)) StepIArrangement(c, q2, q3, i, j, k);
            });
          });
        });
      });
    }
}

void StepJArrangement(FourReelCounter& c, int q2, int i, int j, int k) {
  FourReelState& f = c.f;
  const int q1 = c.q1;
  f.factor = c.S(k, q2);
  f.product = c.S(c.remaining(i, j, k), q1);
  // The first count takes reels i and j without q1 and q2; lines on which one of them shows again
  // are added separately below.
  const Count openI = f.open[i] - c.S(i, q1) - c.S(i, q2), openJ = f.open[j] - c.S(j, q1) - c.S(j, q2);
  c.add(CheckedMul(c.pm(), CheckedSub(CheckedMul(openI, openJ), CountOtherWinsOnTwoReels(c.st, i, j, q1, q2, c.p))));
  // Repeats of q1 or q2 on the open reels are added only for pictures that pay left to right. If
  // neither flag is 1, nothing more is added.
  if (f.lr1 == 1 && f.lr2 == 0) {
    c.add(SumFourReelTerms(c.st, i, j, f.rl1, q1, 0, 0, 0));
  } else if (f.lr1 == 0 && f.lr2 == 1) {
    c.add(SumFourReelTerms(c.st, i, j, f.rl2, q2, 0, 0, 0));
  } else if (f.lr1 == 1 && f.lr2 == 1) {
    // If only q1 pays right to left as well, the two pictures swap roles and the skip reels are
    // mirrored by 6 - r, so reel 2 becomes 4 and 3 stays 3.
    if (f.rl1 == 1 && f.rl2 == 0)
      c.add(SumFourReelTerms(c.st, i, j, f.rl2, q2, q1, 6 - f.skipReel1, 6 - f.skipReel2));
    else
      c.add(SumFourReelTerms(c.st, i, j, f.rl1, q1, q2, f.skipReel1, f.skipReel2));
  }
}

void StepJ(FourReelCounter& c) {
  const int q1 = c.q1, n = c.st.pictureCount;
  if (q1 >= n) return;
  for (int q2 = q1 + 1; q2 <= n; ++q2) {
    if (!(c.st.single(q2) > 0 && c.plain(q1, q2))) continue;
    c.flags2(q2);
    c.eachPass(8, [&] {
      c.walk(1, true, [&](int i) {
        // Reels i and j are both open and play the same part, so the second range is stepped
        // before its walk starts; meeting a pair in both orders would count it twice.
        c.stepRangeTwo(i);
        c.walk(2, true, [&](int j) {
          c.walk(3, true, [&](int k) {
            if (c.distinct(i, j, k)) StepJArrangement(c, q2, i, j, k);
          });
        });
      });
    });
  }
}

void StepKArrangement(FourReelCounter& c, int i, int j, int k) {
  FourReelState& f = c.f;
  const int q1 = c.q1, e = f.excludedReel;
  const Count prod = c.S(c.remaining(i, j, k), q1);
  auto o = [&](int r) -> Count { return f.open[r] - c.S(r, q1); };
  auto n = [&](int r) -> Count { return f.neutralStops[r] - c.S(r, q1); };
  // T is the count for two open reels without q1, less their other wins. It serves the terms where
  // q1 repeats on one reel; with two repeats a single reel is left and n is used.
  auto T = [&](int x, int y) { return CheckedSub(CheckedMul(o(x), o(y)), CountOtherWinsOnTwoReels(c.st, x, y, q1, c.p, 0)); };
  c.add(CheckedMul(prod, CheckedSub(Product(o(i), o(j), o(k)), CountOtherWinsOnThreeReels(c.st, i, j, k, q1, c.p))));
  if (f.lr1 != 1) return;
  const bool second = f.secondPass, rl0 = f.rl1 == 0;
  const Count Si = c.S(i, q1), Sj = c.S(j, q1), Sk = c.S(k, q1);
  Count terms = 0;
  auto add = [&](bool when, Count value) {
    if (when) terms = CheckedAdd(terms, value);
  };
  // This branch has a term for each of the seven ways q1 can repeat on i, j and k. The later
  // branches have none with q1 on i.
  if (k == f.farReel && e == f.skipReel1) {
    // The single reel e stands between q1's reel m and reel i, so q1 may
    // show on i alone without making a pair.
    add(true, CheckedMul(T(j, k), Si));
    add(!second, CheckedMul(T(i, j), Sk));
    add(true, CheckedMul(T(i, k), Sj));
    add(rl0, Product(n(i), Sj, Sk));
    add(!second, Product(n(j), Si, Sk));
    // The full neutral count keeps q1's own stops on k: with 20 neutral stops, 2 of q1 there and
    // Si * Sj = 3, this adds 60 instead of 54.
    add(true, Product((f.rl1 == 1 || k == 1) ? f.neutralStops[k] : n(k), Si, Sj));
    add(rl0, Product(Si, Sj, Sk));
  } else if (k == f.farReel && e == 3) {
    add(!second, CheckedMul(T(i, j), Sk));
    add(true, CheckedMul(T(i, k), Sj));
    add(rl0, Product(n(i), Sj, Sk));
  } else if (k == f.farReel) {
    add(!second, CheckedMul(T(i, j), Sk));
    add(true, CheckedMul(T(i, k), Sj));
    add(!second, Product(n(i), Sj, Sk));
  } else {
    add(true, CheckedMul(T(i, j), Sk));
    add(true, CheckedMul(T(i, k), Sj));
    add(true, Product(n(i), Sj, Sk));
  }
  // The terms leave out q1's stops on its own reel, so prod is applied here once for all of them.
  c.add(CheckedMul(prod, terms));
}

void StepK(FourReelCounter& c) {
  if (!c.plain(c.q1)) return;
  c.eachPass(9, [&] {
    c.walk(1, true, [&](int i) {
      c.walk(2, true, [&](int j) {
        c.walk(3, true, [&](int k) {
          if (c.distinct(i, j, k)) StepKArrangement(c, i, j, k);
        });
      });
    });
  });
}

}  // namespace

// The steps split the lines by how many other singles join q1: three, two, one and none. They
// share c and its state, so each step sets the flags of its own partners before its passes.
void CountFourReelSingles(FourReelCounter& c) {
  StepH(c);
  StepI(c);
  StepJ(c);
  StepK(c);
}

}  // namespace tavlero
