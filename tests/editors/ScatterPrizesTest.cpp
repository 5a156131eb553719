/*
 * Checks how the prizes of a scatter picture follow one another and how a picture enters or leaves
 * the scatter role. A GameDefinition holds the prize table and the scatter register, while a
 * PictureWindowState holds the two scatter places and which boxes are enabled; the functions under
 * test take both and must keep them in step. The prize for three leads: raising or lowering it
 * rescales the higher prizes in proportion, with halves rounded to even. A pair prize is allowed
 * only at one prize for three, which depends on the stops per reel and the pay direction.
 */
#include "editors/ScatterPrizes.h"

#include "PictureDesigns.h"
#include "store/ScatterRegister.h"

#include <gtest/gtest.h>

using namespace tavlero;
using tavlero::testing::fiveReelDesign;
using tavlero::testing::stateFor;

namespace {

// Picture 3 of a four-picture design, already a scatter in the first place, with the same number
// of stops on each reel. It pays either left to right or in any position, never both.
struct ScatterFixture {
  GameDefinition def = fiveReelDesign(4);
  PictureWindowState state;

  explicit ScatterFixture(int stops = 2, bool leftToRight = true) {
    for (int r = 1; r <= kReels; ++r) def.reelPictureCounts[r][3] = stops;
    auto& row = def.prizeTable[3];
    row[paysLeftToRightColumn] = leftToRight ? 1 : 0;
    row[paysAnyPositionColumn] = leftToRight ? 0 : 1;
    row[scatterColumn] = 1;
    // The window state is derived from the design, so the prize row has to be complete before this
    // call.
    state = stateFor(def, 3);
    state.scatterPlace1 = 3;
  }
  auto& prizes() { return def.prizeTable[3]; }
};

}  // namespace

TEST(ScaleHalfEven, HalvesGoToTheEvenNeighbour) {
  // The arguments are value, numerator and denominator: 15 * 1 / 2 is 7.5 and goes up to 8, while
  // 6.5 goes down to 6. Other remainders go to the nearest whole number.
  EXPECT_EQ(ScaleHalfEven(15, 1, 2), 8);   // 7.5
  EXPECT_EQ(ScaleHalfEven(13, 1, 2), 6);   // 6.5
  EXPECT_EQ(ScaleHalfEven(12, 4, 3), 16);
  EXPECT_EQ(ScaleHalfEven(7, 2, 3), 5);    // 4.67
  EXPECT_EQ(ScaleHalfEven(0, 5, 4), 0);
}

TEST(RescaleScatterPrizes, ThreeOfAKindScalesTheHigherPrizesBothWays) {
  ScatterFixture f;
  f.prizes()[threeOfAKindColumn] = 3;
  f.prizes()[fourOfAKindColumn] = 12;
  f.prizes()[fiveOfAKindColumn] = 60;
  f.prizes()[twoOfAKindColumn] = 0;
  // Column 8 changes the prize for three and column 7 the pair; the last argument is the prize
  // before the click. Going from 3 to 4 multiplies the higher prizes by 4/3, so 12 becomes 16 and
  // 60 becomes 80; the way back multiplies by 3/4.
  RescaleScatterPrizes(f.state, f.def, true, 8, 3);
  EXPECT_EQ(f.prizes()[threeOfAKindColumn], 4);
  EXPECT_EQ(f.prizes()[fourOfAKindColumn], 16);
  EXPECT_EQ(f.prizes()[fiveOfAKindColumn], 80);
  RescaleScatterPrizes(f.state, f.def, false, 8, 4);
  EXPECT_EQ(f.prizes()[threeOfAKindColumn], 3);
  EXPECT_EQ(f.prizes()[fourOfAKindColumn], 12);
  EXPECT_EQ(f.prizes()[fiveOfAKindColumn], 60);
}

