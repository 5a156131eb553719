/*
 * The arrow buttons beside prizes and feature values are tested at three levels. NextPrizeValue()
 * gives the next number for a prize column, StepPrize() first asks whether the neighbouring prizes
 * and the substitutions leave room and then changes the table, and StepFeatureValue() keeps the
 * feature boxes within their bounds. StepPrize() returns false and leaves the prize alone when a
 * limit is reached.
 */
#include "editors/PrizeSteps.h"

#include "PictureDesigns.h"

#include <gtest/gtest.h>

using namespace tavlero;
using tavlero::testing::fiveReelDesign;
using tavlero::testing::stateFor;

TEST(NextPrizeValue, StepTablesWithTheirThresholds) {
  // The step size depends on the value and, at a threshold, on the direction: in column 6, 100
  // goes up by 50 to 150 but down by 10 to 90. The upper limit is tested before the step, so 4990
  // becomes 5040 while 5000 stays.
  const struct { int column; int v; bool up; int next; } cases[] = {
      {6, 45, true, 50},   {6, 50, true, 60},  {6, 90, true, 100},  {6, 100, true, 150}, {6, 4990, true, 5040},
      {6, 5000, true, 5000}, {6, 150, false, 100}, {6, 100, false, 90}, {6, 50, false, 45}, {6, 30, false, 25},
      {6, 25, false, 25},  {7, 9, true, 10},    {7, 10, true, 15},   {7, 100, true, 110}, {7, 1000, true, 1000},
      {7, 110, false, 100}, {7, 15, false, 10}, {7, 10, false, 9},   {7, 5, false, 5},    {8, 19, true, 20},
      {8, 20, true, 25},   {8, 200, true, 200}, {8, 25, false, 20},  {8, 20, false, 19},  {8, 1, false, 1},
      {9, 9, true, 10},    {9, 10, true, 10},   {10, 5, true, 5},    {10, 0, false, 0},   {10, 4, true, 5},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NextPrizeValue(c.column, c.v, c.up, 0), c.next) << c.column << " " << c.v << " " << c.up;
  }
  // The last argument is the single prize, the floor for a pair: 3 may drop to 2 but no further.
  EXPECT_EQ(NextPrizeValue(9, 3, false, 2), 2);
  EXPECT_EQ(NextPrizeValue(9, 2, false, 2), 2) << "a pair never goes below the single prize";
}

TEST(StepPrize, StopsAtTheNeighbouringPrizesOfTheTable) {
  GameDefinition def = fiveReelDesign(3);
  PictureWindowState state = stateFor(def, 2);
  // Picture 1's small prizes are raised well above those of picture 2, so that here the limits
  // come from picture 2's own row.
  def.prizeTable[1][twoOfAKindColumn] = 10;
  def.prizeTable[1][oneOfAKindColumn] = 5;
  auto& mine = def.prizeTable[2];
  mine[twoOfAKindColumn] = 3;
  mine[oneOfAKindColumn] = 2;
  EXPECT_TRUE(StepPrize(state, def, oneOfAKindColumn, true));
  EXPECT_EQ(mine[oneOfAKindColumn], 3) << "X1 one below X2 goes up once, to X2";
  EXPECT_FALSE(StepPrize(state, def, oneOfAKindColumn, true));
  EXPECT_EQ(mine[oneOfAKindColumn], 3);
  mine[oneOfAKindColumn] = 2;
  EXPECT_TRUE(StepPrize(state, def, twoOfAKindColumn, false));
  EXPECT_EQ(mine[twoOfAKindColumn], 2);
  EXPECT_FALSE(StepPrize(state, def, twoOfAKindColumn, false));

  // Picture 1's prize for three is 38: picture 2 may not reach it.
  mine[threeOfAKindColumn] = 37;
  // 37 is below 38, so the step is allowed, and from 20 upwards a step for three is 5: 37 + 5 =
  // 42. At 42 the next one is refused.
  EXPECT_TRUE(StepPrize(state, def, threeOfAKindColumn, true));
  EXPECT_EQ(mine[threeOfAKindColumn], 42) << "the check tests the value before the step";
  EXPECT_FALSE(StepPrize(state, def, threeOfAKindColumn, true));
}

