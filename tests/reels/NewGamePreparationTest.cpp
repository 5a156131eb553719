// Preparing a new game's definition when new reel pictures were saved.
#include "platform/MessageService.h"
#include "platform/RandomSource.h"
#include "reels/NewGamePreparation.h"
#include "reels/QuotesRelocation.h"
#include "reels/ReelConfigDesigns.h"
#include "reels/ReelConfigLoad.h"
#include "reels/ReelConfigStates.h"
#include "reels/ScriptedDraws.h"
#include "reels/ReelsTestApplication.h"
#include "support/ScopedEnvironment.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace tavlero::reels {
namespace {

// The name field becomes the test's suffix, so it must be unique and hold letters, digits and
// underscores, as GoogleTest requires.
struct NameCase {
  const char* name;
  QString directory;
  QString expected;
};
class ProfileNames : public ::testing::TestWithParam<NameCase> {};

// The last part of the path is taken, stripped of control characters and cut to twelve:
// ABCDEFGHIJKLMNOP has sixteen letters and ends at L. A path that leaves nothing, such as the root
// or one made up of control characters, falls back to Profile, so the titles built from the name
// are not left without one.
TEST_P(ProfileNames, NameIsTheDirectorysOwnFirstTwelveShowableCharacters) {
  EXPECT_EQ(ProfileNameFromDirectory(GetParam().directory), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ProfileNames,
    ::testing::Values(NameCase{"long_name_cut", QStringLiteral("/home/u/ABCDEFGHIJKLMNOP/"), QStringLiteral("ABCDEFGHIJKL")},
                      NameCase{"short_name", QStringLiteral("/home/u/Fruit/"), QStringLiteral("Fruit")},
                      NameCase{"no_separator_at_end", QStringLiteral("Fruit"), QStringLiteral("Fruit")},
                      NameCase{"root_directory", QStringLiteral("/"), QStringLiteral("Profile")},
                      NameCase{"control_characters_dropped", QStringLiteral("/p/Re\tels\n/"), QStringLiteral("Reels")},
                      NameCase{"nothing_showable", QStringLiteral("/p/\x01\x02/"), QStringLiteral("Profile")}),
    [](const auto& info) { return std::string(info.param.name); });

struct CashCase {
  int packed;
  int expected;
};
class StartCash : public ::testing::TestWithParam<CashCase> {};

// 250500 gives 500 and 25050 gives 50. A remainder of 0, from 0 or 1000, gives the generic start
// cash instead, so a game does not begin with nothing. The sign is dropped: -75 gives 75.
TEST_P(StartCash, LastThreeDigitsOfThePackedCash) {
  EXPECT_EQ(StartCashFromPacked(GetParam().packed), GetParam().expected);
}

// Cases are named by index because a packed value can be negative, and a minus sign is not allowed
// in a test name.
INSTANTIATE_TEST_SUITE_P(Table, StartCash,
                         ::testing::Values(CashCase{250500, 500}, CashCase{25050, 50}, CashCase{250, 250},
                                           CashCase{0, kGenericStartCash}, CashCase{1000, kGenericStartCash},
                                           CashCase{-75, 75}),
                         [](const auto& info) { return "packed_" + std::to_string(info.index); });

class NewGame : public ::testing::Test {
 protected:
  // Fills the shared game, play and store state with leftovers of an old game, mostly values that
  // preparation must change, so that an untouched field fails the checks.
  void SetUp() override {
    testApplication();
    ASSERT_TRUE(home.isValid());
    // Both variables name directories below the temporary one that are not created here, so no
    // installed quotes database is found.
    environment.set("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toUtf8());
    environment.set("TAVLERO_SHARE_DIR", home.filePath(QStringLiteral("share")).toUtf8());
    QDir(home.path()).mkpath(QStringLiteral("Fruit Machine Profile"));
    storeState().dataDirPrefix = home.filePath(QStringLiteral("Fruit Machine Profile")) + QLatin1Char('/');
    storeState().previousDataDir.clear();
    // The copy must be taken before the next line overwrites the shared definition, because
    // TearDown puts it back for later tests.
    saved = game();
    game() = DesignWithColumn({4, 4, 4, 4, 4, 4});
    // The column above holds six pictures of four stops, 24 in all. Lowering the count to five
    // leaves picture 6 outside the new game, and the 9s below give each unused row something to
    // clear.
    game().pictureCount = 5;
    game().auxPictureCount = 5;
    for (int p = 6; p <= kMaxPictures; ++p) game().prizeTable[p][fiveOfAKindColumn] = 9;
    // Picture 2 gets a missing prize and the any-position rule, so one row shows both repairs: a
    // default prize and left-to-right pay.
    game().prizeTable[2][threeOfAKindColumn] = 0;
    game().prizeTable[2][paysAnyPositionColumn] = 1;
    game().gameSettings[slot::newGameProfile] = 2;
    game().gameSettings[slot::screenFlowState] = 5;
    game().gameSettings[slot::midiDevice] = 0;
    play().returnAlteredFlag = 1;
    play().seedChanged = kFalse;
  }
  void TearDown() override { game() = saved; }
  QTemporaryDir home;
  tavlero::test::ScopedEnvironment environment;
  GameDefinition saved;
};

// The state is loaded first and then handed to PrepareNewGame, which changes it together with the
// shared definition. The old seed is read before that call, as it is overwritten there.
TEST_F(NewGame, PreparationClearsTheOldGameAndStartsEveryReelWithOneColumn) {
  ReelConfigState state = LoadReelConfigState(game(), false);
  const int oldSeed = game().gameSettings[slot::randomSeed];
  ScopedScriptedMessages boxes;
  SharedRandomDraws draws(randomSource());
  PrepareNewGame(state, draws);
  const GameDefinition& def = game();

  EXPECT_FALSE(state.cancelEnabled);
  for (int p = 6; p <= kMaxPictures; ++p) EXPECT_EQ(def.prizeTable[p], (std::array<int, kPrizeColumns>{})) << p;
  EXPECT_EQ(def.prizeTable[2][paysAnyPositionColumn], 0);
  EXPECT_EQ(def.prizeTable[2][paysLeftToRightColumn], 1);
  EXPECT_GT(def.prizeTable[2][threeOfAKindColumn], 0) << "a missing prize is given its default";
  for (int r = 1; r <= kReels; ++r) {
    EXPECT_EQ(ReelSum(state, r), 24);
    // Five pictures share 24 stops with at least one each. Comparing with reel 1 checks that a
    // single column was drawn and copied to all reels, not drawn anew for each.
    for (int p = 1; p <= 5; ++p) {
      EXPECT_GE(state.count(p, r), 1);
      EXPECT_EQ(state.count(p, r), state.count(p, 1)) << "every reel starts with the same column";
    }
  }
  for (int p = 1; p <= 5; ++p) {
    EXPECT_EQ(state.reelsWithPicture[p - 1], kReels);
    EXPECT_EQ(state.scatterStopsOfPicture[p], 0);
    EXPECT_FALSE(state.scatterMarks[p - 1]);
  }
  EXPECT_EQ(state.config.counts, ReelConfiguration::Counts{}) << "nothing was loaded to compare changes with";
  EXPECT_NE(def.gameSettings[slot::randomSeed], oldSeed);
  EXPECT_EQ(play().seedChanged, kTrue);
  EXPECT_EQ(play().returnAlteredFlag, 0);
  EXPECT_EQ(def.gameSettings[slot::sameSeedRestarts], -1);
  EXPECT_EQ(def.gameSettings[slot::newSeedRestarts], -1);
  // The saved cash must follow from the packed value as it stands after preparation, so both are
  // read from the same definition.
  EXPECT_EQ(def.gameSettings[slot::savedCash], StartCashFromPacked(def.gameSettings[slot::packedStartCash]));
  EXPECT_GE(def.gameSettings[slot::savedCash], 1);
  // The directory is Fruit Machine Profile. Its first twelve characters, counting the space, are
  // "Fruit Machin", and the endings are added after the cut, so the whole title may be longer than
  // twelve.
  EXPECT_EQ(def.gameStrings[slot::gameTitle], QStringLiteral("Fruit Machin_Game!"));
  EXPECT_EQ(def.gameStrings[slot::playerName], QStringLiteral("Fruit Machin_Player"));
  EXPECT_EQ(def.gameStrings[slot::welcomeMessage], QStringLiteral("Welcome, Fruit Machin_Player!"));
  // No master quotes database anywhere: quotes go off with the message.
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].text, kQuotesRelocationFailed);
  EXPECT_TRUE(def.gameStrings[slot::quotesDirectory].isEmpty());
}

// Setting 1 here, against 2 in the fixture, keeps the title and player name already in the
// definition instead of building them from the directory.
TEST_F(NewGame, AChosenTitleIsKept) {
  game().gameSettings[slot::newGameProfile] = 1;
  game().gameStrings[slot::gameTitle] = QStringLiteral("Lucky Sevens");
  game().gameStrings[slot::playerName] = QStringLiteral("Ann");
  ReelConfigState state = LoadReelConfigState(game(), false);
  ScopedScriptedMessages boxes;
  SharedRandomDraws draws(randomSource());
  PrepareNewGame(state, draws);
  EXPECT_EQ(game().gameStrings[slot::gameTitle], QStringLiteral("Lucky Sevens"));
  EXPECT_EQ(game().gameStrings[slot::playerName], QStringLiteral("Ann"));
}

}  // namespace
}  // namespace tavlero::reels