TEST(RescaleScatterPrizes, LimitsAtEightAtOneAndWhileAPairPays) {
  ScatterFixture f;
  f.prizes()[threeOfAKindColumn] = 8;
  f.prizes()[fourOfAKindColumn] = 40;
  // A raise refused at 8 must leave the prize for four alone as well, since nothing was scaled.
  RescaleScatterPrizes(f.state, f.def, true, 8, 8);
  EXPECT_EQ(f.prizes()[threeOfAKindColumn], 8);
  EXPECT_EQ(f.prizes()[fourOfAKindColumn], 40);
  f.prizes()[threeOfAKindColumn] = 1;
  RescaleScatterPrizes(f.state, f.def, false, 8, 1);
  EXPECT_EQ(f.prizes()[threeOfAKindColumn], 1);
  f.prizes()[threeOfAKindColumn] = 4;
  f.prizes()[twoOfAKindColumn] = 1;
  RescaleScatterPrizes(f.state, f.def, true, 8, 4);
  EXPECT_EQ(f.prizes()[threeOfAKindColumn], 4) << "a scatter with a pair prize keeps its prize for three";
  RescaleScatterPrizes(f.state, f.def, false, 7, 1);
  EXPECT_EQ(f.prizes()[twoOfAKindColumn], 0);
  EXPECT_EQ(f.prizes()[fourOfAKindColumn], 40) << "dropping the pair rescales nothing";
}

TEST(RescaleScatterPrizes, PairOfOneOnlyAtTheImpliedPrizeForThree) {
  // stops, left to right, the prize for three that allows a pair.
  const struct { int stops; bool leftToRight; int implied; } cases[] = {
      {2, true, 4}, {2, false, 3}, {1, true, 8}, {1, false, 7}, {4, true, 2}, {4, false, 1}};
  for (const auto& c : cases) {
    ScatterFixture f(c.stops, c.leftToRight);
    f.prizes()[twoOfAKindColumn] = 0;
    // One above the implied prize the pair must stay at zero; at exactly that prize the same click
    // sets it to 1.
    f.prizes()[threeOfAKindColumn] = c.implied + 1;
    RescaleScatterPrizes(f.state, f.def, true, 7, 0);
    EXPECT_EQ(f.prizes()[twoOfAKindColumn], 0) << c.stops << c.leftToRight;
    f.prizes()[threeOfAKindColumn] = c.implied;
    RescaleScatterPrizes(f.state, f.def, true, 7, 0);
    EXPECT_EQ(f.prizes()[twoOfAKindColumn], 1) << c.stops << c.leftToRight;
  }
}

TEST(RescaleScatterPrizes, NoStopsOnTheFirstReelNeverDividesByZero) {
  // The implied prize comes from a division by the stops, so zero stops must be handled before
  // dividing.
  ScatterFixture f(0);
  f.prizes()[twoOfAKindColumn] = 0;
  f.prizes()[threeOfAKindColumn] = 4;
  RescaleScatterPrizes(f.state, f.def, true, 7, 0);
  EXPECT_EQ(f.prizes()[twoOfAKindColumn], 0);
  RefreshScatterPrizes(f.state, f.def, true);
  EXPECT_EQ(f.prizes()[threeOfAKindColumn], 4) << "no suggestion for a picture without stops";
}

TEST(RescaleScatterPrizes, APrizeAboveTheCeilingBlocksRaisesUntilALowering) {
  ScatterFixture f;
  f.prizes()[twoOfAKindColumn] = 0;
  f.prizes()[threeOfAKindColumn] = 7;
  f.prizes()[fiveOfAKindColumn] = 10000;
  RescaleScatterPrizes(f.state, f.def, true, 8, 7);
  // 10000 * 8 / 7 is 11428.57, rounded to 11429. The raise that passes the ceiling is still
  // stored, and only later raises are blocked.
  EXPECT_EQ(f.prizes()[fiveOfAKindColumn], 11429);
  EXPECT_TRUE(f.state.scatterRaiseBlocked);
  // This raise changes nothing. The lowering after it takes 8 back to 7 and lifts the block, so
  // the last raise can work again.
  RescaleScatterPrizes(f.state, f.def, true, 8, 8);
  RescaleScatterPrizes(f.state, f.def, false, 8, 8);
  EXPECT_FALSE(f.state.scatterRaiseBlocked);
  EXPECT_EQ(f.prizes()[threeOfAKindColumn], 7);
  RescaleScatterPrizes(f.state, f.def, true, 8, 7);
  EXPECT_EQ(f.prizes()[threeOfAKindColumn], 8);
}

