// The four-reel count of other prizes, arrangement by arrangement for each
// other picture q1 (steps A to K).

#include "returns/CombinationCounting.h"
#include "returns/ComboCounts.h"
#include "returns/FourReelCount.h"
#include "returns/LayoutHelpers.h"
#include "returns/OtherWins.h"

#include <bit>

namespace tavlero {

namespace {

struct FourReelCounter {
  ExactCalcState& st;
  FourReelState& f;
  int p;
  int q1 = 0;
  int s1 = 0;  // single prize of q1
  Count result = 0;
  // The pictures that may join p in an arrangement (not p, no substitution,
  // no scatter), ascending: all of them, and those with a single prize.
  std::array<int, kMaxPictures + 1> usable{}, singles{};
  int usableCount = 0, singlesCount = 0;

  int S(int r, int x) const { return st.S(r, x); }
  void add(Count value) { result = CheckedAdd(result, value); }
  Count pm() const { return CheckedMul(f.product, f.factor); }

  bool plain(int a, int b = 0, int c = 0, int d = 0) const {
    // The pictures named, p last.
    if (b == 0) return IsPlainPictureSet(st, 1, a, p);
    if (c == 0) return IsPlainPictureSet(st, 2, a, b, p);
    if (d == 0) return IsPlainPictureSet(st, 3, a, b, c, p);
    return IsPlainPictureSet(st, 4, a, b, c, d, p);
  }
  // Product of q1's stops over the other reels not in `taken`.
  Count rest(unsigned taken) const {
    Count product = 1;
    for (int k = 1; k <= 4; ++k)
      if (!(taken & ReelBit(f.otherReels[k]))) product = CheckedMul(product, S(f.otherReels[k], q1));
    return product;
  }
  // The other reel that none of i, j, k names (the reels other than e sum to 15 - e).
  int remaining(int i, int j, int k) const { return 15 - f.excludedReel - i - j - k; }
  void listUsablePictures() {
    for (int x = 1; x <= st.pictureCount; ++x) {
      if (!IsPlainPictureSet(st, 1, x, p)) continue;
      usable[usableCount++] = x;
      if (st.single(x) > 0) singles[singlesCount++] = x;
    }
  }
  bool singlePaysOn(int q, int r) const {
    return st.single(q) >= 1 && (st.LR(q) == 0 || r == 1 || (r == 5 && st.RL(q) == 1));
  }
  Count freeOf(int r, int q) const { return singlePaysOn(q, r) ? f.neutralStops[r] : f.neutralStops[r] - S(r, q); }
  Count middleThree(int q) const { return Product(S(2, q), S(3, q), S(4, q)); }
  void flags2(int q2) { f.lr2 = st.LR(q2), f.rl2 = st.RL(q2); }
  void flags3(int q3) { f.lr3 = st.LR(q3), f.rl3 = st.RL(q3); }
  void flags4(int q4) { f.lr4 = st.LR(q4), f.rl4 = st.RL(q4); }

