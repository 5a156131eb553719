// The runs of five, four and three of a picture: which lines each layout
// takes on small designs where nothing else pays (filler pictures on one
// reel each), and at which prize.

#include "DesignSketch.h"

#include "returns/ExactReturn.h"

#include <gtest/gtest.h>

using namespace tavlero;
using namespace tavlero::testing;

namespace {

constexpr int kFive = kFiveOfAKindLayout;

}  // namespace


TEST(FiveAndFourLayouts, LeftToRightPictureCountsFiveAndFourBeforeABreaker) {
  const TestDesign d = DesignSketch(1).Pays(1, "LR", {100, 10, 0, 0, 0}).Stops(1, 2).Build();
  EXPECT_EQ(LinesOf(d, 1, kFive).at(100), 32);
  EXPECT_EQ(LinesOf(d, 1, 0).at(10), 16 * 22);  // breaker on reel 5 only
  EXPECT_EQ(LinesOf(d, 1, 1).lines(), 0);
}

TEST(FiveAndFourLayouts, BothWaysPictureHasTheBreakerOnEitherEnd) {
  const TestDesign d = DesignSketch(1).Pays(1, "LR RL", {100, 10, 0, 0, 0}).Stops(1, 2).Build();
  EXPECT_EQ(LinesOf(d, 1, 0).at(10), 2 * 16 * 22);
}

TEST(FiveAndFourLayouts, NoStopsOnAReelNoFiveAndNoFourThatNeedsIt) {
  const TestDesign d = DesignSketch(1).Pays(1, "LR", {100, 10, 0, 0, 0}).Stops(1, {2, 2, 0, 2, 2}).Build();
  EXPECT_EQ(LinesOf(d, 1, kFive).lines(), 0);
  EXPECT_EQ(LinesOf(d, 1, 0).lines(), 0);
}

TEST(FiveAndFourLayouts, BreakerKeepsOffSinglesThatPayThere) {
  // An any-position single of picture 2 pays on the breaker: those lines are layout 1's.
  const TestDesign d =
      DesignSketch(2).Pays(1, "LR", {0, 10, 0, 0, 0}).Stops(1, 2).Pays(2, "AP", {0, 0, 0, 0, 3}).Stops(2, 4).Build();
  EXPECT_EQ(LinesOf(d, 1, 0).at(10), 16 * (24 - 4 - 2));
  EXPECT_EQ(LinesOf(d, 1, 1).at(13), 16 * 4);  // the single on reel 5
}

TEST(FiveAndFourLayouts, TwoLeftToRightOnlyPicturesShareNoLine) {
  const TestDesign d =
      DesignSketch(2).Pays(1, "LR", {0, 10, 0, 0, 0}).Stops(1, 2).Pays(2, "LR", {0, 0, 0, 0, 3}).Stops(2, 4).Build();
  EXPECT_EQ(LinesOf(d, 1, 1).lines(), 0);
}


TEST(ThreeOfAKindLayouts, AnyPositionPairTakesEveryTwoReels) {
  const TestDesign d =
      DesignSketch(2).Pays(1, "AP", {0, 0, 5, 0, 0}).Stops(1, 2).Pays(2, "AP", {0, 0, 0, 2, 0}).Stops(2, 3).Build();
  EXPECT_EQ(LinesOf(d, 1, 2).at(7), 10 * 9 * 8);
}

TEST(ThreeOfAKindLayouts, AnyPositionSinglesTakeTwentyPlacements) {
  const TestDesign d = DesignSketch(3)
                           .Pays(1, "AP", {0, 0, 5, 0, 0}).Stops(1, 2)
                           .Pays(2, "AP", {0, 0, 0, 0, 1}).Stops(2, 3)
                           .Pays(3, "AP", {0, 0, 0, 0, 2}).Stops(3, 4)
                           .Build();
  EXPECT_EQ(LinesOf(d, 1, 3).at(8), 20 * 3 * 4 * 8);
}