TEST(ScatterBox, TickingClaimsAPlaceWithSuggestedPrizes) {
  ScatterFixture f;
  f.prizes()[scatterColumn] = 0;
  f.prizes()[paysMiddleThreesColumn] = 1;
  f.prizes()[oneOfAKindColumn] = 3;
  f.state.scatterPlace1 = 0;
  SetPictureScatter(f.state, f.def, true);
  EXPECT_EQ(f.state.scatterPlace1, 3);
  EXPECT_EQ(f.def.scatterCount, 1);
  EXPECT_EQ(f.prizes()[scatterColumn], 1);
  EXPECT_EQ(f.prizes()[paysMiddleThreesColumn], 0);
  EXPECT_EQ(f.prizes()[oneOfAKindColumn], 0);
  // No pair prize yet: the suggestion starts at three of a kind, which pays 1.
  EXPECT_EQ(f.prizes()[threeOfAKindColumn], 1);
  EXPECT_FALSE(f.state.payBoxEnabled[2]) << "a left-to-right scatter has no middle threes";
  // The boxes run from five of a kind down to one. Five and four are closed because they follow
  // the prize for three, and a single scatter pays nothing.
  EXPECT_EQ(f.state.prizeBoxEnabled, (std::array<bool, 5>{false, false, true, true, false}));
}

TEST(ScatterBox, UntickingMovesTheSecondScatterForwardOrEmptiesTheRegister) {
  // Pictures 3 and 4 hold both places. When 3 leaves, 4 has to move up, so that the first place is
  // never empty while the second is taken.
  ScatterFixture f;
  f.def.prizeTable[4][scatterColumn] = 1;
  f.state.scatterPlace2 = 4;
  f.def.scatterCount = 2;
  SetPictureScatter(f.state, f.def, false);
  EXPECT_EQ(f.state.scatterPlace1, 4);
  EXPECT_EQ(f.state.scatterPlace2, 0);
  EXPECT_EQ(f.def.scatterCount, 1);
  EXPECT_EQ(f.prizes()[scatterColumn], 0);
  EXPECT_EQ(f.prizes()[fourOfAKindColumn], f.def.prizeTable[2][fourOfAKindColumn])
      << "picture 4 is a scatter: the default comes from the picture before";
  EXPECT_EQ(f.state.prizeBoxEnabled, (std::array<bool, 5>{true, true, true, true, true}));

  // With a single scatter nothing can move up, so the count and the stops per reel go back to
  // zero.
  ScatterFixture only;
  only.def.scatterCount = 1;
  only.def.scatterList[1][2] = 3;
  only.def.scatterStopsPerReel = 2;
  SetPictureScatter(only.state, only.def, false);
  EXPECT_EQ(only.state.scatterPlace1, 0);
  EXPECT_EQ(only.def.scatterCount, 0);
  EXPECT_EQ(only.def.scatterStopsPerReel, 0);
}

TEST(ScatterBox, RightToLeftNeedsANilPairAndDropsIt) {
  ScatterFixture f;
  f.prizes()[twoOfAKindColumn] = 1;
  // A returned text means the change was refused and nothing was written; an empty one means it
  // was made.
  EXPECT_EQ(SetScatterRightToLeft(f.state, f.def, true).toStdString(), "Please ensure pair - prize value is zero");
  EXPECT_EQ(f.prizes()[paysRightToLeftColumn], 0);
  f.prizes()[twoOfAKindColumn] = 0;
  EXPECT_TRUE(SetScatterRightToLeft(f.state, f.def, true).isEmpty());
  EXPECT_EQ(f.prizes()[paysRightToLeftColumn], 1);
  EXPECT_FALSE(f.state.prizeBoxEnabled[prizeRowOf(twoOfAKindColumn)]);
}
