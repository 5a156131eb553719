// Editing the stop-count grid: limits, Ordered neighbours, a picture kept on
// one reel at least, reel sums and their colours, and the loss of a mark.
#include "reels/CountEditing.h"
#include "reels/ReelConfigStates.h"
#include "reels/ScatterMarking.h"

#include <gtest/gtest.h>

namespace tavlero::reels {
namespace {

// One start column and a run of equal clicks on reel 1. More clicks than the limit allows are
// given on purpose in several rows, to show that the surplus is refused.
struct CountCase {
  const char* name;
  std::vector<int> column;  // every reel
  bool ordered;
  int picture;
  bool more;
  int clicks;
  int expected;  // picture's count on reel 1 afterwards
};

class CountLimits : public ::testing::TestWithParam<CountCase> {};

// Repeats a single click and checks where the count ends. With {1, 1, 22} and five clicks up on
// picture 3, the first gives 23 and the other four are refused, so the sum offset is 1 and not 5.
TEST_P(CountLimits, CountStopsWhereTheRulesSay) {
  const CountCase& c = GetParam();
  ReelConfigState state = StateWithColumn(c.column);
  const int sumBefore = ReelSum(state, 1);
  for (int i = 0; i < c.clicks; ++i) ClickCount(state, c.picture, 1, c.more, c.ordered);
  EXPECT_EQ(state.count(c.picture, 1), c.expected);
  // The offset follows every accepted stop, refused clicks add nothing.
  EXPECT_EQ(state.reelSumOffset[0], ReelSum(state, 1) - sumBefore);
}

// Columns need not add up to 24, as {2, 5, 5} shows, because limits apply to a single count.
// Ordered holds a count between its neighbours: picture 1 rises from 2 to 5 in three clicks and
// the remaining seven do nothing. Without Ordered, the middle picture goes past its neighbour to
// 8.
INSTANTIATE_TEST_SUITE_P(
    Table, CountLimits,
    ::testing::Values(
        CountCase{"full_count_with_next_picture_stays", {24, 0, 0}, false, 1, true, 1, 24},
        CountCase{"zero_count_cannot_go_lower", {0, 12, 12}, false, 1, false, 1, 0},
        CountCase{"last_picture_of_three_stops_at_23", {1, 1, 22}, false, 3, true, 5, 23},
        CountCase{"last_of_thirteen_stops_at_23", {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 12}, false, 13, true, 20, 23},
        CountCase{"picture_14_reaches_24", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 20}, false, 14, true, 10, 24},
        CountCase{"ordered_middle_cannot_pass_next", {2, 5, 5}, true, 2, true, 1, 5},
        CountCase{"ordered_middle_cannot_drop_below_previous", {2, 2, 5}, true, 2, false, 1, 2},
        CountCase{"ordered_first_rises_to_next", {2, 5, 5}, true, 1, true, 10, 5},
        CountCase{"ordered_last_cannot_drop_below_previous", {2, 5, 5}, true, 3, false, 1, 5},
        CountCase{"ordered_last_rises_to_23", {2, 5, 5}, true, 3, true, 30, 23},
        CountCase{"unordered_middle_passes_next", {2, 5, 5}, false, 2, true, 3, 8}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CountEditing, PictureOnOneReelOnlyCannotLeaveIt) {
  ReelConfigState state = StateWithColumn({12, 12, 0});
  // Puts picture 3 on reel 2 alone. The grid and the presence count are set together because
  // writing to the grid directly does not update the other. The grid counts pictures from 1,
  // reelsWithPicture from 0.
  state.grid[3][2] = 1;
  state.reelsWithPicture[2] = 1;
  EXPECT_FALSE(ClickCount(state, 3, 2, false, false));
  EXPECT_EQ(state.count(3, 2), 1);
  EXPECT_EQ(state.reelsWithPicture[2], 1);
}

// Picture 1 starts with one stop on each of the five reels. Losing its only stop on reel 4 takes
// the presence count from 5 to 4, and the click back restores it.
TEST(CountEditing, PresenceCountFollowsAPictureOffAndBackOntoAReel) {
  ReelConfigState state = StateWithColumn({1, 11, 12});
  ASSERT_TRUE(ClickCount(state, 1, 4, false, false));
  EXPECT_EQ(state.count(1, 4), 0);
  EXPECT_EQ(state.reelsWithPicture[0], 4);
  ASSERT_TRUE(ClickCount(state, 1, 4, true, false));
  EXPECT_EQ(state.reelsWithPicture[0], 5);
}

// Each reel has two buttons, five places apart: reel 2 has 1 and 6, reel 4 has 3 and 8. Colours
// follow the reel's own sum, but tooltips and Generate depend on all reels together.
TEST(CountEditing, ReelSumColoursBothButtonsAndGenerateWaitsForEveryReel) {
  ReelConfigState state = StateWithColumn({8, 8, 8});
  ClickCount(state, 1, 2, true, false);  // reel 2 at 25
  EXPECT_EQ(state.regen[1].colour, kReelSumHighColour);
  EXPECT_EQ(state.regen[6].colour, kReelSumHighColour);
  EXPECT_FALSE(state.generateEnabled);
  EXPECT_EQ(state.regen[1].tooltip, kReelSumTooltip);
  EXPECT_EQ(state.regen[6].tooltip, kReelSumTooltip);

  ClickCount(state, 2, 4, false, false);  // reel 4 at 23
  EXPECT_EQ(state.regen[3].colour, kReelSumLowColour);
  EXPECT_EQ(state.regen[8].colour, kReelSumLowColour);
  EXPECT_EQ(state.regen[3].tooltip, kReelSumTooltip);

  // Reel 2 loses its colour, yet its button keeps the tooltip because reel 4 is still at 23.
  ClickCount(state, 1, 2, false, false);  // reel 2 back to 24, reel 4 still off
  EXPECT_EQ(state.regen[1].colour, kButtonFaceColour);
  EXPECT_FALSE(state.generateEnabled);
  EXPECT_EQ(state.regen[1].tooltip, kReelSumTooltip);

  ClickCount(state, 2, 4, true, false);  // every reel at 24
  EXPECT_TRUE(state.generateEnabled);
  EXPECT_TRUE(state.regen[3].tooltip.isEmpty());
  EXPECT_EQ(state.regen[3].colour, kButtonFaceColour);
}

TEST(CountEditing, ARefusedClickChangesNothing) {
  ReelConfigState state = StateWithColumn({24, 0, 0});
  // An offset of 3 that matches no edit, so a refused click that reset or recomputed it would
  // show.
  state.reelSumOffset[0] = 3;
  const ReelConfigState before = state;
  EXPECT_FALSE(ClickCount(state, 1, 1, true, false));
  EXPECT_EQ(state.grid, before.grid);
  EXPECT_EQ(state.reelSumOffset, before.reelSumOffset);
  EXPECT_EQ(state.regen[0].colour, before.regen[0].colour);
}

// Three pictures are in use, so picture 4 is refused although the grid has room for it.
TEST(CountEditing, PicturesAboveTheCountInUseAreNotEdited) {
  ReelConfigState state = StateWithColumn({8, 8, 8});
  EXPECT_FALSE(ClickCount(state, 4, 1, true, false));
  EXPECT_EQ(state.count(4, 1), 0);
}

TEST(CountEditing, ChangingAMarkedPictureUnmarksItAndTheLastMarkFreesTheReelButtons) {
  ReelConfigState state = StateWithColumn({2, 10, 12});
  // Marking picture 1 disables the reel buttons, which the two ASSERTs confirm before the edit is
  // tried.
  ClickScatterSlot(state, 1, GameDefinition{});
  ASSERT_TRUE(state.scatterMarks[0]);
  ASSERT_FALSE(state.regen[0].enabled);
  // A change on reel 3 alone is enough to drop the mark for the whole picture, and with it the
  // stop count of 2 that the mark had recorded.
  ClickCount(state, 1, 3, true, false);
  EXPECT_FALSE(state.scatterMarks[0]);
  EXPECT_EQ(state.scatterStopsOfPicture[1], 0);
  EXPECT_FALSE(state.scatterLabels[0].visible);
  for (int k = 0; k < kReels; ++k) EXPECT_TRUE(state.regen[k].enabled) << k;
}

}  // namespace
}  // namespace tavlero::reels
