// The small services of the exact return: adding counted lines, the
// picture-set test, the next group range and the single-prize stops.

#include "DesignSketch.h"

#include "returns/ComboCounts.h"
#include "returns/CombinationCounting.h"
#include "returns/ExactCalcSetup.h"

#include <gtest/gtest.h>

#include <memory>

using namespace tavlero;
using namespace tavlero::testing;

namespace {

// Preparation also fills singlePrizeStops, so a test may read that table without counting first.
std::unique_ptr<ExactCalcState> StateOf(const TestDesign& design, int threshold = 10) {
  auto st = std::make_unique<ExactCalcState>();
  const GameDefinition game = design.Definition(threshold);
  PrepareExactCalculation(*st, game, design.counts, design.pictureCount);
  return st;
}

}  // namespace

// winCount[v] holds the lines paying at least v, so a prize raises the entries from 1 up to the
// smaller of prize and threshold. With threshold 3, ten lines of 2 raise entries 1 and 2, and five
// lines of 5 raise entries 1 to 3; the sum is 20 + 25 = 45.
TEST(AddCombinations, AddsToTheValueAndTheWinCountsUpToTheThreshold) {
  ExactCalcState st;
  st.moneyBackThreshold = 3;
  AddCombinations(st, 100, 0);  // a prize of 0 counts no win
  AddCombinations(st, 0, 7);    // nor does a count of 0
  EXPECT_EQ(st.lineSum, 0);
  EXPECT_EQ(st.winCount, (std::array<Count, 11>{}));
  AddCombinations(st, 10, 2);
  AddCombinations(st, 5, 5);
  EXPECT_EQ(st.lineSum, 45);
  EXPECT_EQ(st.winCount[1], 15);
  EXPECT_EQ(st.winCount[2], 15);
  EXPECT_EQ(st.winCount[3], 5);
  EXPECT_EQ(st.winCount[4], 0);  // above the threshold nothing is counted
  EXPECT_FALSE(st.negativeCount);

  // A lower threshold keeps the earlier counts: the prize of 9 raises entry 1 from 15 to 16 and
  // leaves entry 2 alone.
  st.moneyBackThreshold = 1;
  AddCombinations(st, 1, 9);
  EXPECT_EQ(st.winCount[2], 15);
  EXPECT_EQ(st.winCount[1], 16);
}

// A negative count does not throw: -4 x 3 enters the sum as it is, and the flag records it.
TEST(AddCombinations, ANegativeCountIsAddedAndMarksTheCalculation) {
  ExactCalcState st;
  AddCombinations(st, -4, 3);
  EXPECT_EQ(st.lineSum, -12);
  EXPECT_TRUE(st.negativeCount);
}

// The second argument is k, the number of co-pictures; the primary picture and its co-pictures
// follow. So 1, 2, 1 is plain with k = 1 but not with k = 2, where the repeated 1 counts.
TEST(IsPlainPictureSet, DistinctPicturesOutsideSubstitutionsAndScatters) {
  TestDesign d = DesignSketch(4).Pays(1, "LR", {9, 0, 0, 0, 0}).Pays(2, "AP", {9, 0, 0, 0, 0})
                     .Pays(3, "SC AP", {9, 0, 0, 0, 0}).Pays(4, "SC LR", {9, 0, 0, 0, 0}).Stops(3, 1).Stops(4, 2)
                     .Build();
  auto st = StateOf(d);
  EXPECT_TRUE(IsPlainPictureSet(*st, 0, 1));
  EXPECT_TRUE(IsPlainPictureSet(*st, 1, 1, 2));
  EXPECT_TRUE(IsPlainPictureSet(*st, 1, 1, 2, 1));  // pictures beyond k are ignored
  EXPECT_FALSE(IsPlainPictureSet(*st, 1, 2, 2));
  EXPECT_FALSE(IsPlainPictureSet(*st, 2, 1, 2, 1));
  EXPECT_FALSE(IsPlainPictureSet(*st, 1, 3, 1));  // either registered scatter, as p or co-picture
  EXPECT_FALSE(IsPlainPictureSet(*st, 1, 1, 4));
  EXPECT_FALSE(IsPlainPictureSet(*st, 5, 1, 2));  // no such number of co-pictures
  st->substMark[2] = 2;
  EXPECT_FALSE(IsPlainPictureSet(*st, 1, 1, 2));
  EXPECT_TRUE(IsPlainPictureSet(*st, 0, 1));
}

// Both ends move one reel on and are held at the line's edge. Backwards the range runs from the
// higher reel to the lower, so 4..2 becomes 3..1.
TEST(NextGroupRange, OneReelBeyondInTheLayoutsDirectionWithinTheLine) {
  ExactCalcState st;
  int first = 0, last = 0;
  st.layoutDirection = 1;
  NextGroupRange(st, 2, 4, first, last);
  EXPECT_EQ(first, 3);
  EXPECT_EQ(last, 5);
  NextGroupRange(st, 5, 5, first, last);
  EXPECT_EQ(first, 5);
  EXPECT_EQ(last, 5);
  st.layoutDirection = -1;
  NextGroupRange(st, 4, 2, first, last);
  EXPECT_EQ(first, 3);
  EXPECT_EQ(last, 1);
  NextGroupRange(st, 1, 1, first, last);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(last, 1);
}

// A one-of-a-kind prize counts on reel 1 for left to right, on reel 5 for right to left and on
// each reel for any position. The last three arguments are pictures to leave out, 0 for none:
// without picture 3, reel 1 falls from 7 stops to 3.
TEST(CountSinglePrizeStops, ByPayRuleAndReel) {
  const TestDesign d = DesignSketch(5)
                           .Pays(1, "LR", {0, 0, 0, 1, 1}).Stops(1, 1)
                           .Pays(2, "LR RL", {0, 0, 0, 2, 2}).Stops(2, 2)
                           .Pays(3, "AP", {0, 0, 0, 3, 3}).Stops(3, 4)
                           .Pays(4, "AP", {0, 0, 0, 3, 0}).Stops(4, 3)  // no single prize
                           .Pays(5, "SC AP", {0, 0, 9, 3, 1}).Stops(5, 2)  // a scatter never pays on the line
                           .Build();
  auto st = StateOf(d);
  EXPECT_EQ(CountSinglePrizeStops(*st, 1, 0, 0, 0), 1 + 2 + 4);
  for (int r = 2; r <= 4; ++r) EXPECT_EQ(CountSinglePrizeStops(*st, r, 0, 0, 0), 4) << "reel " << r;
  EXPECT_EQ(CountSinglePrizeStops(*st, 5, 0, 0, 0), 2 + 4);
  EXPECT_EQ(CountSinglePrizeStops(*st, 1, 3, 0, 0), 1 + 2);
  EXPECT_EQ(CountSinglePrizeStops(*st, 5, 2, 3, 1), 0);
  EXPECT_EQ(st->singlePrizeStops, (PerReel{0, 7, 4, 4, 4, 6, 0}));
}

// Prizes for two to five of a kind alone leave the table at zero.
TEST(CountSinglePrizeStops, NoSinglePrizeNoStops) {
  const TestDesign d = DesignSketch(2).Pays(1, "AP", {5, 4, 3, 2, 0}).Stops(1, 3).Pays(2, "LR", {5, 4, 3, 2, 0}).Build();
  auto st = StateOf(d);
  EXPECT_EQ(st->singlePrizeStops, (PerReel{}));
}
