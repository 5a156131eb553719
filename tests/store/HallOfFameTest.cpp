/*
 * Checks how a finished game becomes a Hall of Fame row and how such rows are stored and paged.
 * The HallRow tests call MakeHallRow on plain arrays and need no file. The file tests use a real
 * database in a temporary profile, writing through ArchiveHallRow or AppendHallRow and reading
 * back with ReadHallRows. They depend on the shared game and store records, which the fixture
 * resets before each test.
 */
#include "store/HallOfFame.h"

#include "platform/DatabaseConnection.h"
#include "platform/DatabasePassword.h"
#include "platform/DatabaseTestFiles.h"
#include "platform/MessageService.h"
#include "store/DatabaseAccess.h"
#include "store/GameRecords.h"
#include "store/SettingSlots.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tavlero;
using namespace tavlero::test;

namespace {

const QDate kToday(2026, 12, 14);

struct RowCase {
  const char* what;
  int savedCash, gameOver, dataFormatVersion;
  HallWriter writer;
  int reason;
};

class HallRowTest : public ::testing::TestWithParam<RowCase> {};

// Reason 1 stands for no cash left, 2 for the game over flag being set and 3 for a game replaced
// while money remained. The last two cases hold identical settings and differ only in the writer:
// ReelPictures gives 3 for layout version 1, while the panel still gives 2.
TEST_P(HallRowTest, ReasonFollowsHowTheGameEnded) {
  const RowCase& c = GetParam();
  SettingsArray s{};
  StringsArray strings;
  s[slot::savedCash] = c.savedCash;
  s[slot::gameOver] = c.gameOver;
  s[slot::dataFormatVersion] = c.dataFormatVersion;
  EXPECT_EQ(MakeHallRow(s, strings, {c.writer, 250, kToday, false, 0}).reason, c.reason) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Reasons, HallRowTest,
    ::testing::Values(RowCase{"limit reached with money", 400, 1, 5, HallWriter::GameTypePanel, 2},
                      RowCase{"money ran out", 0, 0, 5, HallWriter::GameTypePanel, 1},
                      RowCase{"replaced with money left", 120, 0, 5, HallWriter::GameTypePanel, 3},
                      RowCase{"new pictures, limit reached", 400, 1, 5, HallWriter::ReelPictures, 2},
                      RowCase{"new pictures over a first-layout game", 400, 1, 1, HallWriter::ReelPictures, 3},
                      RowCase{"panel ignores the layout", 400, 1, 1, HallWriter::GameTypePanel, 2}));

// MakeHallRow also writes to the settings it is given: a restart count of -1 becomes 0 and -50000
// Monte Carlo spins become 50000, in the row and in the array alike.
TEST(HallRow, FiguresAndTheTwoSettingsMadeSound) {
  SettingsArray s{};
  StringsArray strings;
  strings[slot::playerName] = QStringLiteral("Ada");
  strings[slot::gameTitle] = QStringLiteral("Lucky Sevens");
  s[slot::savedCash] = 640;
  s[slot::freeGamesPlayed] = 10;
  s[slot::freeSpinsPlayed] = 5;
  s[slot::paidSpinsPlayed] = 985;
  s[slot::betTotalPlayed] = 1000;
  s[59] = 500;  // totals paid of the prize rows
  s[79] = 300;
  s[slot::jackpotPaidTotal] = 100;
  s[slot::moneyBackPaidTotal] = 50;
  s[slot::sameSeedRestarts] = -1;
  s[slot::monteCarloSpins] = -50000;
  s[slot::returnWhole] = 96;
  s[slot::returnFraction] = 25;
  s[slot::statsResetCount] = 2;

  const HallRow row = MakeHallRow(s, strings, {HallWriter::GameTypePanel, 300, kToday, false, 1});
  EXPECT_EQ(row.player, "Ada");
  EXPECT_EQ(row.game, "Lucky Sevens");
  EXPECT_EQ(row.startCash, 300);
  EXPECT_EQ(row.endCash, 640);
  // Free games, free spins and paid spins are added: 10 + 5 + 985.
  EXPECT_EQ(row.spinTotal, 1000);
  // All amounts paid as a percentage of the bets: (500 + 300 + 100 + 50) / 1000 gives 95.
  EXPECT_DOUBLE_EQ(row.svog, 95.0);
  EXPECT_FLOAT_EQ(float(row.vog), -96.25f);
  EXPECT_EQ(row.gameReplays, 0);
  EXPECT_EQ(s[slot::sameSeedRestarts], 0);
  EXPECT_EQ(row.monteCarlo, 50000);
  EXPECT_EQ(s[slot::monteCarloSpins], 50000);
  EXPECT_EQ(row.statsResets, 2);
  EXPECT_EQ(row.date, kToday);
}

// With a bet total of zero the realised return must be 0 and not the result of a division by zero.
// The N/A flag makes the expected return 0 even though 97 is stored.
TEST(HallRow, NoBetsNoRealisedReturnAndNAExpectedReturn) {
  SettingsArray s{};
  StringsArray strings;
  s[slot::returnWhole] = 97;
  const HallRow na = MakeHallRow(s, strings, {HallWriter::GameTypePanel, 250, kToday, true, 0});
  EXPECT_EQ(na.svog, 0);
  EXPECT_EQ(na.vog, 0);
  // The reel-picture setup has no "N/A": it always takes the stored pair.
  const HallRow pictures = MakeHallRow(s, strings, {HallWriter::ReelPictures, 250, kToday, true, 0});
  EXPECT_EQ(pictures.vog, 97);
}

// The two spin counts add up to 4294967294, which needs 64 bits. Each of the six paid totals
// equals the bet total, so the realised return is exactly 600 percent.
TEST(HallRow, LongGameTotalsDoNotOverflow) {
  SettingsArray s{};
  StringsArray strings;
  s[slot::freeGamesPlayed] = INT32_MAX;
  s[slot::paidSpinsPlayed] = INT32_MAX;
  s[slot::betTotalPlayed] = INT32_MAX;
  for (int paid : {59, 63, 67, 71, 75, 79}) s[paid] = INT32_MAX;
  const HallRow row = MakeHallRow(s, strings, {HallWriter::GameTypePanel, 250, kToday, false, 0});
  EXPECT_EQ(row.spinTotal, 2 * qint64(INT32_MAX));
  EXPECT_DOUBLE_EQ(row.svog, 600.0);
}

TEST(HallRow, MoneyBackPairWithItsLeadingZeros) {
  SettingsArray s{};
  s[slot::moneyBackSpins] = 5;
  s[slot::returnWhole] = 90;
  s[slot::moneyBackReturnWhole] = 95;
  s[slot::moneyBackReturnFraction] = 5;
  // The fraction is stored as an integer and cannot keep its leading zeros, so they are counted
  // separately. Without this count, 95 and 5 would read as 95.5.
  s[slot::moneyBackReturnFractionZeros] = 1;  // 95.05
  EXPECT_FLOAT_EQ(float(StoredExpectedReturn(s)), 95.05f);
  // With no money-back spins the ordinary pair applies again, so the result falls back to 90.
  s[slot::moneyBackSpins] = 0;
  EXPECT_FLOAT_EQ(float(StoredExpectedReturn(s)), 90.0f);
}

class HallOfFameFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game() = GameDefinition{};
    storeState() = StoreState{};
    // File names are appended directly to this prefix, so it has to end in a slash.
    storeState().dataDirPrefix = profile.path() + QLatin1Char('/');
    hall = profile.path() + QStringLiteral("/Hallfame.kvx");
  }
  // Runs before the fixture's members are destroyed, so the session is released while the profile
  // folder still exists.
  void TearDown() override { releaseDatabaseSession(); }
  void copyShippedHall() {
    ASSERT_TRUE(QFile::copy(QStringLiteral(TAVLERO_SHARE_DIR "/Hallfame.kvx"), hall));
    QFile(hall).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
  }
  // The values are chosen to be awkward to store: a title with a quote and SQL text that must come
  // back unchanged, a spin total beyond 32 bits, and a negative fractional return.
  static HallRow rowNumbered(int n) {
    HallRow row;
    row.player = QStringLiteral("P%1").arg(n);
    row.game = QStringLiteral("G'; DROP TABLE Hall; --");
    row.startCash = n;
    row.date = kToday;
    row.spinTotal = 3'000'000'000LL;
    row.vog = -96.25;
    return row;
  }

  QTemporaryDir profile;
  QString hall;
  ScopedScriptedMessages boxes;
};

