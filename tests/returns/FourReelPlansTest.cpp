// The counting plans and free-stop terms of the four-reel count.

#include "returns/FourReelCount.h"

#include "ReelRangePrinter.h"

#include <gtest/gtest.h>

using namespace tavlero;

namespace {

class FourReelPlan : public ::testing::Test {
 protected:
  // The single reel e and the four other reels.
  void SingleReel(int e) {
    st.four.excludedReel = e;
    int next = 1;
    for (int r = 1; r <= 5; ++r)
      if (r != e) st.four.otherReels[next++] = r;
  }
  void Flags(int lr1, int rl1, int lr2 = 0, int rl2 = 0) {
    st.four.lr1 = lr1, st.four.rl1 = rl1, st.four.lr2 = lr2, st.four.rl2 = rl2;
  }
  // The passes the pass protocol would count, with the ranges of each.
  std::vector<std::array<ReelRange, 4>> Passes(int kind) {
    std::vector<std::array<ReelRange, 4>> passes;
    if (!PlanReelRanges(st, kind)) return passes;
    const int start = st.four.passStart, count = st.four.passCount;
    for (int pass = start; pass <= count; ++pass) {
      if (pass == 2 && !PlanReelRanges(st, kind)) break;
      passes.push_back(st.four.ranges);
    }
    return passes;
  }
  ExactCalcState st;
};

}  // namespace


TEST_F(FourReelPlan, TwoLeftToRightOnlyPicturesRefuse) {
  SingleReel(3);
  Flags(1, 0, 1, 0);
  for (int kind : {1, 2, 4, 8}) EXPECT_FALSE(PlanReelRanges(st, kind)) << "kind " << kind;
  Flags(1, 1, 1, 0);
  EXPECT_TRUE(PlanReelRanges(st, 1));
}

TEST_F(FourReelPlan, PassStartDecidesWhichPassesAreCounted) {
  // Three of a left-to-right q1 and a free reel, single reel 1: no direct
  // pass; with right to left only the mirrored one, where reel 2 is free.
  SingleReel(1);
  Flags(1, 0);
  EXPECT_TRUE(Passes(0).empty());
  Flags(1, 1);
  const auto passes = Passes(0);
  ASSERT_EQ(passes.size(), 1u);
  EXPECT_EQ(passes[0][1], (ReelRange{2, 2}));
  EXPECT_EQ(st.four.farReel, 1);
  // A start of 10 counts no pass at all.
  Flags(1, 0, 1, 1);
  EXPECT_TRUE(Passes(1).empty());
}

TEST_F(FourReelPlan, TheMirroredPassMapsEachOtherReelOntoItsMirror) {
  // Single reel 2: reels 1, 3, 4, 5 map to 5, 4, 3, 1.
  SingleReel(2);
  Flags(0, 1);  // any position and both ways: two passes of the single's free reels
  auto passes = Passes(9);
  ASSERT_EQ(passes.size(), 2u);
  EXPECT_EQ(passes[0][1], (ReelRange{1, 3}));
  EXPECT_EQ(passes[1][1], (ReelRange{4, 5}));
  EXPECT_EQ(passes[1][3], (ReelRange{1, 3}));
  // Single reel 4: reels 1, 2, 3, 5 map to 5, 3, 2, 1.
  SingleReel(4);
  passes = Passes(9);
  ASSERT_EQ(passes.size(), 2u);
  EXPECT_EQ(passes[0][1], (ReelRange{1, 2}));
  EXPECT_EQ(passes[1][1], (ReelRange{3, 5}));
}

TEST_F(FourReelPlan, PlansThatMirrorEachBoundWalkDownwardsOverTheSingleReel) {
  SingleReel(3);
  Flags(1, 1, 0, 0);  // a both-ways single q1 and an any-position single q2: kind 8 mirrors each bound
  ASSERT_TRUE(PlanReelRanges(st, 8));
  EXPECT_TRUE(st.four.mirrorEach);
  ASSERT_EQ(st.four.passCount, 2);
  ASSERT_TRUE(PlanReelRanges(st, 8));
  EXPECT_EQ(st.four.step, -1);
  int first = 0, last = 0;
  StepReelPair(st, 4, 5, first, last);
  EXPECT_EQ(first, 2);  // reel 3 is the single reel
  EXPECT_EQ(last, 4);
}

TEST_F(FourReelPlan, SkipReelsMirrorOnlyInTheSecondOfTwoPasses) {
  SingleReel(3);
  Flags(1, 1);
  ASSERT_TRUE(PlanReelRanges(st, 9));
  EXPECT_EQ(st.four.skipReel1, 2);
  PlanReelRanges(st, 9);
  EXPECT_TRUE(st.four.secondPass);
  EXPECT_EQ(st.four.skipReel1, 4);
  SingleReel(1);  // only the mirrored pass: the skip reels stay
  ASSERT_TRUE(PlanReelRanges(st, 9));
  EXPECT_EQ(st.four.skipReel1, 4);
  PlanReelRanges(st, 9);
  EXPECT_FALSE(st.four.secondPass);
  EXPECT_EQ(st.four.skipReel1, 4);
}

TEST_F(FourReelPlan, FreeStopTerms) {
  SingleReel(2);
  st.stops[3][7] = 5;
  st.stops[3][8] = 4;
  st.four.product = 2;
  st.four.factor = 3;
  st.four.extra = 99;
  // Two any-position pictures with singles: their stops are single-prize stops already.
  EXPECT_EQ(SubtractPictureStops(st, 3, 20, 0, 0, 0, 0, 7, 8, 1, 1, 0), 20);
  EXPECT_EQ(SubtractPictureStops(st, 3, 20, 0, 0, 0, 0, 7, 8, 0, 1, 0), 15);
  EXPECT_EQ(st.four.extra, 99);  // c = 0 leaves the extra term alone
  // Both left to right with c > 0: the free count and the lines showing either.
  st.four.skipReel1 = 3;
  st.four.skipReel2 = 0;
  EXPECT_EQ(SubtractPictureStops(st, 3, 20, 1, 1, 0, 0, 7, 8, 1, 1, 1), 11);
  EXPECT_EQ(st.four.extra, 6 * 4);  // only qb: reel 3 is qa's skip reel
  // One picture on the far reel with i the skip reel: counted in the first pass only.
  st.four.farReel = 5;
  st.four.skipReel1 = 3;
  st.four.secondPass = true;
  EXPECT_EQ(SumFourReelTerms(st, 3, 5, 0, 7, 0, 0, 0), 0);
  st.four.secondPass = false;
  st.stops[5][7] = 2;
  st.four.neutralStops[3] = 10;
  EXPECT_EQ(SumFourReelTerms(st, 3, 5, 0, 7, 0, 0, 0), 6 * (10 - 5) * 2);
}
