// The reel buttons and "&Regenerate All", and what the window shows of a
// stored design when it opens.
#include "reels/CountEditing.h"
#include "reels/RegenCommands.h"
#include "reels/ReelConfigDesigns.h"
#include "reels/ReelConfigLoad.h"
#include "reels/ReelConfigStates.h"
#include "reels/ScatterMarking.h"

#include <gtest/gtest.h>

namespace tavlero::reels {
namespace {

// Turns a list that starts with picture 1 into a column indexed by picture number; entry 0 and
// pictures beyond the list stay 0.
CountColumn Column(const std::vector<int>& counts) {
  CountColumn column{};
  for (std::size_t i = 0; i < counts.size(); ++i) column[i + 1] = counts[i];
  return column;
}

TEST(RegenCommands, RightHandButtonWorksOnTheSameReelAndClearsBothTooltips) {
  ReelConfigState state = StateWithColumn({8, 8, 8});
  // Moves picture 3's eight stops on reel 3 to picture 2, which keeps the reel at 24. Writing to
  // the grid directly leaves the presence count alone, so it is lowered to 4 by hand.
  state.grid[3][3] = 0;
  state.grid[2][3] = 16;
  state.reelsWithPicture[2] = 4;
  ClickCount(state, 1, 3, true, false);  // reel 3 at 25: tooltips on buttons 2 and 7
  ASSERT_EQ(state.regen[7].tooltip, kReelSumTooltip);
  // Button 7 is the right-hand button of reel 3 (7 - 5 = 2, counted from 0). The new column adds
  // up to 24, so the reel is no longer off.
  RegenerateReel(state, 7, Column({5, 9, 10}));
  for (int p = 1; p <= 3; ++p) EXPECT_EQ(state.count(p, 3), (std::vector<int>{5, 9, 10})[p - 1]);
  EXPECT_EQ(state.reelSumOffset[2], 0);
  EXPECT_TRUE(state.regen[2].tooltip.isEmpty());
  EXPECT_TRUE(state.regen[7].tooltip.isEmpty());
  EXPECT_EQ(state.regen[2].colour, kButtonFaceColour);
  EXPECT_EQ(state.regen[7].colour, kButtonFaceColour);
  EXPECT_EQ(state.reelsWithPicture[2], 5) << "picture 3 came back onto reel 3";
  EXPECT_TRUE(state.generateEnabled);
}

TEST(RegenCommands, RegenOnOneReelKeepsGenerateOffWhileAnotherIsOff) {
  ReelConfigState state = StateWithColumn({8, 8, 8});
  // Both clicks add a stop, so reels 1 and 2 stand at 25. Regenerating reel 1 mends that one
  // alone, and reel 2 keeps its colour and holds generating back.
  ClickCount(state, 1, 1, true, false);
  ClickCount(state, 2, 2, true, false);
  RegenerateReel(state, 0, Column({8, 8, 8}));
  EXPECT_FALSE(state.generateEnabled);
  EXPECT_EQ(state.regen[1].colour, kReelSumHighColour);
}

// The right-hand buttons come into use with eight pictures, so seven and eight are the two sides
// of that limit.
struct AllCase {
  int pictures;
  bool rightHalfEnabled;
};
class RegenerateAllHalves : public ::testing::TestWithParam<AllCase> {};

TEST_P(RegenerateAllHalves, EveryReelShowsTheColumnAndEveryMarkGoes) {
  const int n = GetParam().pictures;
  // Pictures 1 and 2 get two stops and one, both allowed for a scatter, and the last picture takes
  // the rest: with seven pictures 2 + 5 + 17 = 24.
  std::vector<int> counts(n, 1);
  counts[0] = 2;
  counts[n - 1] = 24 - (n - 1) - 1;
  ReelConfigState state = StateWithColumn(counts);
  ClickScatterSlot(state, 1, GameDefinition{});
  ClickScatterSlot(state, 2, GameDefinition{});
  // Turned off by hand, so that a button found enabled later was enabled by RegenerateAll.
  for (RegenButtonState& b : state.regen) b.enabled = false;
  std::vector<int> drawn(n, 1);
  // The column differs from the starting one in its first and last picture, so an unchanged grid
  // would fail: 6 + 18 = 24 with seven pictures.
  drawn[n - 1] = 24 - (n - 1);
  RegenerateAll(state, Column(drawn));
  for (int r = 1; r <= kReels; ++r)
    for (int p = 1; p <= n; ++p) EXPECT_EQ(state.count(p, r), drawn[p - 1]);
  for (int p = 1; p <= n; ++p) {
    EXPECT_FALSE(state.scatterMarks[p - 1]);
    EXPECT_EQ(state.scatterStopsOfPicture[p], 0);
    EXPECT_FALSE(state.scatterLabels[p - 1].visible) << "no empty label is left standing";
    EXPECT_EQ(state.reelsWithPicture[p - 1], kReels);
  }
  for (int k = 0; k < kReels; ++k) EXPECT_TRUE(state.regen[k].enabled);
  for (int k = kReels; k < kRegenButtons; ++k) EXPECT_EQ(state.regen[k].enabled, GetParam().rightHalfEnabled);
  EXPECT_TRUE(state.generateEnabled);
}

INSTANTIATE_TEST_SUITE_P(Table, RegenerateAllHalves,
                         ::testing::Values(AllCase{7, false}, AllCase{8, true}),
                         [](const auto& info) { return std::to_string(info.param.pictures) + "_pictures"; });

TEST(ReelConfigLoad, StoredScatterShowsItsLabelAndDisablesEveryReelButton) {
  GameDefinition def = DesignWithColumn({2, 10, 12});
  def.prizeTable[1][scatterColumn] = 1;
  def.substituteReels[1][0] = kTrue;
  // The definition is indexed by reel and then picture, the window state by picture and then reel.
  // Reel 3 loses picture 2 and still adds up to 2 + 22 = 24, so picture 2 is left on four reels.
  def.reelPictureCounts[3][2] = 0;
  def.reelPictureCounts[3][3] = 22;
  const ReelConfigState state = LoadReelConfigState(def, true);
  EXPECT_TRUE(state.scatterLabels[0].visible);
  EXPECT_EQ(state.scatterLabels[0].caption, kScatterCaption);
  EXPECT_FALSE(state.scatterLabels[1].visible);
  for (const RegenButtonState& b : state.regen) EXPECT_FALSE(b.enabled);
  EXPECT_EQ(state.scatterStopsOfPicture[1], 2);
  EXPECT_TRUE(state.scatterMarks[0]);
  EXPECT_EQ(state.reelsWithPicture[1], 4);
  EXPECT_EQ(state.count(3, 3), 22);
  EXPECT_TRUE(state.cancelEnabled);
}

}  // namespace
}  // namespace tavlero::reels
