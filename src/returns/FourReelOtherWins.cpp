// The four-reel count of other prizes, arrangement by arrangement for each
// other picture q1: q1's runs here (steps A to C), its pairs and its single
// in FourReelPairWins.cpp and FourReelSingleWins.cpp.

#include "returns/FourReelCounter.h"

namespace tavlero {

namespace {

void StepA(FourReelCounter& c) {
  FourReelState& f = c.f;
  const int e = f.excludedReel;
  // q1 on all four: a run from the left or the right, or past reel 1 a middle three.
  if (c.plain(c.q1) && (f.lr1 == 0 || (f.lr1 == 1 && e == 5) || (e == 1 && (f.rl1 == 1 || f.mt1 == 1))))
    c.add(c.rest(0));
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
  // (q1 on reels 2 to 5 is counted with the runs of four in step A.)
  if (e == 1) {
    const bool singleAtFive = c.s1 >= 1 && f.rl1 >= 1;
    c.add(CheckedMul(c.middleThree(q1), singleAtFive ? f.neutralStops[5] : f.neutralStops[5] - c.S(5, q1)));
  } else if (e == 5) {
    c.add(CheckedMul(c.middleThree(q1), c.s1 >= 1 ? f.neutralStops[1] : f.neutralStops[1] - c.S(1, q1)));
  }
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
    if (st.pairCounts(q1)) CountFourReelPairs(c);
    if (c.s1 > 0) CountFourReelSingles(c);
  }
  return c.result;
}

}  // namespace tavlero