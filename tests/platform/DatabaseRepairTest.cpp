/*
 * Spoils database files in different ways and checks what repairDatabase brings back. As a rule a
 * test builds an Inpoot database, damages chosen pages or bytes, remembers the resulting bytes,
 * and after the repair compares them with the kept copy and the rows with the pattern they were
 * made in: row n holds n * 10 and "text n". Where no repair is possible, the file must stay byte
 * for byte as it was, with nothing new beside it.
 */
#include "platform/DatabaseConnection.h"
#include "platform/DatabaseErrors.h"
#include "platform/DatabaseRepair.h"
#include "platform/DatabaseTestFiles.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

using namespace tavlero;
using namespace tavlero::test;

namespace {

class DatabaseRepairTest : public ::testing::Test {
 protected:
  void SetUp() override { file = dir.path() + QStringLiteral("/Slotdata.kvx"); }
  // Sorted by name, so a test can compare the whole directory with a fixed list and notice any
  // scratch file left behind.
  QStringList filesInDirectory() const { return QDir(dir.path()).entryList(QDir::Files, QDir::Name); }
  QTemporaryDir dir;
  QString file;
};

TEST_F(DatabaseRepairTest, SalvagesTheRowsAroundADamagedPageAndKeepsTheDamagedFile) {
  constexpr int kRows = 3000;
  makeInpootDatabase(file, kRows);
  const QList<int> leaves = leafPages(file, "Inpoot");
  ASSERT_GE(leaves.size(), 5);
  // A table's rows sit in its leaf pages. With at least five of them, spoiling the middle one
  // leaves whole leaves on both sides, so the scan has to get past the gap and not just stop at
  // it.
  damagePage(file, leaves[leaves.size() / 2]);
  const QByteArray damaged = fileBytes(file);

  const RepairReport report = repairDatabase(file, databasePassword());
  ASSERT_FALSE(report.error.pending()) << report.error.description.toStdString();
  EXPECT_EQ(fileBytes(report.keptCopy), damaged);
  EXPECT_EQ(filesInDirectory(), (QStringList{QStringLiteral("Slotdata.damaged.kvx"), QStringLiteral("Slotdata.kvx")}));
  EXPECT_GE(report.count.damagedAreas, 1);

  // Rows on both sides of the damage are back, each with its own values.
  const auto rows = rawQuery(file, "SELECT RowNumber, Lorng, Streeng FROM Inpoot ORDER BY RowNumber");
  EXPECT_EQ(report.count.rowsRecovered, rows.size());
  EXPECT_GT(rows.size(), kRows / 2);
  // The spoiled leaf must cost some rows, but not the first or the last: rows 1 and 3000 lie in
  // leaves that were not touched.
  EXPECT_LT(rows.size(), kRows);
  EXPECT_EQ(rows.first()[0].toInt(), 1);
  EXPECT_EQ(rows.last()[0].toInt(), kRows);
  for (const QVariantList& row : rows) {
    EXPECT_EQ(row[1].toInt(), row[0].toInt() * 10);
    EXPECT_EQ(row[2].toString(), QStringLiteral("text %1").arg(row[0].toInt()));
  }

  // The repaired file opens like any other, with the same password only.
  DatabaseConnection db;
  EXPECT_FALSE(db.openExclusive(file, databasePassword()).pending());
  db.close();
  EXPECT_EQ(db.openExclusive(file, QStringLiteral("another")).number, kDbWrongPassword);
}

TEST_F(DatabaseRepairTest, ScanLedBackToRowsAlreadyReadStillEnds) {
  constexpr int kRows = 3000;
  makeInpootDatabase(file, kRows);
  const QList<int> leaves = leafPages(file, "Inpoot");
  ASSERT_GE(leaves.size(), 8);
  // Halfway through, a damaged pointer leads the scan back to the first leaf,
  // and the leaf after it is garbage: a scan resumed at the last row read
  // would go round for ever.
  const int back = static_cast<int>(leaves.size()) / 2;
  // With 8 leaves, back is 4: the fifth pointer leads to leaf 0 again and leaf 5 is spoiled. The
  // scan reads leaves 0 to 3, then leaf 0 once more, and fails at leaf 5 with a low row number as
  // the last one read. Going on from there would take it through leaves 1 to 3 and back to the
  // same spot.
  pointChildAt(file, rootPage(file, "Inpoot"), back, leaves[0]);
  damagePage(file, leaves[back + 1]);

  const RepairReport report = repairDatabase(file, databasePassword());
  ASSERT_FALSE(report.error.pending()) << report.error.description.toStdString();
  EXPECT_GE(report.count.damagedAreas, 1);
  const auto rows = rawQuery(file, "SELECT RowNumber, Lorng FROM Inpoot ORDER BY RowNumber");
  EXPECT_EQ(report.count.rowsRecovered, rows.size());
  EXPECT_GT(rows.size(), kRows / 2);
  EXPECT_LT(rows.size(), kRows);
  EXPECT_EQ(rows.last()[0].toInt(), kRows) << "the rows past the damage are back";
  for (const QVariantList& row : rows) EXPECT_EQ(row[1].toInt(), row[0].toInt() * 10);
}

TEST_F(DatabaseRepairTest, UnknownFormatVersionInTheHeaderIsRepaired) {
  // In the SQLite file header these two bytes are the write and read versions of the format, for
  // which 1 and 2 are the usual values; 7 is unknown. The pages with the rows are whole, so all 40
  // must come back.
  for (const int offset : {18, 19}) {
    SCOPED_TRACE(offset);
    // Also clears away the copy kept in the round before; with it still there the next copy would
    // need another name and the directory list below would not match.
    QDir(dir.path()).removeRecursively();
    QDir().mkpath(dir.path());
    makeInpootDatabase(file, 40);
    setFileByte(file, offset, 7);
    const QByteArray damaged = fileBytes(file);
    const RepairReport report = repairDatabase(file, databasePassword());
    ASSERT_FALSE(report.error.pending()) << report.error.description.toStdString();
    EXPECT_EQ(report.count.rowsRecovered, 40);
    EXPECT_EQ(fileBytes(report.keptCopy), damaged);
    EXPECT_EQ(filesInDirectory(), (QStringList{QStringLiteral("Slotdata.damaged.kvx"), QStringLiteral("Slotdata.kvx")}));
    DatabaseConnection db;
    EXPECT_FALSE(db.openExclusive(file, databasePassword()).pending());
  }
}

TEST_F(DatabaseRepairTest, KeptCopiesNeverOverwriteEachOther) {
  makeInpootDatabase(file, 1500);
  const QList<int> leaves = leafPages(file, "Inpoot");
  damagePage(file, leaves[1]);
  // Takes the first name a kept copy would get, so the repair has to move on to "-2" and leave
  // these bytes as they are.
  writeFileBytes(dir.path() + QStringLiteral("/Slotdata.damaged.kvx"), "an older one");
  const RepairReport report = repairDatabase(file, databasePassword());
  ASSERT_FALSE(report.error.pending());
  EXPECT_EQ(report.keptCopy, dir.path() + QStringLiteral("/Slotdata.damaged-2.kvx"));
  EXPECT_EQ(fileBytes(dir.path() + QStringLiteral("/Slotdata.damaged.kvx")), QByteArray("an older one"));
}

TEST_F(DatabaseRepairTest, PasswordCheckLostWithItsPageIsWrittenAnew) {
  makeInpootDatabase(file, 10);
  const auto pages = rawQuery(file, "SELECT rootpage FROM sqlite_master WHERE name = 'TavleroAccess'");
  ASSERT_EQ(pages.size(), 1);
  // Losing its root page cuts off the whole TavleroAccess table, while the ten Inpoot rows stay
  // readable. The open at the end shows that the password works again.
  damagePage(file, pages[0][0].toInt());
  const RepairReport report = repairDatabase(file, databasePassword());
  ASSERT_FALSE(report.error.pending()) << report.error.description.toStdString();
  EXPECT_EQ(report.count.rowsRecovered, 10);
  DatabaseConnection db;
  EXPECT_FALSE(db.openExclusive(file, databasePassword()).pending());
}

TEST_F(DatabaseRepairTest, UnreadableSchemaCannotBeRepairedAndNothingChanges) {
  makeInpootDatabase(file, 10);
  // Page 1 past the file header holds the table of tables.
  QByteArray bytes = fileBytes(file);
  // The file header is bytes 0 to 99 and stays whole, so the file still looks like a database. The
  // 200 bytes after it start the tree that lists the tables, and without that no table can be
  // found.
  bytes.replace(100, 200, QByteArray(200, '\xA5'));
  writeFileBytes(file, bytes);

  const RepairReport report = repairDatabase(file, databasePassword());
  EXPECT_EQ(report.error.number, kDbNotRepairable);
  EXPECT_EQ(fileBytes(file), bytes);
  EXPECT_EQ(filesInDirectory(), QStringList{QStringLiteral("Slotdata.kvx")});
}

TEST_F(DatabaseRepairTest, AFileCutShortGivesBackTheRowsItStillHolds) {
  constexpr int kRows = 3000;
  makeInpootDatabase(file, kRows);
  // Half the pages are simply gone, while the header and the list of tables at the front remain.
  const QByteArray cut = fileBytes(file).left(static_cast<int>(QFileInfo(file).size() / 2));
  writeFileBytes(file, cut);

  const RepairReport report = repairDatabase(file, databasePassword());
  ASSERT_FALSE(report.error.pending()) << report.error.description.toStdString() << report.error.number;
  EXPECT_EQ(fileBytes(report.keptCopy), cut);
  const auto rows = rawQuery(file, "SELECT RowNumber, Lorng FROM Inpoot ORDER BY RowNumber");
  EXPECT_EQ(report.count.rowsRecovered, rows.size());
  // The bound is 750, well below the 1500 rows an even spread would give, because the half that is
  // left also holds pages without rows.
  EXPECT_GT(rows.size(), kRows / 4);
  EXPECT_LT(rows.size(), kRows);
  for (const QVariantList& row : rows) EXPECT_EQ(row[1].toLongLong(), row[0].toLongLong() * 10);
}

TEST_F(DatabaseRepairTest, TextFileIsNotRepairedAtAll) {
  writeFileBytes(file, "just some text");
  const RepairReport report = repairDatabase(file, databasePassword());
  // A different error from kDbNotRepairable: this file was never a database, so it is turned away
  // as such and not treated as a damaged one.
  EXPECT_EQ(report.error.number, kDbUnrecognizedFormat);
  EXPECT_EQ(fileBytes(file), QByteArray("just some text"));
  EXPECT_EQ(filesInDirectory(), QStringList{QStringLiteral("Slotdata.kvx")});
}

// The user knows their own file only: a repair that fails on its scratch copy
// (a directory that cannot be written) names the user's file, and leaves it
// as it was with nothing beside it.
TEST_F(DatabaseRepairTest, ARepairThatFailsNamesOnlyTheUsersFile) {
  makeInpootDatabase(file, 50);
  const QList<int> leaves = leafPages(file, "Inpoot");
  ASSERT_FALSE(leaves.isEmpty());
  damagePage(file, leaves.last());
  const QByteArray damaged = fileBytes(file);
  // While the directory lacks write permission, an ordinary user can create no file in it, though
  // the database itself can still be read.
  QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
  const RepairReport report = repairDatabase(file, databasePassword());
  // Given back before any check, so that QTemporaryDir can empty the directory at the end even if
  // a check fails.
  QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  EXPECT_TRUE(report.error.pending());
  EXPECT_TRUE(report.error.description.contains(QStringLiteral("Slotdata.kvx"))) << report.error.description.toStdString();
  EXPECT_FALSE(report.error.description.contains(QStringLiteral(".repair."))) << report.error.description.toStdString();
  EXPECT_EQ(fileBytes(file), damaged);
  EXPECT_EQ(filesInDirectory(), QStringList{QStringLiteral("Slotdata.kvx")});
}

}  // namespace