TEST(StepPrize, SubstitutionsBoundTheStepsBothWays) {
  GameDefinition def = fiveReelDesign(4);
  // Picture 4 substitutes for picture 3 with equal prizes for three.
  def.substitutesFor[4][3] = kTrue;
  // In the base design picture 3 has 34 and picture 4 has 32; making them equal leaves no room on
  // either side.
  def.prizeTable[4][threeOfAKindColumn] = def.prizeTable[3][threeOfAKindColumn];
  PictureWindowState state = stateFor(def, 4);
  EXPECT_FALSE(StepPrize(state, def, threeOfAKindColumn, false)) << "a substituter stays at or above";

  state.picture = 3;
  EXPECT_FALSE(StepPrize(state, def, threeOfAKindColumn, true)) << "the substituted stays at or below";
  // A single point of room is enough, because the comparison uses the prize before the step.
  def.prizeTable[4][threeOfAKindColumn] += 1;
  EXPECT_TRUE(StepPrize(state, def, threeOfAKindColumn, true));

  // Picture 2 substitutes for 3: its three is kept below 3's four.
  GameDefinition other = fiveReelDesign(4);
  other.substitutesFor[2][3] = kTrue;
  // These prizes are far below picture 1's 38, which therefore plays no part. Picture 2's three at
  // 12 may not rise while picture 3's four is 12; with 13 there it may, by a step of 1.
  other.prizeTable[3][threeOfAKindColumn] = 10;
  other.prizeTable[3][fourOfAKindColumn] = 12;
  other.prizeTable[2][threeOfAKindColumn] = 12;
  PictureWindowState two = stateFor(other, 2);
  EXPECT_FALSE(StepPrize(two, other, threeOfAKindColumn, true));
  other.prizeTable[3][fourOfAKindColumn] = 13;
  EXPECT_TRUE(StepPrize(two, other, threeOfAKindColumn, true));
  EXPECT_EQ(other.prizeTable[2][threeOfAKindColumn], 13);
}

TEST(StepPrize, AThreeReelSubstitutedPictureDoesNotLimitFourOfAKind) {
  GameDefinition def = fiveReelDesign(3);
  PictureWindowState state = stateFor(def, 2);
  def.substitutesFor[2][3] = kTrue;
  def.prizeTable[2][threeOfAKindColumn] = 5;
  def.prizeTable[3][threeOfAKindColumn] = 5;
  def.prizeTable[3][fourOfAKindColumn] = 5;
  EXPECT_FALSE(StepPrize(state, def, threeOfAKindColumn, true)) << "on five reels its four binds";
  // Class 7 means reels 3-5, where four of a kind cannot occur, so picture 3's prize of 5 for four
  // no longer holds back picture 2's three.
  def.prizeTable[3][presenceClassColumn] = 7;
  EXPECT_TRUE(StepPrize(state, def, threeOfAKindColumn, true));
}

// Bounds differ by box number: 11 runs from 1 to 5, 12 from 0 to 10 and 0 from 1 to 3. At a bound
// the value comes back unchanged, as it does for a number that is no feature box.
TEST(StepFeatureValue, EachBoxHasItsBounds) {
  EXPECT_EQ(StepFeatureValue(11, 5, true), 5);
  EXPECT_EQ(StepFeatureValue(11, 1, false), 1);
  EXPECT_EQ(StepFeatureValue(11, 4, true), 5);
  EXPECT_EQ(StepFeatureValue(12, 10, true), 10);
  EXPECT_EQ(StepFeatureValue(12, 0, false), 0);
  EXPECT_EQ(StepFeatureValue(3, 10, true), 10);
  EXPECT_EQ(StepFeatureValue(0, 3, true), 3);
  EXPECT_EQ(StepFeatureValue(0, 1, false), 1);
  EXPECT_EQ(StepFeatureValue(2, 1, true), 2);
  EXPECT_EQ(StepFeatureValue(6, 7, true), 7) << "the prize boxes are not feature boxes";
}
