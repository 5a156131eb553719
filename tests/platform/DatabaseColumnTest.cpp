/*
 * Reads and writes the Inpoot table one column at a time. A reader or writer is made for a single
 * column and steps down the rows in RowNumber order, one cell per call. Calls return false on
 * failure and the object keeps its error, so a caller can loop and look at error() afterwards. The
 * tests share one open connection to a table that starts without rows, and also cover a damaged
 * table layout, rollback and the creation of a new table.
 */
#include "platform/DatabaseColumnReader.h"
#include "platform/DatabaseColumnWriter.h"
#include "platform/DatabaseErrors.h"
#include "platform/DatabaseInpootTable.h"
#include "platform/DatabaseStatement.h"
#include "platform/DatabaseTestFiles.h"
#include "platform/DatabaseTransaction.h"

#include <gtest/gtest.h>

using namespace tavlero;
using namespace tavlero::test;

namespace {

class DatabaseColumnTest : public ::testing::Test {
 protected:
  void SetUp() override {
    file = dir.path() + QStringLiteral("/Slotdata.kvx");
    makeInpootDatabase(file, 0);
    // A fatal failure in SetUp keeps the test body from running, so the bodies may take the
    // connection as open.
    ASSERT_FALSE(db.openExclusive(file, databasePassword()).pending());
  }
  // Adds a row with an explicit row number, so table order differs from insertion order.
  void addRow(int rowNumber, const QVariant& flag, const QVariant& integer, const QVariant& text) {
    // Values are bound as given, so a test can put a null or a value of the wrong type into a
    // cell.
    DatabaseStatement insert(db, QStringLiteral("INSERT INTO Inpoot (RowNumber, Bullean, Lorng, Streeng) VALUES (?1, ?2, ?3, ?4)"));
    insert.bind(1, rowNumber);
    insert.bind(2, flag);
    insert.bind(3, integer);
    insert.bind(4, text);
    ASSERT_TRUE(insert.run()) << insert.error().description.toStdString();
  }
  // Declared before the connection, so the connection is destroyed first and the directory is
  // removed only after that.
  QTemporaryDir dir;
  QString file;
  DatabaseConnection db;
};

TEST_F(DatabaseColumnTest, ColumnsAreReadInTableOrderWithFlagsAsMinusOneAndZero) {
  // Inserted as 30, 10, 20 but read as 10, 20, 30, so the stored flags 0, 1, 1 come out as 0, -1,
  // -1.
  addRow(30, 1, 300, QStringLiteral("third"));
  addRow(10, 0, -100, QStringLiteral("first"));
  addRow(20, 1, 200, QVariant());

  DatabaseColumnReader flags = inpootColumnReader(db, inpoot::kBullean);
  std::int16_t flag[3];
  for (auto& f : flag) ASSERT_TRUE(flags.readFlag(f));
  EXPECT_EQ(flag[0], 0);
  EXPECT_EQ(flag[1], -1);
  EXPECT_EQ(flag[2], -1);
  EXPECT_TRUE(flags.atEnd());

  DatabaseColumnReader integers = inpootColumnReader(db, inpoot::kLorng);
  int value[3];
  for (int& v : value) ASSERT_TRUE(integers.readInteger(v));
  EXPECT_EQ(value[0], -100);
  EXPECT_EQ(value[1], 200);
  EXPECT_EQ(value[2], 300);

  DatabaseColumnReader texts = inpootColumnReader(db, inpoot::kStreeng);
  QString text[3];
  for (QString& t : text) ASSERT_TRUE(texts.readText(t));
  EXPECT_EQ(text[0], QStringLiteral("first"));
  EXPECT_EQ(text[1], QString());  // an empty text cell reads as an empty text
  EXPECT_EQ(text[2], QStringLiteral("third"));
}

struct UnreadableCell {
  // Put into the integer column Lorng, whose reader must refuse it with the expected error number.
  QVariant stored;
  int expected;
};

class UnreadableIntegerTest : public DatabaseColumnTest, public ::testing::WithParamInterface<UnreadableCell> {};

TEST_P(UnreadableIntegerTest, FailsWithItsErrorAndReadsNoFurther) {
  addRow(1, 0, GetParam().stored, QString());
  // A readable 7 in the next row: if the reader went on after its failure, the second call would
  // succeed with it.
  addRow(2, 0, 7, QString());
  DatabaseColumnReader reader = inpootColumnReader(db, inpoot::kLorng);
  // An arbitrary start value, to show that a failed read leaves the caller's variable untouched.
  int value = 12345;
  EXPECT_FALSE(reader.readInteger(value));
  EXPECT_EQ(reader.error().number, GetParam().expected);
  EXPECT_EQ(value, 12345);
  EXPECT_FALSE(reader.readInteger(value));  // the first error stays
  EXPECT_EQ(reader.error().number, GetParam().expected);
}

// A null cell is an error for an integer, though an empty text for readText. 2.5 is refused and
// not rounded, and 1 shifted left by 40 is a whole number but too large for a 32-bit int.
INSTANTIATE_TEST_SUITE_P(Cells, UnreadableIntegerTest,
                         ::testing::Values(UnreadableCell{QVariant(), kDbInvalidUseOfNull},
                                           UnreadableCell{QStringLiteral("twelve"), kDbTypeMismatch},
                                           UnreadableCell{2.5, kDbTypeMismatch},
                                           UnreadableCell{QVariant(qlonglong(1) << 40), kDbOverflow}));

TEST_F(DatabaseColumnTest, ReadingOrMovingPastTheLastRowIsNoCurrentRecord) {
  addRow(1, 0, 1, QString());
  DatabaseColumnReader reader = inpootColumnReader(db, inpoot::kLorng);
  // With one row, a move of one would stop at the end, which is allowed; a move of two goes beyond
  // it and fails.
  EXPECT_FALSE(reader.move(2));
  EXPECT_EQ(reader.error().number, kDbNoCurrentRecord);

  DatabaseColumnReader other = inpootColumnReader(db, inpoot::kLorng);
  int value = 0;
  EXPECT_TRUE(other.readInteger(value));
  EXPECT_FALSE(other.readInteger(value));
  EXPECT_EQ(other.error().number, kDbNoCurrentRecord);
}

TEST_F(DatabaseColumnTest, MissingTableIsAnError) {
  ASSERT_FALSE(db.execute("DROP TABLE Inpoot").pending());
  DatabaseColumnReader reader = inpootColumnReader(db, inpoot::kLorng);
  // Making a reader on a missing table does not throw. The failure is held in the object, and the
  // reads after it fail too.
  EXPECT_FALSE(reader.ok());
  EXPECT_TRUE(reader.error().description.contains(QStringLiteral("no such table")));
  int value = 0;
  EXPECT_FALSE(reader.readInteger(value));
  DatabaseColumnWriter writer = inpootColumnWriter(db, inpoot::kLorng);
  EXPECT_FALSE(writer.writeInteger(1));
}

TEST_F(DatabaseColumnTest, MissingColumnIsADamagedFileNeverItsNameReadAsText) {
  addRow(1, 1, 10, QStringLiteral("kept"));
  // The intact table passes first, so the errors below come from the changes alone.
  EXPECT_FALSE(checkInpootColumns(db).pending());
  // Renamed or dropped, the column is gone; its name in double quotes must
  // not come back as a text on every row.
  for (const char* change : {"ALTER TABLE Inpoot RENAME COLUMN Streeng TO Other", "ALTER TABLE Inpoot DROP COLUMN Other"}) {
    // The changes build on each other: the first renames Streeng to Other, the second drops Other.
    // Their order in the list matters, and Streeng is missing after both.
    SCOPED_TRACE(change);
    ASSERT_FALSE(db.execute(change).pending());
    DatabaseColumnReader reader = inpootColumnReader(db, inpoot::kStreeng);
    EXPECT_FALSE(reader.ok());
    QString text;
    EXPECT_FALSE(reader.readText(text));
    EXPECT_NE(text, inpoot::kStreeng);
    const AppError error = checkInpootColumns(db);
    EXPECT_EQ(error.number, kDbDamaged);
    EXPECT_TRUE(error.description.contains(QStringLiteral("no column Streeng"))) << error.description.toStdString();
  }
  ASSERT_FALSE(db.execute("DROP TABLE Inpoot").pending());
  EXPECT_TRUE(checkInpootColumns(db).description.contains(QStringLiteral("no table Inpoot")));
}

TEST_F(DatabaseColumnTest, WriterUpdatesRowsInPlaceInTableOrderAndNeverAddsRows) {
  addRow(20, 0, 2, QStringLiteral("b"));
  addRow(10, 0, 1, QStringLiteral("a"));
  DatabaseColumnWriter flags = inpootColumnWriter(db, inpoot::kBullean);
  // The first call writes row 10 and the second row 20, although 20 was inserted first. The third
  // finds no row left and fails instead of adding one.
  EXPECT_TRUE(flags.writeFlag(-1));
  EXPECT_TRUE(flags.writeFlag(0));
  EXPECT_FALSE(flags.writeFlag(-1));
  EXPECT_EQ(flags.error().number, kDbNoCurrentRecord);

  DatabaseColumnWriter texts = inpootColumnWriter(db, inpoot::kStreeng);
  // Rows are counted from one here, so 2 is the second row in table order, the one numbered 20.
  ASSERT_TRUE(texts.moveTo(2));
  // Outside text is bound, never part of the statement.
  const QString hostile = QStringLiteral("x'); DROP TABLE Inpoot; --");
  EXPECT_TRUE(texts.writeText(hostile));
  // The connection holds the file exclusively, so it is closed before the file is queried from
  // outside.
  db.close();

  const auto rows = rawQuery(file, "SELECT RowNumber, Bullean, Lorng, Streeng FROM Inpoot ORDER BY RowNumber");
  ASSERT_EQ(rows.size(), 2);
  // The flag written as -1 is stored as 1; the reader turns it back into -1.
  EXPECT_EQ(rows[0], (QVariantList{10, 1, 1, QStringLiteral("a")}));
  EXPECT_EQ(rows[1], (QVariantList{20, 0, 2, hostile}));
}

TEST_F(DatabaseColumnTest, UncommittedWritesLeaveTheFileAsItWas) {
  addRow(1, 0, 5, QStringLiteral("kept"));
  {
    // Leaves its scope without a commit, which undoes the 99. The writer is declared after it and
    // so is destroyed before the rollback.
    DatabaseTransaction transaction(db);
    DatabaseColumnWriter writer = inpootColumnWriter(db, inpoot::kLorng);
    EXPECT_TRUE(writer.writeInteger(99));
  }
  DatabaseColumnReader reader = inpootColumnReader(db, inpoot::kLorng);
  int value = 0;
  ASSERT_TRUE(reader.readInteger(value));
  EXPECT_EQ(value, 5);
}

TEST_F(DatabaseColumnTest, NewTableHasTheRowsAskedFor) {
  ASSERT_FALSE(db.execute("DROP TABLE Inpoot").pending());
  ASSERT_FALSE(createInpootTable(db, 666).pending());
  DatabaseColumnReader reader = inpootColumnReader(db, inpoot::kLorng);
  // Together with atEnd this proves the exact count: with fewer than 666 rows the move would fail,
  // with more it would not stop at the end.
  EXPECT_TRUE(reader.move(666));
  EXPECT_TRUE(reader.atEnd());
  DatabaseColumnReader texts = inpootColumnReader(db, inpoot::kStreeng);
  EXPECT_EQ(texts.value(), QVariant(QString()));  // an empty text, not an empty cell
  EXPECT_FALSE(texts.value().isNull());
}

}  // namespace