TEST(ThreeOfAKindLayouts, MiddleThreesWithTwoSingles) {
  // Two left-to-right-only singles cannot share a line with a left-to-right p.
  const TestDesign leftOnly = DesignSketch(3)
                                  .Pays(1, "LR MT", {0, 0, 5, 0, 0}).Stops(1, 2)
                                  .Pays(2, "LR", {0, 0, 0, 0, 1}).Stops(2, 3)
                                  .Pays(3, "LR", {0, 0, 0, 0, 2}).Stops(3, 4)
                                  .Build();
  EXPECT_EQ(LinesOf(leftOnly, 1, 3).lines(), 0);
  // Two any-position singles: on reels 4 and 5 (both orders), and on reels 1 and 5 around the middle three.
  const TestDesign any = DesignSketch(3)
                             .Pays(1, "LR MT", {0, 0, 5, 0, 0}).Stops(1, 2)
                             .Pays(2, "AP", {0, 0, 0, 0, 1}).Stops(2, 3)
                             .Pays(3, "AP", {0, 0, 0, 0, 2}).Stops(3, 4)
                             .Build();
  EXPECT_EQ(LinesOf(any, 1, 3).at(8), 2 * 8 * 12 + 8 * (12 + 12));
}

TEST(ThreeOfAKindLayouts, LeftToRightPictureAndLeftOnlySingleHaveNoLayout) {
  const TestDesign d =
      DesignSketch(2).Pays(1, "LR", {0, 0, 5, 0, 0}).Stops(1, 2).Pays(2, "LR", {0, 0, 0, 0, 1}).Stops(2, 3).Build();
  EXPECT_EQ(LinesOf(d, 1, 4).lines(), 0);
}

TEST(ThreeOfAKindLayouts, MiddleThreesPayWhateverReelFiveShows) {
  // s1 p p p x, s1 p p p s1 and s1 p p p p all pay the single and the middle
  // threes (p on reels 2 to 5 without right to left makes no four).
  const TestDesign d =
      DesignSketch(2).Pays(1, "LR MT", {0, 0, 5, 0, 0}).Stops(1, 2).Pays(2, "LR", {0, 0, 0, 1, 1}).Stops(2, 3).Build();
  EXPECT_EQ(LinesOf(d, 1, 4).at(6), 8 * 3 * (24 - 2 - 3) + 8 * 3 * 3 + 8 * 3 * 2);
}

TEST(RunLayouts, MiddleThreesPayInsteadOfARunThatPaysLess) {
  // Three pays 9, four 4 and five 6: p p p p x and p p p p p pay the middle three.
  const TestDesign d = DesignSketch(1).Pays(1, "LR MT", {6, 4, 9, 0, 0}).Stops(1, 2).Build();
  EXPECT_EQ(LinesOf(d, 1, kFive).at(9), 32);
  EXPECT_EQ(LinesOf(d, 1, 0).at(9), 16 * 22);
}


TEST(OpenReelThreeLayout, LeftToRightPictureAndTheRepeatOnTheFarReel) {
  const TestDesign d = DesignSketch(1).Pays(1, "LR", {0, 0, 5, 0, 0}).Stops(1, 2).Build();
  EXPECT_EQ(LinesOf(d, 1, 5).at(5), 2 * 2 * 2 * 22 * 22 + 2 * 2 * 2 * 22 * 2);
}

TEST(OpenReelThreeLayout, BothWaysPicturePaysItsSingleFromTheFarEnd) {
  const TestDesign d = DesignSketch(1).Pays(1, "LR RL", {0, 0, 5, 0, 1}).Stops(1, 2).Build();
  const LayoutLines lines = LinesOf(d, 1, 5);
  EXPECT_EQ(lines.at(5), 2 * 3872);
  EXPECT_EQ(lines.at(6), 2 * 352);  // p p p x p and p x p p p, once each
}

TEST(OpenReelThreeLayout, AnyPositionPictureTakesTenPairsOfOpenReels) {
  const TestDesign d = DesignSketch(1).Pays(1, "AP", {0, 0, 5, 0, 0}).Stops(1, 2).Build();
  EXPECT_EQ(LinesOf(d, 1, 5).at(5), 10 * 8 * 22 * 22);
}

TEST(OpenReelThreeLayout, MiddleThreesAddTheOpenEnds) {
  const TestDesign d = DesignSketch(1).Pays(1, "LR MT", {0, 0, 5, 0, 0}).Stops(1, 2).Build();
  // p on reels 2 to 5 pays its middle three too.
  EXPECT_EQ(LinesOf(d, 1, 5).at(5), 3872 + 352 + 8 * 22 * 22 + 8 * 2 * 22);
}
