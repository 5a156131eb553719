/*
 * Runs CompactGameDatabase on real files and checks that success gives a smaller file with the
 * same rows, and that failure leaves the original whole. Failures come from a hook that fails one
 * chosen step, or from obstacles on disk such as a folder under a scratch file's name. The mode
 * picks the database, whose place comes from the global store state that SetUp points at a
 * temporary directory. Most checks end by listing the directory, as scratch files must not outlive
 * the call.
 */
#include "platform/DatabaseBusyCursor.h"
#include "platform/DatabaseErrors.h"
#include "platform/DatabaseTestFiles.h"
#include "platform/MessageService.h"
#include "store/DatabaseAccess.h"
#include "store/GameRecords.h"
#include "store/SettingSlots.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

using namespace tavlero;
using namespace tavlero::test;

namespace {

class DatabaseCompactionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game() = GameDefinition{};
    storeState() = StoreState{};
    storeState().dataDirPrefix = dir.path() + QLatin1Char('/');
    slotdata = dir.path() + QStringLiteral("/Slotdata.kvx");
  }
  void TearDown() override {
    releaseDatabaseSession();
    setCompactionFaultForTesting({});
    setDatabaseBusyCursorHandler({});
  }
  // A database with much free space: many rows written, most deleted again.
  void makeLooseDatabase(const QString& path) {
    makeInpootDatabase(path, 3000);
    DatabaseConnection db;
    ASSERT_FALSE(db.openExclusive(path, databasePassword()).pending());
    // Only 700 rows are left, but the freed pages stay inside the file. They are what compaction
    // can give back, and the size checks depend on them.
    ASSERT_FALSE(db.execute("DELETE FROM Inpoot WHERE RowNumber > 700").pending());
  }
  static QList<QVariantList> content(const QString& path) {
    return rawQuery(path, "SELECT RowNumber, Bullean, Lorng, Streeng FROM Inpoot ORDER BY RowNumber");
  }
  static QStringList filesIn(const QString& directory) { return QDir(directory).entryList(QDir::Files, QDir::Name); }
  // The exclusive open fails while anything else holds the file, so a true result also shows that
  // the compaction left nothing open. The connection lasts only for this call.
  static bool opens(const QString& path) {
    DatabaseConnection db;
    return !db.openExclusive(path, databasePassword()).pending();
  }

  QTemporaryDir dir;
  QString slotdata;
  ScopedScriptedMessages boxes;
};

TEST_F(DatabaseCompactionTest, CompactedCopyReplacesTheGameDatabase) {
  makeLooseDatabase(slotdata);
  const auto before = content(slotdata);
  const qint64 looseSize = QFileInfo(slotdata).size();

  EXPECT_TRUE(CompactGameDatabase(gameCompactionMode));
  EXPECT_TRUE(boxes.shown.empty());
  EXPECT_EQ(content(slotdata), before);
  EXPECT_LT(QFileInfo(slotdata).size(), looseSize);
  EXPECT_EQ(filesIn(dir.path()), QStringList{QStringLiteral("Slotdata.kvx")});
  EXPECT_FALSE(openedDatabase());
  EXPECT_TRUE(opens(slotdata));
}

// Whichever step fails, the database stays whole under its own name, nothing
// stays open and no scratch file is left.
class FailedCompactionStepTest : public DatabaseCompactionTest,
                                 public ::testing::WithParamInterface<CompactionStep> {};

TEST_P(FailedCompactionStepTest, LeavesTheDatabaseWhole) {
  makeLooseDatabase(slotdata);
  const auto before = content(slotdata);
  // The hook is asked with a step and answers true to make it fail; here that is the one step of
  // the current parameter.
  setCompactionFaultForTesting([](CompactionStep step) { return step == GetParam(); });

  const bool replaced = CompactGameDatabase(gameCompactionMode);
  // By the final close the compacted file has already taken the database's place, so the call
  // still returns true although an error box is shown. A failure at an earlier step returns false.
  EXPECT_EQ(replaced, GetParam() == CompactionStep::FinalClose);
  EXPECT_EQ(content(slotdata), before);
  EXPECT_EQ(filesIn(dir.path()), QStringList{QStringLiteral("Slotdata.kvx")});
  EXPECT_TRUE(opens(slotdata));
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_TRUE(boxes.shown[0].text.startsWith(QStringLiteral("The following Error occurred:")));
}

INSTANTIATE_TEST_SUITE_P(Steps, FailedCompactionStepTest,
                         ::testing::Values(CompactionStep::CopyToScratch, CompactionStep::TestOpen,
                                           CompactionStep::Compact, CompactionStep::CheckCompacted,
                                           CompactionStep::Replace, CompactionStep::FinalClose));