  // Runs body once per counted pass of plan `kind`.
  template <typename Body>
  void eachPass(int kind, Body body) {
    if (!PlanReelRanges(st, kind)) return;
    const int start = f.passStart, count = f.passCount;
    for (int pass = start; pass <= count; ++pass) {
      if (pass == 2 && !PlanReelRanges(st, kind)) break;
      body();
    }
  }
  // Walks a position over plan range `index`, stepping by the plan or upwards.
  template <typename Visit>
  void walk(int index, bool byPlan, Visit visit) const {
    const ReelRange range = f.ranges[index];
    const int step = byPlan ? f.step : 1;
    for (int x = range.first; InRange(x, range.last, step); x += step) visit(x);
  }
  void stepRangeTwo(int i) {
    if (f.mirrorEach) StepReelPair(st, i, f.ranges[1].last, f.ranges[2].first, f.ranges[2].last);
  }
  bool distinct(int i, int j) const { return i != j && i != f.excludedReel && j != f.excludedReel; }
  bool distinct(int i, int j, int k) const { return distinct(i, j) && i != k && j != k && k != f.excludedReel; }
};

// Arrangements whose pictures all pay any position take every way of putting
// them on different other reels, whatever their order; those sums are
// formed over sets of pictures at once. spread[mask] sums, over every set of
// `count` of the pictures, the ways to show them on the reels of mask.
using ReelSpread = std::array<Count, 64>;

template <typename Pick>
ReelSpread SpreadOverOtherReels(const FourReelCounter& c, int count, Pick pick) {
  ReelSpread spread{};
  spread[0] = 1;
  for (int x = 1; x <= c.st.pictureCount; ++x) {
    if (!pick(x)) continue;
    for (int mask = 63; mask >= 0; --mask) {
      if (spread[mask] == 0 || std::popcount(static_cast<unsigned>(mask)) >= count) continue;
      for (int k = 1; k <= 4; ++k) {
        const int r = c.f.otherReels[k];
        if (!(mask & static_cast<int>(ReelBit(r))))
          spread[mask | static_cast<int>(ReelBit(r))] += Product(spread[mask], c.S(r, x));
      }
    }
  }
  return spread;
}

// Calls add(mask, spread) for each set of `count` other reels.
template <typename Add>
void ForEachReelSet(const ReelSpread& spread, int count, Add add) {
  for (int mask = 0; mask < 64; ++mask)
    if (std::popcount(static_cast<unsigned>(mask)) == count && spread[mask] != 0) add(mask, spread[mask]);
}

bool AnyPosition(const ExactCalcState& st, int x) { return st.LR(x) == 0; }

void StepA(FourReelCounter& c) {
  FourReelState& f = c.f;
  const int e = f.excludedReel;
  if (c.plain(c.q1) && (f.lr1 == 0 || (f.lr1 == 1 && e == 5) || (f.rl1 == 1 && e == 1))) c.add(c.rest(0));
}

void StepB(FourReelCounter& c) {
  FourReelState& f = c.f;
  const int e = f.excludedReel, q1 = c.q1;
  for (int q2 = 1; q2 <= c.st.pictureCount; ++q2) {
    if (!(c.st.single(q2) > 0 && c.plain(q1, q2))) continue;
    c.flags2(q2);
    c.eachPass(1, [&] {
      c.walk(1, false, [&](int i) {
        if (i != e) c.add(CheckedMul(c.S(i, q2), c.rest(ReelBit(i))));
      });
    });
    if (f.mt1 == 1) {
      if (e == 1 && (f.rl2 == 1 || f.lr2 == 0)) c.add(CheckedMul(c.middleThree(q1), c.S(5, q2)));
      if (e == 5) c.add(CheckedMul(c.middleThree(q1), c.S(1, q2)));
    }
  }
}

void StepC(FourReelCounter& c) {
  FourReelState& f = c.f;
  const int e = f.excludedReel, q1 = c.q1;
  if (!c.plain(q1)) return;
  c.eachPass(0, [&] {
    c.walk(1, false, [&](int i) {
      if (i == e) return;
      const Count P = c.rest(ReelBit(i));
      c.add(CheckedMul(P, c.freeOf(i, q1)));
      if ((e == 2 || e == 4) && f.lr1 == 1) c.add(CheckedMul(P, c.S(i, q1)));
    });
  });
  if (f.mt1 != 1) return;
  // (q1 on reels 2 to 5 without right to left pays no middle threes, so it
  // makes no other prize beside a single on reel 1.)
  if (e == 1) {
    const bool singleAtFive = c.s1 >= 1 && f.rl1 >= 1;
    c.add(CheckedMul(c.middleThree(q1), singleAtFive ? f.neutralStops[5] : f.neutralStops[5] - c.S(5, q1)));
  } else if (e == 5) {
    c.add(CheckedMul(c.middleThree(q1), c.s1 >= 1 ? f.neutralStops[1] : f.neutralStops[1] - c.S(1, q1)));
  }
}

void StepD(FourReelCounter& c) {
  const int q1 = c.q1;
  if (q1 >= c.st.pictureCount) return;
  for (int q2 = q1 + 1; q2 <= c.st.pictureCount; ++q2) {
    if (!(c.st.pairCounts(q2) && c.plain(q1, q2))) continue;
    c.flags2(q2);
    c.eachPass(2, [&] {
      c.walk(1, true, [&](int i) {
        c.stepRangeTwo(i);
        c.walk(2, true, [&](int j) {
          if (c.distinct(i, j)) c.add(Product(c.S(i, q2), c.S(j, q2), c.rest(ReelBit(i) | ReelBit(j))));
        });
      });
    });
  }
}

// All three pay any position: the pair of q1 on the two reels the singles leave.
void StepEAnyPosition(FourReelCounter& c) {
  const int q1 = c.q1;
  auto pick = [&](int x) { return x != q1 && c.st.single(x) > 0 && AnyPosition(c.st, x) && c.plain(x); };
  const ReelSpread spread = SpreadOverOtherReels(c, 2, pick);
  ForEachReelSet(spread, 2, [&](int mask, Count ways) { c.add(CheckedMul(ways, c.rest(mask))); });
}

void StepE(FourReelCounter& c) {
  const int q1 = c.q1;
  if (!c.plain(q1)) return;
  const bool q1Any = AnyPosition(c.st, q1);
  if (q1Any) StepEAnyPosition(c);
  for (int a = 0; a < c.singlesCount; ++a)
    for (int b = a + 1; b < c.singlesCount; ++b) {
      const int q2 = c.singles[a], q3 = c.singles[b];
      if (q2 == q1 || q3 == q1) continue;
      if (q1Any && AnyPosition(c.st, q2) && AnyPosition(c.st, q3)) continue;
      c.flags2(q2);
      c.flags3(q3);
      c.eachPass(3, [&] {
        c.walk(1, false, [&](int i) {
          c.walk(2, false, [&](int j) {
            if (c.distinct(i, j)) c.add(Product(c.S(i, q2), c.S(j, q3), c.rest(ReelBit(i) | ReelBit(j))));
          });
        });
      });
    }
}

void StepFArrangement(FourReelCounter& c, int q2, int i, int j) {
  FourReelState& f = c.f;
  const int q1 = c.q1, e = f.excludedReel;
  f.product = c.rest(ReelBit(i) | ReelBit(j));
  f.factor = c.S(i, q2);
  const Count free = SubtractPictureStops(c.st, j, f.neutralStops[j], f.lr1, f.lr2, f.rl1, f.rl2, q1, q2, c.s1,
                                          c.st.single(q2), 0);
  c.add(CheckedMul(c.pm(), free));
  if (f.lr1 == 1 && f.lr2 == 0) {
    if (j != f.skipReel1) c.add(CheckedMul(c.pm(), c.S(j, q1)));
  } else if (f.lr1 == 0 && f.lr2 == 1) {
    if (j == f.farReel) {
      if (!f.secondPass) c.add(CheckedMul(c.pm(), c.S(j, q2)));
    } else if (j != f.skipReel1) {
      c.add(CheckedMul(c.pm(), c.S(j, q2)));
    }
  } else if (f.lr1 == 1 && f.lr2 == 1) {
    if (e == 3)
      c.add(CheckedMul(c.pm(), c.S(j, q1)));
    else if (j == 3)
      c.add(CheckedMul(c.pm(), c.S(3, q2)));
  }
}

void StepF(FourReelCounter& c) {
  const int q1 = c.q1;
  for (int q2 = 1; q2 <= c.st.pictureCount; ++q2) {
    if (!(c.st.single(q2) > 0 && c.plain(q1, q2))) continue;
    c.flags2(q2);
    c.eachPass(4, [&] {
      c.walk(1, false, [&](int i) {
        c.walk(2, false, [&](int j) {
          if (c.distinct(i, j)) StepFArrangement(c, q2, i, j);
        });
      });
    });
  }
}

void StepGArrangement(FourReelCounter& c, int i, int j) {
  FourReelState& f = c.f;
  const int q1 = c.q1, e = f.excludedReel;
  const Count prod = c.rest(ReelBit(i) | ReelBit(j));
  const Count openI = f.open[i] - c.S(i, q1), openJ = f.open[j] - c.S(j, q1);
  c.add(CheckedMul(prod, CheckedSub(CheckedMul(openI, openJ), CountOtherWinsOnTwoReels(c.st, i, j, q1, c.p, 0))));
  if (f.lr1 != 1) return;
  const Count neutralI = f.neutralStops[i] - c.S(i, q1);
  if (j == f.farReel && e == 3) {
    if (!f.secondPass) c.add(Product(prod, c.S(i, q1), c.S(j, q1)));
    c.add(Product(neutralI, prod, c.S(j, q1)));
    const bool singleAtJ = c.s1 >= 1 && (f.rl1 == 1 || j == 1);
    c.add(Product(prod, c.S(i, q1), singleAtJ ? f.neutralStops[j] : f.neutralStops[j] - c.S(j, q1)));
  } else {
    c.add(Product(neutralI, prod, c.S(j, q1)));
  }
}

void StepG(FourReelCounter& c) {
  if (!c.plain(c.q1)) return;
  c.eachPass(5, [&] {
    c.walk(1, true, [&](int i) {
      c.stepRangeTwo(i);
      c.walk(2, true, [&](int j) {
        if (c.distinct(i, j)) StepGArrangement(c, i, j);
      });
    });
  });
}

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
  if (!(q1 < n - 2 && n > 4 && c.plain(q1))) return;
  const bool q1Any = AnyPosition(c.st, q1);
  if (q1Any) StepHAnyPosition(c);
  const auto& s = c.singles;
  for (int a = 0; a < c.singlesCount; ++a)
    for (int b = a + 1; b < c.singlesCount; ++b)
      for (int d = b + 1; d < c.singlesCount; ++d) {
        const int q2 = s[a], q3 = s[b], q4 = s[d];
        if (q2 <= q1) continue;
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
  c.add(f.extra);
  c.add(CheckedMul(c.pm(), free));
}

void StepIArrangement(FourReelCounter& c, int q2, int q3, int i, int j, int k) {
  FourReelState& f = c.f;
  const int q1 = c.q1;
  f.factor = Product(c.S(i, q2), c.S(j, q3));
  f.product = c.S(c.remaining(i, j, k), q1);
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
    int left[2] = {0, 0}, found = 0;
    for (int k = 1; k <= 4; ++k)
      if (!(mask & static_cast<int>(ReelBit(c.f.otherReels[k])))) left[found++] = c.f.otherReels[k];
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
  const Count openI = f.open[i] - c.S(i, q1) - c.S(i, q2), openJ = f.open[j] - c.S(j, q1) - c.S(j, q2);
  c.add(CheckedMul(c.pm(), CheckedSub(CheckedMul(openI, openJ), CountOtherWinsOnTwoReels(c.st, i, j, q1, q2, c.p))));
  if (f.lr1 == 1 && f.lr2 == 0) {
    c.add(SumFourReelTerms(c.st, i, j, f.rl1, q1, 0, 0, 0));
  } else if (f.lr1 == 0 && f.lr2 == 1) {
    c.add(SumFourReelTerms(c.st, i, j, f.rl2, q2, 0, 0, 0));
  } else if (f.lr1 == 1 && f.lr2 == 1) {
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
  auto T = [&](int x, int y) { return CheckedSub(CheckedMul(o(x), o(y)), CountOtherWinsOnTwoReels(c.st, x, y, q1, c.p, 0)); };
  c.add(CheckedMul(prod, CheckedSub(Product(o(i), o(j), o(k)), CountOtherWinsOnThreeReels(c.st, i, j, k, q1, c.p))));
  if (f.lr1 != 1) return;
  const bool second = f.secondPass, rl0 = f.rl1 == 0;
  const Count Si = c.S(i, q1), Sj = c.S(j, q1), Sk = c.S(k, q1);
  Count terms = 0;
  auto add = [&](bool when, Count value) {
    if (when) terms = CheckedAdd(terms, value);
  };
  if (k == f.farReel && e == f.skipReel1) {
    // The single reel e stands between q1's reel m and reel i, so q1 may
    // show on i alone without making a pair.
    add(true, CheckedMul(T(j, k), Si));
    add(!second, CheckedMul(T(i, j), Sk));
    add(true, CheckedMul(T(i, k), Sj));
    add(rl0, Product(n(i), Sj, Sk));
    add(!second, Product(n(j), Si, Sk));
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

void SetUp(ExactCalcState& st, int e, int p) {
  FourReelState& f = st.four;
  f.excludedReel = e;
  int next = 1;
  for (int r = 1; r <= 5; ++r)
    if (r != e) f.otherReels[next++] = r;
  for (int r = 1; r <= 5; ++r) {
    f.pictureStops[r] = st.S(r, p);
    f.open[r] = kStops - st.substStops[r] - f.pictureStops[r];
    f.neutralStops[r] = f.open[r] - CountSinglePrizeStops(st, r, p, 0, 0);
  }
}

}  // namespace

Count CountOtherWinsOnFourReels(ExactCalcState& st, int singleReel, int picture) {
  SetUp(st, singleReel, picture);
  FourReelCounter c{st, st.four, picture};
  c.listUsablePictures();
  for (int q1 = 1; q1 <= st.pictureCount; ++q1) {
    FourReelState& f = st.four;
    c.q1 = q1;
    c.s1 = st.single(q1);
    f.farReel = 5;
    f.product = 1;
    f.lr1 = st.LR(q1), f.rl1 = st.RL(q1), f.mt1 = st.MT(q1);
    StepA(c);
    StepB(c);
    StepC(c);
    if (st.pairCounts(q1)) {
      StepD(c);
      StepE(c);
      StepF(c);
      StepG(c);
    }
    if (c.s1 > 0) {
      StepH(c);
      StepI(c);
      StepJ(c);
      StepK(c);
    }
  }
  return c.result;
}

}  // namespace tavlero
