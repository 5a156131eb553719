// The pair layouts: which lines each takes on small designs where nothing
// else pays (filler pictures on one reel each), and at which prize.

#include "DesignSketch.h"

#include "returns/ExactReturn.h"

#include <gtest/gtest.h>

using namespace tavlero;
using namespace tavlero::testing;


TEST(PairLayouts, PairPairAndSingleOnOneArrangement) {
  const TestDesign d = DesignSketch(3)
                           .Pays(1, "LR RL", {0, 0, 0, 1, 0}).Stops(1, 2)
                           .Pays(2, "LR", {0, 0, 0, 2, 0}).Stops(2, 2)
                           .Pays(3, "AP", {0, 0, 0, 0, 3}).Stops(3, 2)
                           .Build();
  EXPECT_EQ(LinesOf(d, 1, 6).at(6), 32);  // s1 on reels 1 and 2, s2 on 3, p on 4 and 5
}

TEST(PairLayouts, PairAndThreeAnyPositionSinglesTakeSixtyArrangements) {
  const TestDesign d = DesignSketch(4)
                           .Pays(1, "AP", {0, 0, 0, 1, 0}).Stops(1, 2)
                           .Pays(2, "AP", {0, 0, 0, 0, 1}).Stops(2, 2)
                           .Pays(3, "AP", {0, 0, 0, 0, 2}).Stops(3, 2)
                           .Pays(4, "AP", {0, 0, 0, 0, 3}).Stops(4, 2)
                           .Build();
  EXPECT_EQ(LinesOf(d, 1, 8).at(7), 60 * 32);
}

TEST(PairLayouts, TwoPairsAndABreakerWithTheLeftPictureRepeated) {
  const TestDesign d =
      DesignSketch(2).Pays(1, "LR", {0, 0, 0, 1, 0}).Stops(1, 2).Pays(2, "AP", {0, 0, 0, 2, 0}).Stops(2, 2).Build();
  // s1 and the breaker share reels 3 to 5; p repeats on reel 5 or 4, never on 3.
  const Count free = 16 * 20;  // p p on reels 1 and 2, s1's pair, the breaker free of p and s1
  EXPECT_EQ(LinesOf(d, 1, 7).at(3), 3 * free + 2 * 32);
}

TEST(PairLayouts, PairWithTwoAnyPositionSinglesAndABreaker) {
  const TestDesign d = DesignSketch(3)
                           .Pays(1, "AP", {0, 0, 0, 2, 1}).Stops(1, 2)
                           .Pays(2, "AP", {0, 0, 0, 0, 1}).Stops(2, 2)
                           .Pays(3, "AP", {0, 0, 0, 0, 2}).Stops(3, 2)
                           .Build();
  EXPECT_EQ(LinesOf(d, 1, 9).at(5), 60 * 16 * (24 - 6));
}

TEST(PairLayouts, BreakerNeverShowsAPairPictureWithoutSingle) {
  // With no single of p, p's stops are no single-prize stops, yet p on the
  // breaker would make three of a kind: the breaker keeps off them too.
  const TestDesign d = DesignSketch(3)
                           .Pays(1, "AP", {0, 0, 0, 2, 0}).Stops(1, 2)
                           .Pays(2, "AP", {0, 0, 0, 0, 1}).Stops(2, 2)
                           .Pays(3, "AP", {0, 0, 0, 0, 2}).Stops(3, 2)
                           .Build();
  EXPECT_EQ(LinesOf(d, 1, 9).at(5), 60 * 16 * (24 - 4 - 2));
}

TEST(PairLayouts, PairSingleAndTwoOpenReels) {
  const TestDesign d =
      DesignSketch(2).Pays(1, "AP", {0, 0, 0, 2, 0}).Stops(1, 2).Pays(2, "AP", {0, 0, 0, 0, 1}).Stops(2, 2).Build();
  EXPECT_EQ(LinesOf(d, 1, 10).at(3), 30 * 8 * 20 * 20);
}

TEST(PairLayouts, PairAloneByPayRule) {
  const TestDesign any = DesignSketch(1).Pays(1, "AP", {0, 0, 0, 2, 0}).Stops(1, 2).Build();
  EXPECT_EQ(LinesOf(any, 1, 11).at(2), 10 * 4 * 22 * 22 * 22);
  const TestDesign left = DesignSketch(1).Pays(1, "LR", {0, 0, 0, 2, 0}).Stops(1, 2).Build();
  EXPECT_EQ(LinesOf(left, 1, 11).at(2), 2 * 2 * 22 * 24 * 24);
  const TestDesign both = DesignSketch(1).Pays(1, "LR RL", {0, 0, 0, 2, 1}).Stops(1, 2).Build();
  const LayoutLines lines = LinesOf(both, 1, 11);
  EXPECT_EQ(lines.at(4), 4 * 4 * 22);          // pairs at both ends, once
  EXPECT_EQ(lines.at(3), 2 * 4 * 2 * 22 * 22);  // a pair and the single at the far end, each way
}