TEST_F(DatabaseCompactionTest, ScratchCopyThatCannotBeWrittenStopsBeforeAnythingChanges) {
  makeLooseDatabase(slotdata);
  const QByteArray before = fileBytes(slotdata);
  // A folder under the scratch copy's name stops the copy from being written there, whatever
  // rights the user has.
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Testcopy.kvx")));
  EXPECT_FALSE(CompactGameDatabase(gameCompactionMode));
  EXPECT_EQ(fileBytes(slotdata), before);
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_TRUE(boxes.shown[0].text.endsWith(QStringLiteral("Number: %1").arg(kDbFileAccessFailed)));
}

TEST_F(DatabaseCompactionTest, TargetThatCannotBeMadeStopsBeforeAnythingChanges) {
  makeLooseDatabase(slotdata);
  const QByteArray before = fileBytes(slotdata);
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Compacted.kvx")));
  EXPECT_FALSE(CompactGameDatabase(gameCompactionMode));
  EXPECT_EQ(fileBytes(slotdata), before);
  // The listing leaves folders out, so the obstacle itself does not appear; the check is that the
  // scratch copy is gone.
  EXPECT_EQ(filesIn(dir.path()), QStringList{QStringLiteral("Slotdata.kvx")});
  EXPECT_EQ(boxes.shown.size(), 1u);
}

TEST_F(DatabaseCompactionTest, CompactedFileLeftByAnInterruptedRunIsReplaced) {
  makeLooseDatabase(slotdata);
  // Unlike the folder in the test above, a plain file under this name must not stop the run, even
  // with useless content.
  writeFileBytes(dir.path() + QStringLiteral("/Compacted.kvx"), "half written");
  EXPECT_TRUE(CompactGameDatabase(gameCompactionMode));
  EXPECT_EQ(filesIn(dir.path()), QStringList{QStringLiteral("Slotdata.kvx")});
  EXPECT_TRUE(opens(slotdata));
}

TEST_F(DatabaseCompactionTest, FailedTestOpenDeletesTheScratchCopyAndLeavesTheDatabase) {
  makeInpootDatabase(slotdata, 10, QStringLiteral("another program's"));
  const QByteArray before = fileBytes(slotdata);
  EXPECT_FALSE(CompactGameDatabase(gameCompactionMode));
  EXPECT_EQ(fileBytes(slotdata), before);
  EXPECT_EQ(filesIn(dir.path()), QStringList{QStringLiteral("Slotdata.kvx")});
  // Only the first and last boxes are fixed; the test leaves open whether others come between
  // them.
  ASSERT_GE(boxes.shown.size(), 2u);
  EXPECT_EQ(boxes.shown[0].text, QStringLiteral("Password Protected"));
  EXPECT_TRUE(boxes.shown.back().text.endsWith(QStringLiteral("Number: %1").arg(kDbWrongPassword)));
}

TEST_F(DatabaseCompactionTest, MissingDatabaseIsReportedAndNotCreated) {
  EXPECT_FALSE(CompactGameDatabase(gameCompactionMode));
  // With no source to copy, not even a scratch file may be left behind.
  EXPECT_TRUE(filesIn(dir.path()).isEmpty());
  EXPECT_EQ(boxes.shown.size(), 1u);
}

TEST_F(DatabaseCompactionTest, HallOfFameWithNoDirectoryIsCompactedInTheProfile) {
  std::vector<bool> cursor;
  setDatabaseBusyCursorHandler([&](bool busy) { cursor.push_back(busy); });
  const QString hallOfFame = dir.path() + QStringLiteral("/Hallfame.kvx");
  makeLooseDatabase(hallOfFame);
  const auto before = content(hallOfFame);
  EXPECT_TRUE(CompactGameDatabase(hallOfFameMode));
  EXPECT_EQ(content(hallOfFame), before);
  EXPECT_EQ(filesIn(dir.path()), QStringList{QStringLiteral("Hallfame.kvx")});
  ASSERT_FALSE(cursor.empty());
  // Only the last change is checked, so the cursor may go up and down more than once during the
  // run.
  EXPECT_FALSE(cursor.back());  // the hourglass is taken down
}

TEST_F(DatabaseCompactionTest, QuotesDatabaseIsCompactedWhereDatabasePathNamesIt) {
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("quotes")));
  const QString quotes = dir.path() + QStringLiteral("/quotes/Quotes.kvx");
  makeLooseDatabase(quotes);
  const qint64 looseSize = QFileInfo(quotes).size();
  // This database is found through its own full path and not through the profile prefix, so it is
  // placed in a subfolder to tell the two apart.
  storeState().databasePath = quotes;
  EXPECT_TRUE(CompactGameDatabase(quotesMode));
  EXPECT_LT(QFileInfo(quotes).size(), looseSize);
  EXPECT_EQ(filesIn(dir.path() + QStringLiteral("/quotes")), QStringList{QStringLiteral("Quotes.kvx")});
  // The profile directory stays empty as well, so no scratch file was left there instead of beside
  // the database.
  EXPECT_TRUE(filesIn(dir.path()).isEmpty());
}

}  // namespace
