#pragma once
// The working record of the four-reel count of other prizes (see
// FourReelCount.h) and the small sums its steps share: the other reels, the
// pictures that may join p, the plan's passes and ranges, and the spread of
// any-position pictures over the reels.

#include "returns/CombinationCounting.h"
#include "returns/ComboCounts.h"
#include "returns/FourReelCount.h"
#include "returns/LayoutHelpers.h"

#include <array>
#include <bit>

namespace tavlero {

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

inline bool AnyPosition(const ExactCalcState& st, int x) { return st.LR(x) == 0; }
// The other prizes in which q1 stands on two of the four reels, with a
// second pair or with singles of other pictures.
void CountFourReelPairs(FourReelCounter& c);

// The other prizes in which q1 pays only its single, beside singles of up
// to three other pictures.
void CountFourReelSingles(FourReelCounter& c);

}  // namespace tavlero