TEST_F(HallOfFameFileTest, EmptyLocationArchivesIntoTheProfileAndRemembersIt) {
  copyShippedHall();
  EXPECT_EQ(ArchiveHallRow(rowNumbered(1)), HallArchiveResult::Archived);
  // Archiving with an empty location writes the folder it used back into the game's strings.
  EXPECT_EQ(game().gameStrings[slot::hallOfFameDirectory], storeState().dataDirPrefix);
  EXPECT_TRUE(boxes.shown.empty());
  EXPECT_FALSE(QFile::exists(profile.path() + QStringLiteral("/Testcopy.kvx")));

  DatabaseConnection db;
  ASSERT_FALSE(db.openExclusive(hall, databasePassword()).pending());
  std::vector<HallRow> rows;
  ASSERT_FALSE(ReadHallRows(db, 0, 10, rows).pending());
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].game, "G'; DROP TABLE Hall; --");
  EXPECT_EQ(rows[0].spinTotal, 3'000'000'000LL);
  EXPECT_EQ(rows[0].date, kToday);
  EXPECT_DOUBLE_EQ(rows[0].vog, -96.25);
}

// A folder the player chose is taken as it is. If the file is missing there, the archive neither
// creates it nor falls back to the profile.
TEST_F(HallOfFameFileTest, MissingFileInAChosenFolderIsNeverCreated) {
  QTemporaryDir chosen;
  game().gameStrings[slot::hallOfFameDirectory] = chosen.path() + QLatin1Char('/');
  EXPECT_EQ(ArchiveHallRow(rowNumbered(1)), HallArchiveResult::NotOpened);
  EXPECT_FALSE(QFile::exists(chosen.filePath(QStringLiteral("Hallfame.kvx"))));
  EXPECT_FALSE(QFile::exists(hall));
}

