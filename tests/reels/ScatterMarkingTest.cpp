// Marking scatter pictures in the reel configuration: the four refusals in
// their order, the accepted mark, and the labels of earlier clicks.
#include "reels/ReelConfigStates.h"
#include "reels/ScatterMarking.h"

#include <gtest/gtest.h>

namespace tavlero::reels {
namespace {

// One click on picture 4's slot and the caption it must bring up; the caption also tells whether a
// mark is expected.
struct MarkCase {
  const char* name;
  std::vector<int> counts;  // the clicked picture 4's five counts
  bool substitutes;         // picture 4 substitutes for picture 1
  QString verdict;          // refusal, or "Scatter"
};

class MarkRules : public ::testing::TestWithParam<MarkCase> {};

TEST_P(MarkRules, VerdictStandsBesideTheSlot) {
  const MarkCase& c = GetParam();
  ReelConfigState state = StateWithColumn({6, 6, 6, 6});
  // Overwrites picture 4 alone, so the reels need not add up to 24: with four stops they hold 22,
  // and the mark is still accepted. Marking does not look at the reel sum.
  SetCounts(state, 4, {c.counts[0], c.counts[1], c.counts[2], c.counts[3], c.counts[4]});
  GameDefinition def;
  if (c.substitutes) def.substitutesFor[4][1] = kTrue;
  ClickScatterSlot(state, 4, def);
  EXPECT_TRUE(state.scatterLabels[3].visible);
  EXPECT_EQ(state.scatterLabels[3].caption, c.verdict);
  // Labels and marks are indexed from 0, the scatter stops by picture number, so picture 4 is
  // entry 3 in the first two and entry 4 in the last.
  const bool marked = c.verdict == kScatterCaption;
  EXPECT_EQ(state.scatterMarks[3], marked);
  // A marked picture has the same count on every reel, so the count of reel 1 speaks for all; a
  // refusal must leave 0.
  EXPECT_EQ(state.scatterStopsOfPicture[4], marked ? c.counts[0] : 0);
  EXPECT_EQ(state.regen[0].enabled, !marked);
}

// The rows also fix which refusal wins. A zero on one reel breaks the stop pattern too, but is
// reported as missing from a reel; with a substitution on top, the substitution is reported. In
// the uneven row 1 and 2 are both allowed counts, but they must be equal on every reel.
INSTANTIATE_TEST_SUITE_P(
    Table, MarkRules,
    ::testing::Values(MarkCase{"four_on_every_reel", {4, 4, 4, 4, 4}, false, kScatterCaption},
                      MarkCase{"one_on_every_reel", {1, 1, 1, 1, 1}, false, kScatterCaption},
                      MarkCase{"missing_from_a_reel", {1, 1, 0, 1, 1}, false, kScatterNotOnEveryReel},
                      MarkCase{"three_on_every_reel", {3, 3, 3, 3, 3}, false, kScatterPattern},
                      MarkCase{"uneven_counts", {1, 2, 1, 1, 1}, false, kScatterPattern},
                      MarkCase{"substitution_before_every_reel", {1, 1, 0, 1, 1}, true, kScatterInSubstitution}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ScatterMarking, SubstitutedPictureIsRefusedToo) {
  ReelConfigState state = StateWithColumn({2, 2, 20});
  GameDefinition def;
  // Here the clicked picture 2 is the one being replaced, by picture 3. Its two stops on every
  // reel would otherwise earn the mark.
  def.substitutesFor[3][2] = kTrue;
  ClickScatterSlot(state, 2, def);
  EXPECT_EQ(state.scatterLabels[1].caption, kScatterInSubstitution);
}

TEST(ScatterMarking, AThirdScatterWaitsUntilOneMarkIsTakenAway) {
  // Pictures 1 to 3 all have an allowed count, so the limit of two marks is the one reason left to
  // refuse picture 3.
  ReelConfigState state = StateWithColumn({2, 2, 2, 18});
  const GameDefinition def;
  ClickScatterSlot(state, 1, def);
  ClickScatterSlot(state, 2, def);
  ClickScatterSlot(state, 3, def);
  EXPECT_EQ(state.scatterLabels[2].caption, kTooManyScatters);
  EXPECT_FALSE(state.scatterMarks[2]);
  ClickScatterSlot(state, 1, def);  // a marked slot: the mark goes
  EXPECT_FALSE(state.scatterMarks[0]);
  EXPECT_FALSE(state.scatterLabels[0].visible);
  EXPECT_FALSE(state.scatterLabels[2].visible) << "the refusal goes at the next slot click";
  // Picture 2 is still marked, so this click takes the second place, which picture 1 gave up.
  ClickScatterSlot(state, 3, def);
  EXPECT_TRUE(state.scatterMarks[2]);
  EXPECT_EQ(state.scatterLabels[2].caption, kScatterCaption);
}

TEST(ScatterMarking, NextClickHidesARefusalButNotAMark) {
  // Two stops can be marked, while 3 and 19 are not allowed counts, which gives one mark followed
  // by two refusals.
  ReelConfigState state = StateWithColumn({2, 3, 19});
  const GameDefinition def;
  ClickScatterSlot(state, 1, def);  // marked
  ClickScatterSlot(state, 2, def);  // refused
  ASSERT_TRUE(state.scatterLabels[1].visible);
  ClickScatterSlot(state, 3, def);  // refused as well
  EXPECT_TRUE(state.scatterLabels[0].visible);
  EXPECT_FALSE(state.scatterLabels[1].visible);
  EXPECT_TRUE(state.scatterLabels[2].visible);
}

TEST(ScatterMarking, LastMarkRemovedFreesBothHalvesOfReelButtonsWithEightPictures) {
  // Eight pictures are needed because with fewer the right-hand buttons would stay off whatever
  // the marks say.
  ReelConfigState state = StateWithColumn({4, 2, 2, 2, 2, 4, 4, 4});
  const GameDefinition def;
  ClickScatterSlot(state, 1, def);
  for (const RegenButtonState& b : state.regen) EXPECT_FALSE(b.enabled);
  ClickScatterSlot(state, 1, def);
  for (const RegenButtonState& b : state.regen) EXPECT_TRUE(b.enabled);
}

}  // namespace
}  // namespace tavlero::reels
