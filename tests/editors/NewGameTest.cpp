/*
 * Calls RunNewGame without a window, on global game, play and store state that SetUp rebuilds for
 * each test inside a temporary profile folder. A successful run is read back from two places: the
 * archived row from the Hall of Fame file, and the reset slots from game(). The tests of a failing
 * run compare gameSettings with a copy taken before the call. SetUp puts no Hallfame.kvx in the
 * profile, so a test that expects an archived row calls shipHall first.
 */
#include "editors/NewGame.h"

#include "platform/DatabaseConnection.h"
#include "platform/DatabasePassword.h"
#include "platform/MessageService.h"
#include "store/DatabaseAccess.h"
#include "store/GameRecords.h"
#include "store/HallOfFame.h"
#include "store/SettingSlots.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tavlero;

namespace {

class NewGameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game() = GameDefinition{};
    play() = PlayState{};
    storeState() = StoreState{};
    // The prefix ends in a slash because file names are appended to it. No Hall of Fame directory
    // is stored here, so a run that succeeds finds its file in this folder.
    storeState().dataDirPrefix = profile.path() + QLatin1Char('/');
    SettingsArray& s = game().gameSettings;
    s[slot::newGameProfile] = 1;  // keep the current values
    s[slot::randomSeed] = 1234;
    s[slot::savedCash] = 0;
    s[slot::paidSpinsPlayed] = 400;
    s[slot::betTotalPlayed] = 1000;
    // Together with betTotalPlayed this gives the archived percentage: 950 of 1000 is the 95.0
    // read back as svog.
    s[59] = 950;
    s[slot::sameSeedRestarts] = 3;
    // Negative so that the sign change can be seen: the row and the slot must both hold 50000
    // afterwards.
    s[slot::monteCarloSpins] = -50000;
    s[slot::jackpotPot] = 77;
    s[slot::gameOver] = 1;
    s[slot::statsResetCount] = 2;
    s[slot::gameLimit] = 5000;  // a setting of the design: kept
    game().gameStrings[slot::playerName] = QStringLiteral("Ada");
  }
  void TearDown() override {
    releaseDatabaseSession();
    setCompactionFaultForTesting({});
  }
  void shipHall() {
    ASSERT_TRUE(QFile::copy(QStringLiteral(TAVLERO_SHARE_DIR "/Hallfame.kvx"), hallPath()));
    // QFile::copy carries the permissions of its source over, so a copy of a read-only template
    // could not take the row without this.
    QFile(hallPath()).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
  }
  QString hallPath() const { return profile.path() + QStringLiteral("/Hallfame.kvx"); }
  std::vector<HallRow> hallRows() {
    DatabaseConnection db;
    // EXPECT records a failed open but does not leave the helper, so the caller still gets a
    // vector. A test that expects no rows depends on these two checks to tell an empty table from
    // an unreadable file.
    EXPECT_FALSE(db.openExclusive(hallPath(), databasePassword()).pending());
    std::vector<HallRow> rows;
    EXPECT_FALSE(ReadHallRows(db, 0, 100, rows).pending());
    return rows;
  }
  NewGameRequest request() const { return {250, 300, false, QDate(2026, 12, 14)}; }

  QTemporaryDir profile;
  ScopedScriptedMessages boxes;
};

TEST_F(NewGameTest, ArchivesTheGameThenResetsIt) {
  shipHall();
  ASSERT_EQ(RunNewGame(request()), NewGameResult::Started);

  const auto rows = hallRows();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].player, "Ada");
  EXPECT_EQ(rows[0].startCash, 250);
  EXPECT_EQ(rows[0].endCash, 0);
  // The cash is 0 as well, but with gameOver set the reason must be the game limit.
  EXPECT_EQ(rows[0].reason, hallGameLimitReached);
  EXPECT_DOUBLE_EQ(rows[0].svog, 95.0);
  EXPECT_EQ(rows[0].monteCarlo, 50000);
  EXPECT_EQ(rows[0].gameReplays, 3);

  const SettingsArray& s = game().gameSettings;
  EXPECT_EQ(s[slot::screenFlowState], 5);
  EXPECT_EQ(s[slot::savedCash], 300);
  for (int i = slot::statisticsBlock; i <= slot::moneyBackLastSteps; ++i) {
    if (i == slot::sameSeedRestarts || i == slot::newSeedRestarts) continue;
    EXPECT_EQ(s[i], 0) << "statistics slot " << i;
  }
  EXPECT_EQ(s[slot::sameSeedRestarts], -1);
  EXPECT_EQ(s[slot::newSeedRestarts], -1);
  EXPECT_EQ(s[slot::jackpotPot], 0);
  EXPECT_EQ(s[slot::gameOver], 0);
  EXPECT_EQ(s[slot::gameLimit], 5000);
  EXPECT_EQ(s[slot::monteCarloSpins], 50000) << "made positive by the archive";
  EXPECT_NE(s[slot::randomSeed], 1234);
  EXPECT_EQ(play().seedChanged, kTrue);
  EXPECT_EQ(play().returnIsCurrent, kFalse);
}

TEST_F(NewGameTest, MissingHallOfFameInAChosenFolderChangesNothing) {
  QTemporaryDir chosen;
  game().gameStrings[slot::hallOfFameDirectory] = chosen.path() + QLatin1Char('/');
  const GameDefinition before = game();
  EXPECT_EQ(RunNewGame(request()), NewGameResult::HallNotOpened);
  EXPECT_EQ(game().gameSettings, before.gameSettings);
  EXPECT_FALSE(QFile::exists(chosen.filePath(QStringLiteral("Hallfame.kvx"))));
}

TEST_F(NewGameTest, FailedCompactionTakesTheRowBackAndChangesNothing) {
  shipHall();
  // The fault answers true for the Replace step alone, so the steps before it run normally.
  setCompactionFaultForTesting([](CompactionStep step) { return step == CompactionStep::Replace; });
  const GameDefinition before = game();
  EXPECT_EQ(RunNewGame(request()), NewGameResult::NotCompacted);
  EXPECT_EQ(game().gameSettings, before.gameSettings);
  EXPECT_TRUE(hallRows().empty());

  // A second try, once the compaction works, archives the game once.
  setCompactionFaultForTesting({});
  EXPECT_EQ(RunNewGame(request()), NewGameResult::Started);
  // Two rows here would mean that the failed first try had left its own behind.
  EXPECT_EQ(hallRows().size(), 1u);
}

TEST_F(NewGameTest, RefusalNamesTheLocationAndTheDatabaseReason) {
  AppError why{3049, QStringLiteral("The table is damaged."), QString()};
  const QString text = NewGameRefusal(NewGameResult::RowNotWritten, QStringLiteral("/home/ada/hall/"), why);
  EXPECT_TRUE(text.startsWith("Hall_of_Fame corrupt or missing in chosen Directory: /home/ada/hall/. Please use "
                              "General Options Tab to set correct location. Game not restarted."));
  EXPECT_TRUE(text.endsWith("The table is damaged."));
}

}  // namespace
