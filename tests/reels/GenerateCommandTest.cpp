// The Generate command: what it does to the prize table, substitutions and
// features, the change count, the strips it hands over, and a failure the
// user gives up on, which leaves the definition as it was.
#include "platform/MessageService.h"
#include "platform/RandomSource.h"
#include "reels/CountEditing.h"
#include "reels/GenerateCommand.h"
#include "reels/ReelConfigDesigns.h"
#include "reels/ReelConfigLoad.h"
#include "reels/ScatterMarking.h"
#include "reels/ScriptedDraws.h"

#include <gtest/gtest.h>

namespace tavlero::reels {
namespace {

// Tallies every strip by picture and compares it with the definition's own counts. The ASSERTs
// check the range before p is used as an index. They end only this helper, so the calling test
// carries on after a failure.
void ExpectStripsHoldCounts(const GameDefinition& def) {
  for (int r = 1; r <= kReels; ++r) {
    std::array<int, kMaxPictures + 1> seen{};
    for (int s = 1; s <= kStops; ++s) {
      const int p = def.reelStrips[r - 1][s];
      ASSERT_GE(p, 1);
      ASSERT_LE(p, def.pictureCount);
      ++seen[p];
    }
    for (int p = 1; p <= def.pictureCount; ++p) EXPECT_EQ(seen[p], def.reelPictureCounts[r][p]) << r << "/" << p;
  }
}

// Generate runs here without any edit. The values set first are all different from what Generate
// should leave, so each later check shows a real reset. The change count has to stay at 11 because
// no cell differs.
TEST(GenerateCommand, UnchangedCountsStillMakeNewStripsAndClearSubstitutionsAndFeatures) {
  GameDefinition def = DesignWithColumn({6, 8, 10});
  def.substitutesFor[1][2] = kTrue;
  // Set to false because the cleared state of this table is true, the opposite of substitutesFor.
  def.substituteReels[1][3] = kFalse;
  def.featurePictures = {1, 0, 2, 0};
  def.freeGamesParams[0][3] = 7;
  def.freeSpinsParams[1][4] = 9;
  def.featureSlotBClaimed = {kTrue, kTrue};
  def.gameSettings[slot::reelChangeCount] = 11;
  ReelConfigState state = LoadReelConfigState(def, true);
  const auto prizesBefore = def.prizeTable;
  RandomSource random;
  SharedRandomDraws draws(random);

  ScopedScriptedMessages boxes;
  ASSERT_EQ(RunGenerateCommand(state, draws, random, def), GenerateOutcome::generated);
  EXPECT_TRUE(boxes.shown.empty());
  EXPECT_EQ(def.gameSettings[slot::reelChangeCount], 11);
  EXPECT_EQ(def.substitutesFor[1][2], kFalse);
  EXPECT_EQ(def.substituteReels[1][3], kTrue);
  EXPECT_EQ(def.featurePictures, (std::array<int, 4>{}));
  EXPECT_EQ(def.freeGamesParams[0][3], 0);
  EXPECT_EQ(def.freeSpinsParams[1][4], 0);
  EXPECT_EQ(def.featureSlotBClaimed[0], kFalse);
  EXPECT_EQ(def.prizeTable, prizesBefore) << "pictures on every reel keep their rules and prizes";
  ExpectStripsHoldCounts(def);

  // The replay source has made no draws, so equal next numbers show that the sequence after
  // Generate does not depend on how many draws the strips used.
  RandomSource replay;
  replay.restart();
  replay.reseed(4242);
  EXPECT_EQ(random.next(), replay.next()) << "play goes on with the game's own sequence";
}

// The flow state at the time of Generate and the change count expected afterwards.
struct ChangeCase {
  const char* name;
  int flowState;
  int expectedAdded;
};

class ChangeCount : public ::testing::TestWithParam<ChangeCase> {};

// Four cells change in each case. They are counted in state 3 and ignored in states 5 and 6,
// although the new counts and strips are written in all three.
TEST_P(ChangeCount, ChangedCellsAreCountedOnlyWhileNoNewGameIsBuilt) {
  GameDefinition def = DesignWithColumn({6, 8, 10});
  def.gameSettings[slot::screenFlowState] = GetParam().flowState;
  ReelConfigState state = LoadReelConfigState(def, true);
  // Reel 1: picture 1 up, picture 3 down; reel 4: picture 2 up, picture 3 down.
  ClickCount(state, 1, 1, true, false);
  // Each rise is paired with a fall, so reel 1 becomes 7, 8, 9 and reel 4 becomes 6, 9, 9. Both
  // still add up to 24, without which Generate would be disabled.
  ClickCount(state, 3, 1, false, false);
  ClickCount(state, 2, 4, true, false);
  ClickCount(state, 3, 4, false, false);
  ASSERT_TRUE(state.generateEnabled);
  RandomSource random;
  SharedRandomDraws draws(random);
  ScopedScriptedMessages boxes;
  ASSERT_EQ(RunGenerateCommand(state, draws, random, def), GenerateOutcome::generated);
  EXPECT_EQ(def.gameSettings[slot::reelChangeCount], GetParam().expectedAdded);
  EXPECT_EQ(def.reelPictureCounts[1][1], 7);
  EXPECT_EQ(def.reelPictureCounts[4][3], 9);
  ExpectStripsHoldCounts(def);
}

INSTANTIATE_TEST_SUITE_P(Table, ChangeCount,
                         ::testing::Values(ChangeCase{"editing_the_current_game", 3, 4},
                                           ChangeCase{"new_pictures_saved", 5, 0},
                                           ChangeCase{"editing_a_new_game", 6, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// The scatter's stops on each reel and the prizes suggested for that number.
struct ScatterPrizeCase {
  int stops;
  std::array<int, 4> prizes;  // two, three, four, five of a kind
};

class NewScatterPrizes : public ::testing::TestWithParam<ScatterPrizeCase> {};

TEST_P(NewScatterPrizes, NewlyMarkedScatterGetsItsFlagsAndSuggestedPrizes) {
  const int c = GetParam().stops;
  // The third count makes up for the first, so the column adds up to 24 for each case: 4 stops
  // give {4, 10, 10}.
  GameDefinition def = DesignWithColumn({c, 10, 14 - c});
  ReelConfigState state = LoadReelConfigState(def, true);
  ClickScatterSlot(state, 1, def);
  ASSERT_TRUE(state.scatterMarks[0]);
  RandomSource random;
  SharedRandomDraws draws(random);
  ScopedScriptedMessages boxes;
  ASSERT_EQ(RunGenerateCommand(state, draws, random, def), GenerateOutcome::generated);
  const auto& row = def.prizeTable[1];
  EXPECT_EQ(row[paysLeftToRightColumn], 1);
  EXPECT_EQ(row[scatterColumn], 1);
  // The three other ways of paying are added together, so one check covers them all.
  EXPECT_EQ(row[paysRightToLeftColumn] + row[paysMiddleThreesColumn] + row[paysAnyPositionColumn], 0);
  EXPECT_EQ(row[oneOfAKindColumn], 0);
  const auto& p = GetParam().prizes;
  EXPECT_EQ(row[twoOfAKindColumn], p[0]);
  EXPECT_EQ(row[threeOfAKindColumn], p[1]);
  EXPECT_EQ(row[fourOfAKindColumn], p[2]);
  EXPECT_EQ(row[fiveOfAKindColumn], p[3]);
  EXPECT_EQ(def.substituteReels[1][0], kTrue);
  EXPECT_EQ(def.scatterCount, 1);
  ExpectStripsHoldCounts(def);
}

// The fewer stops a scatter has, the higher its prizes: five of a kind gives 448 with one stop, 48
// with two and 4 with four.
INSTANTIATE_TEST_SUITE_P(Table, NewScatterPrizes,
                         ::testing::Values(ScatterPrizeCase{1, {1, 8, 64, 448}}, ScatterPrizeCase{2, {1, 4, 16, 48}},
                                           ScatterPrizeCase{4, {1, 2, 4, 4}}),
                         [](const auto& info) { return "stops_" + std::to_string(info.param.stops); });

TEST(GenerateCommand, UnmarkedScatterBecomesAPlainPictureWithDefaultPrizes) {
  GameDefinition def = DesignWithColumn({2, 10, 12});
  // A reference into the definition, so the checks after the run read what Generate wrote there.
  auto& row = def.prizeTable[1];
  row = {};
  row[paysLeftToRightColumn] = 1;
  row[scatterColumn] = 1;
  row[twoOfAKindColumn] = 1;
  row[threeOfAKindColumn] = 4;
  row[fourOfAKindColumn] = 16;
  row[fiveOfAKindColumn] = 48;
  def.substituteReels[1][0] = kTrue;
  // Loading has to recognise the mark from the scatter column. Only then does the click below
  // remove a mark instead of setting one.
  ReelConfigState state = LoadReelConfigState(def, true);
  ASSERT_EQ(state.scatterStopsOfPicture[1], 2);
  ClickScatterSlot(state, 1, def);  // the mark goes
  RandomSource random;
  SharedRandomDraws draws(random);
  ScopedScriptedMessages boxes;
  ASSERT_EQ(RunGenerateCommand(state, draws, random, def), GenerateOutcome::generated);
  EXPECT_EQ(row[scatterColumn], 0);
  EXPECT_EQ(row[paysLeftToRightColumn], 1);
  EXPECT_EQ(def.substituteReels[1][0], kFalse);
  // Default prizes come from the next picture that pays in the column.
  EXPECT_EQ(row[fiveOfAKindColumn], def.prizeTable[2][fiveOfAKindColumn]);
  // Picture 2 has no scatter flag set here, so its prizes serve as the pattern for picture 1.
  EXPECT_EQ(row[fourOfAKindColumn], def.prizeTable[2][fourOfAKindColumn]);
  EXPECT_EQ(def.scatterCount, 0);
}

// Picture 2 has 8 stops on every reel, but its row still carries a presence class, an any-position
// flag and no five-of-a-kind prize. Generate has to clear the first two, restore left-to-right pay
// and fill in a prize.
TEST(GenerateCommand, PictureBackOnEveryReelBecomesPlainBeforeItIsClassifiedAgain) {
  GameDefinition def = DesignWithColumn({6, 8, 10});
  def.prizeTable[2][presenceClassColumn] = 13;
  def.prizeTable[2][paysAnyPositionColumn] = 1;
  def.prizeTable[2][fiveOfAKindColumn] = 0;
  ReelConfigState state = LoadReelConfigState(def, true);
  RandomSource random;
  SharedRandomDraws draws(random);
  ScopedScriptedMessages boxes;
  ASSERT_EQ(RunGenerateCommand(state, draws, random, def), GenerateOutcome::generated);
  EXPECT_EQ(def.prizeTable[2][presenceClassColumn], 0);
  EXPECT_EQ(def.prizeTable[2][paysAnyPositionColumn], 0);
  EXPECT_EQ(def.prizeTable[2][paysLeftToRightColumn], 1);
  EXPECT_GT(def.prizeTable[2][fiveOfAKindColumn], 0);
}

TEST(GenerateCommand, GivingUpAfterFailedGenerationsLeavesTheDefinitionAsItWas) {
  GameDefinition def = DesignWithColumn({6, 8, 10});
  def.substitutesFor[1][2] = kTrue;
  def.featurePictures = {1, 0, 0, 0};
  def.freeGamesParams[0][1] = 5;
  ReelConfigState state = LoadReelConfigState(def, true);
  // These edits are held in the state alone. They make the counts waiting to be written differ
  // from the definition's, so a partial write would show in the comparisons below.
  ClickCount(state, 1, 1, true, false);
  ClickCount(state, 3, 1, false, false);
  const GameDefinition before = def;
  RandomSource random;
  // Moves the source on by one draw, so that it can match the fresh replay at the end only if the
  // command has reseeded it.
  random.next();
  // A source stuck at one value never arranges a reel.
  ScriptedDraws stuck(0.99f);
  ScopedScriptedMessages boxes;
  // The answers are used in order: OK after the first failure starts another attempt, and Cancel
  // after the second gives up. That makes exactly two messages.
  boxes.queue(MessageAnswer::Ok);
  boxes.queue(MessageAnswer::Cancel);
  ASSERT_EQ(RunGenerateCommand(state, stuck, random, def), GenerateOutcome::abandoned);
  ASSERT_EQ(boxes.shown.size(), 2u) << "OK tried the strips once more";
  EXPECT_EQ(boxes.shown[0].text, kGenerationFailed);
  EXPECT_EQ(boxes.shown[0].buttons, MessageButtons::OkCancel);
  EXPECT_EQ(def.prizeTable, before.prizeTable);
  EXPECT_EQ(def.substitutesFor, before.substitutesFor);
  EXPECT_EQ(def.featurePictures, before.featurePictures);
  EXPECT_EQ(def.freeGamesParams, before.freeGamesParams);
  EXPECT_EQ(def.reelStrips, before.reelStrips);
  EXPECT_EQ(def.reelPictureCounts, before.reelPictureCounts);
  EXPECT_EQ(def.gameSettings, before.gameSettings);
  EXPECT_FALSE(state.cancelEnabled);
  RandomSource replay;
  // Giving up has to reseed the play source just as success does, even though the strips drew from
  // the scripted source here.
  replay.reseed(4242);
  EXPECT_EQ(random.next(), replay.next()) << "the play sequence restarts as after a success";
}

}  // namespace
}  // namespace tavlero::reels