TEST_F(HallOfFameFileTest, AProfilesOwnHallOfFameIsMadeOnFirstUseUnlessTheProfileIsGone) {
  EXPECT_EQ(ArchiveHallRow(rowNumbered(1)), HallArchiveResult::Archived);
  EXPECT_TRUE(QFile::exists(hall));
  EXPECT_EQ(game().gameStrings[slot::hallOfFameDirectory], storeState().dataDirPrefix);

  const QString gone = profile.path() + QStringLiteral("/gone/");
  storeState().dataDirPrefix = gone;
  // The first archive stored the profile folder here. Unless it is cleared, the second one would
  // use that folder again and not the missing one.
  game().gameStrings[slot::hallOfFameDirectory].clear();
  EXPECT_EQ(ArchiveHallRow(rowNumbered(2)), HallArchiveResult::NotOpened);
  EXPECT_FALSE(QFileInfo::exists(gone));
}

TEST_F(HallOfFameFileTest, PagesReadOnlyTheirRowsInTableOrder) {
  copyShippedHall();
  DatabaseConnection db;
  ASSERT_FALSE(db.openExclusive(hall, databasePassword()).pending());
  for (int n = 1; n <= 25; ++n) ASSERT_FALSE(AppendHallRow(db, rowNumbered(n)).pending());
  int count = 0;
  ASSERT_FALSE(CountHallRows(db, count).pending());
  EXPECT_EQ(count, 25);
  std::vector<HallRow> rows;
  // The first argument after the connection counts rows to skip, so 20 starts at row 21, and only
  // five of the ten rows asked for exist.
  ASSERT_FALSE(ReadHallRows(db, 20, 10, rows).pending());
  ASSERT_EQ(rows.size(), 5u);
  EXPECT_EQ(rows.front().startCash, 21);
  EXPECT_EQ(rows.back().startCash, 25);
  // A page past the end is not an error. The vector still holds the five rows from before, so an
  // empty result also shows that the read clears it.
  ASSERT_FALSE(ReadHallRows(db, 30, 10, rows).pending());
  EXPECT_TRUE(rows.empty());
}

// With the row count given, a page is found from the row numbers when they
// run without a gap, and walked to when they do not: the same rows either way.
TEST_F(HallOfFameFileTest, PagesAtAnyDepthAreTheSameRowsWithOrWithoutGaps) {
  copyShippedHall();
  DatabaseConnection db;
  ASSERT_FALSE(db.openExclusive(hall, databasePassword()).pending());
  for (int n = 1; n <= 40; ++n) ASSERT_FALSE(AppendHallRow(db, rowNumbered(n)).pending());
  // The changes build on one another: the gap after 17 is still there when row 3 is deleted. The
  // count is therefore taken again on each pass.
  for (const char* change : {"", "UPDATE Hall SET RowNumber = RowNumber + 1000 WHERE RowNumber > 17",
                             "DELETE FROM Hall WHERE RowNumber = 3"}) {
    SCOPED_TRACE(change);
    if (*change) {
      ASSERT_FALSE(db.execute(change).pending());
    }
    int count = 0;
    ASSERT_FALSE(CountHallRows(db, count).pending());
    for (int first : {0, 9, 16, 17, 30, count - 10, count - 1, count}) {
      std::vector<HallRow> walked, found;
      ASSERT_FALSE(ReadHallRows(db, first, 10, walked).pending());
      ASSERT_FALSE(ReadHallRows(db, first, 10, found, count).pending());
      ASSERT_EQ(found.size(), walked.size()) << first;
      // For 40 rows, a page from 30 holds 10 rows, one from 39 holds 1 and one from 40 holds none.
      ASSERT_EQ(walked.size(), static_cast<std::size_t>(std::clamp(count - first, 0, 10))) << first;
      for (std::size_t i = 0; i < found.size(); ++i) EXPECT_EQ(found[i].player, walked[i].player) << first;
    }
  }
}

TEST_F(HallOfFameFileTest, FileWithoutTheTableStoresNothing) {
  makeInpootDatabase(hall, 3);  // one of ours, but not a Hall of Fame
  // The archive must also say why it failed, not just that nothing was written.
  AppError why;
  EXPECT_EQ(ArchiveHallRow(rowNumbered(1), &why), HallArchiveResult::NotWritten);
  EXPECT_TRUE(why.pending());
}

}  // namespace
