// A database holding what the program never makes (another table, a trigger,
// a view, an index of its own, text in a number column) is damaged at open;
// its repair keeps only what the program makes and keeps the original file.

#include "platform/DatabaseConnection.h"
#include "platform/DatabaseErrors.h"
#include "platform/DatabaseKnownSchema.h"
#include "platform/DatabaseRepair.h"
#include "platform/DatabaseTestFiles.h"

#include <gtest/gtest.h>

using namespace tavlero;
using namespace tavlero::test;

namespace {

// The two rows leave out RowNumber, so SQLite numbers them 1 and 2. They also leave Reason,
// Spintotal and other number columns NULL, and since this file has to open as it is, NULL in those
// columns must not count as damage.
const char kHall[] =
    "CREATE TABLE Hall (RowNumber INTEGER PRIMARY KEY, Player TEXT, Game TEXT, Startcash INTEGER, "
    "Endcash INTEGER, Reason INTEGER, Date TEXT, Spintotal INTEGER, ReelChange INTEGER, SymbolChange INTEGER, "
    "GeneralChange INTEGER, StatsResets INTEGER, GameReplays INTEGER, SVOG REAL, VOG REAL, MonteCarlo INTEGER);"
    "INSERT INTO Hall (Player, Startcash, Endcash, SVOG) VALUES ('Ann', 100, 150, 96.5), ('Bo', 50, 0, 80);";
// The two quotes get ids 1 and 2 and different Bmpindex values, 0 and 1. The shape cases depend on
// that: a unique index on Bmpindex can only be built while no value repeats.
const char kQuotes[] =
    "CREATE TABLE Quotez (id INTEGER PRIMARY KEY, Quotestr TEXT NOT NULL, Bmpindex INTEGER NOT NULL DEFAULT 0, "
    "Bmpfile BLOB); CREATE INDEX Qorder ON Quotez (Quotestr COLLATE NOCASE, id); "
    "CREATE INDEX Qthumbnail ON Quotez (Bmpindex);"
    "INSERT INTO Quotez (Quotestr, Bmpindex) VALUES ('One', 0), ('Two', 1);";

enum class Kind { Game, Hall, Quotes };

// One change that SQLite itself accepts but the program never makes. The test runs added on a file
// that was good until then, so the change alone can be the reason the open is refused.
struct ForeignCase {
  const char* name;
  Kind kind;
  const char* added;        // run on the program's own file
  const char* afterRepair;  // a count of what must be gone after the repair
};

// SQLite column types are only affinities: text that is no number, or a blob, goes into an INTEGER
// or REAL column as it is, which is how the value cases are made. Their afterRepair query counts
// the changed row unless it now holds 0 in the column's own type, so 'not a number' in Lorng has
// to become integer 0 and the two bytes in SVOG real 0. The index cases differ in kind: Flags has
// a foreign name, while Qorder has a name the program uses but sits on the wrong table.
const ForeignCase kCases[] = {
    {"trigger", Kind::Game, "CREATE TRIGGER Stop BEFORE UPDATE ON Inpoot BEGIN SELECT RAISE(ABORT, 'no'); END",
     "SELECT count(*) FROM sqlite_master WHERE type = 'trigger'"},
    {"view", Kind::Game, "CREATE VIEW Everything AS SELECT * FROM Inpoot",
     "SELECT count(*) FROM sqlite_master WHERE type = 'view'"},
    {"table", Kind::Game, "CREATE TABLE Notes (Text TEXT); INSERT INTO Notes VALUES ('x')",
     "SELECT count(*) FROM sqlite_master WHERE name = 'Notes'"},
    {"index", Kind::Game, "CREATE INDEX Flags ON Inpoot (Bullean)",
     "SELECT count(*) FROM sqlite_master WHERE type = 'index'"},
    {"second main table", Kind::Game, "CREATE TABLE Quotez (id INTEGER PRIMARY KEY, Quotestr TEXT)",
     "SELECT count(*) FROM sqlite_master WHERE name = 'Quotez'"},
    {"quotes index on the game table", Kind::Game, "CREATE INDEX Qorder ON Inpoot (Lorng)",
     "SELECT count(*) FROM sqlite_master WHERE type = 'index'"},
    {"text in Lorng", Kind::Game, "UPDATE Inpoot SET Lorng = 'not a number' WHERE RowNumber = 3",
     "SELECT count(*) FROM Inpoot WHERE RowNumber = 3 AND NOT (typeof(Lorng) = 'integer' AND Lorng = 0)"},
    {"hall trigger", Kind::Hall, "CREATE TRIGGER Keep BEFORE INSERT ON Hall BEGIN SELECT RAISE(ABORT, 'no'); END",
     "SELECT count(*) FROM sqlite_master WHERE type = 'trigger'"},
    {"3 MB text in Startcash", Kind::Hall, "UPDATE Hall SET Startcash = printf('%.*c', 3000000, 'x') WHERE Player = 'Bo'",
     "SELECT count(*) FROM Hall WHERE Player = 'Bo' AND NOT (typeof(Startcash) = 'integer' AND Startcash = 0)"},
    {"bytes in SVOG", Kind::Hall, "UPDATE Hall SET SVOG = x'00ff' WHERE Player = 'Ann'",
     "SELECT count(*) FROM Hall WHERE Player = 'Ann' AND NOT (typeof(SVOG) = 'real' AND SVOG = 0)"},
    {"quotes view", Kind::Quotes, "CREATE VIEW Q AS SELECT Quotestr FROM Quotez",
     "SELECT count(*) FROM sqlite_master WHERE type = 'view'"},
    {"text in Bmpindex", Kind::Quotes, "UPDATE Quotez SET Bmpindex = 'three' WHERE Quotestr = 'Two'",
     "SELECT count(*) FROM Quotez WHERE Quotestr = 'Two' AND NOT (typeof(Bmpindex) = 'integer' AND Bmpindex = 0)"},
};

// Every file a test makes has the same path, so a loop over cases removes the file, and the kept
// copy if there was a repair, before its next round; otherwise one case would start among the
// leftovers of another.
class DatabaseKnownSchemaTest : public ::testing::Test {
 protected:
  // A game file comes complete from makeInpootDatabase. The other two kinds are first created with
  // the password and then get their table, indexes and rows from the SQL above.
  QString make(Kind kind) {
    const QString path = dir.path() + QStringLiteral("/file.kvx");
    if (kind == Kind::Game) {
      makeInpootDatabase(path, 5);
    } else {
      // An EXPECT, because the fatal ASSERT macros return without a value and so do not compile in
      // a function that returns a QString.
      EXPECT_FALSE(createDatabaseFile(path, databasePassword()).pending());
      rawExec(path, kind == Kind::Hall ? kHall : kQuotes);
    }
    return path;
  }
  QTemporaryDir dir;
};

// The ground the other tests stand on: if one of these three files were refused as made, a
// kDbDamaged after a change would say nothing about the change.
TEST_F(DatabaseKnownSchemaTest, TheProgramsOwnFilesOpen) {
  for (Kind kind : {Kind::Game, Kind::Hall, Kind::Quotes}) {
    const QString path = make(kind);
    DatabaseConnection db;
    EXPECT_FALSE(db.openExclusive(path, databasePassword()).pending()) << int(kind);
    db.close();
    QFile::remove(path);
  }
}

// Row numbers and the spin total are whole numbers that may pass 32 bits.
TEST_F(DatabaseKnownSchemaTest, WideWholeNumbersOpen) {
  const QString path = make(Kind::Hall);
  // The spin total becomes 2 to the 40th, and adding 2 to the 32nd turns row numbers 1 and 2 into
  // 4294967297 and 4294967298. The same 1099511627776 in Lorng is damage in the shape cases, so
  // the permitted range depends on the column.
  rawExec(path, "UPDATE Hall SET Spintotal = 1099511627776, RowNumber = RowNumber + 4294967296");
  DatabaseConnection db;
  EXPECT_FALSE(db.openExclusive(path, databasePassword()).pending());
}

// Each case goes through the same steps: change a good file, see the open refused, repair, open
// again, and count what should have gone.
TEST_F(DatabaseKnownSchemaTest, AnythingElseIsDamagedAndTheRepairKeepsOnlyWhatTheProgramMakes) {
  for (const ForeignCase& c : kCases) {
    SCOPED_TRACE(c.name);
    const QString path = make(c.kind);
    rawExec(path, c.added);
    // Read after the change, so these are the bytes of the damaged file. The refused open must
    // leave them alone, and the repair must hand them on in its kept copy.
    const QByteArray original = fileBytes(path);
    const qsizetype rowsBefore = rawQuery(path, "SELECT rowid FROM Inpoot UNION ALL SELECT rowid FROM Hall").size();

    DatabaseConnection db;
    const AppError error = db.openExclusive(path, databasePassword());
    EXPECT_EQ(error.number, kDbDamaged) << error.description.toStdString();
    // A refused open must not leave the connection half open, as the same object opens the
    // repaired file further down.
    EXPECT_FALSE(db.isOpen());
    EXPECT_EQ(fileBytes(path), original);

    const RepairReport report = repairDatabase(path, databasePassword());
    ASSERT_FALSE(report.error.pending()) << report.error.description.toStdString();
    EXPECT_EQ(fileBytes(report.keptCopy), original);
    EXPECT_FALSE(db.openExclusive(path, databasePassword()).pending());
    db.close();
    const auto check = rawQuery(path, c.afterRepair);
    ASSERT_EQ(check.size(), 1);
    EXPECT_EQ(check[0][0].toLongLong(), 0);
    // Every row keeps its place.
    if (c.kind != Kind::Quotes) {
      EXPECT_EQ(rawQuery(path, "SELECT rowid FROM Inpoot UNION ALL SELECT rowid FROM Hall").size(), rowsBefore);
    }
    QFile::remove(path);
    QFile::remove(report.keptCopy);
  }
}

// A main table made otherwise than the program makes it, and the rows that
// must come back whole from its repair.
struct ShapeCase {
  const char* name;
  Kind kind;
  const char* added;
  const char* rows;  // the same on the undamaged file and the repaired one
};

// These queries sort by the key, so the lists read before and after a repair can be compared row
// by row, and they name their columns, so column order in the table does not matter.
const char kGameRows[] = "SELECT RowNumber, Bullean, Lorng, Streeng FROM Inpoot ORDER BY RowNumber";
const char kHallRows[] = "SELECT RowNumber, Player, Startcash, Endcash, SVOG FROM Hall ORDER BY RowNumber";
const char kQuoteRows[] = "SELECT id, Quotestr, Bmpindex FROM Quotez ORDER BY id";

// SQLite lets a trigger share its table's name, so looking up Inpoot by name alone could find the
// trigger. Since ALTER TABLE cannot change a column's type, other cases copy the rows into a new
// table T that takes over the old name; a TEXT column then holds 30 as '30', and the repair has to
// bring back the number. For the two oversized values the query multiplies Lorng by (RowNumber <>
// 3), which is 0 for row 3 and 1 elsewhere: the lost value drops out of the comparison while its
// row still counts.
const ShapeCase kShapeCases[] = {
    {"trigger named Inpoot", Kind::Game, "CREATE TRIGGER Inpoot AFTER UPDATE ON Inpoot BEGIN SELECT 1; END", kGameRows},
    {"trigger named Hall", Kind::Hall, "CREATE TRIGGER Hall AFTER UPDATE ON Hall BEGIN SELECT 1; END", kHallRows},
    {"trigger named Quotez", Kind::Quotes, "CREATE TRIGGER Quotez AFTER UPDATE ON Quotez BEGIN SELECT 1; END",
     kQuoteRows},
    {"number columns declared as text", Kind::Game,
     "CREATE TABLE T (RowNumber INTEGER PRIMARY KEY, Bullean TEXT, Lorng TEXT, Streeng TEXT);"
     "INSERT INTO T SELECT * FROM Inpoot; DROP TABLE Inpoot; ALTER TABLE T RENAME TO Inpoot;",
     kGameRows},
    {"row number kept as text", Kind::Game,
     "CREATE TABLE T (RowNumber TEXT, Bullean INTEGER, Lorng INTEGER, Streeng TEXT);"
     "INSERT INTO T SELECT * FROM Inpoot; DROP TABLE Inpoot; ALTER TABLE T RENAME TO Inpoot;",
     kGameRows},
    {"without row ids", Kind::Hall,
     "CREATE TABLE T (RowNumber INTEGER PRIMARY KEY, Player TEXT, Game TEXT, Startcash INTEGER, Endcash INTEGER, "
     "Reason INTEGER, Date TEXT, Spintotal INTEGER, ReelChange INTEGER, SymbolChange INTEGER, GeneralChange INTEGER, "
     "StatsResets INTEGER, GameReplays INTEGER, SVOG REAL, VOG REAL, MonteCarlo INTEGER) WITHOUT ROWID;"
     "INSERT INTO T SELECT * FROM Hall; DROP TABLE Hall; ALTER TABLE T RENAME TO Hall;",
     kHallRows},
    {"quote numbers declared as text, no row ids", Kind::Quotes,
     "CREATE TABLE T (id TEXT PRIMARY KEY, Quotestr TEXT, Bmpindex TEXT, Bmpfile BLOB) WITHOUT ROWID;"
     "INSERT INTO T SELECT * FROM Quotez; DROP TABLE Quotez; ALTER TABLE T RENAME TO Quotez;",
     kQuoteRows},
    {"1e308 in a whole-number column", Kind::Game, "UPDATE Inpoot SET Lorng = 1e308 WHERE RowNumber = 3",
     "SELECT RowNumber, Bullean, Streeng, Lorng * (RowNumber <> 3) FROM Inpoot ORDER BY RowNumber"},
    {"a whole number past 32 bits in a column read into 32 bits", Kind::Game,
     "UPDATE Inpoot SET Lorng = 1099511627776 WHERE RowNumber = 3",
     "SELECT RowNumber, Bullean, Streeng, Lorng * (RowNumber <> 3) FROM Inpoot ORDER BY RowNumber"},
    {"a unique index named like the program's own", Kind::Quotes,
     "DROP INDEX Qthumbnail; CREATE UNIQUE INDEX Qthumbnail ON Quotez (Bmpindex)", kQuoteRows},
};

// Stricter than the test before it: here the cells themselves are compared, and the repaired file
// must also take a new row.
TEST_F(DatabaseKnownSchemaTest, AMainTableMadeOtherwiseIsDamagedAndItsRepairBringsEveryRowBack) {
  for (const ShapeCase& c : kShapeCases) {
    SCOPED_TRACE(c.name);
    const QString path = make(c.kind);
    // Read before the change, while the table still has its proper form, so a value the change
    // itself converts, such as a number turned into text, cannot slip into what is expected.
    const auto rowsBefore = rawQuery(path, c.rows);
    ASSERT_FALSE(rowsBefore.isEmpty());
    rawExec(path, c.added);

    DatabaseConnection db;
    const AppError error = db.openExclusive(path, databasePassword());
    EXPECT_EQ(error.number, kDbDamaged) << error.description.toStdString();

    const RepairReport report = repairDatabase(path, databasePassword());
    ASSERT_FALSE(report.error.pending()) << report.error.description.toStdString();
    // All rows must be reported as recovered, also where a single value in one of them could not
    // be kept.
    EXPECT_EQ(report.count.rowsRecovered, rowsBefore.size());
    EXPECT_EQ(rawQuery(path, c.rows), rowsBefore);
    // The repaired file opens, and the program's own writes go through.
    ASSERT_FALSE(db.openExclusive(path, databasePassword()).pending());
    // Each insert leaves out the key, which a table without row ids would refuse because its
    // primary key may not be NULL. The new quote repeats the Bmpindex 1 of 'Two', so it would also
    // fail if the unique Qthumbnail had survived the repair.
    const char* write = c.kind == Kind::Game  ? "INSERT INTO Inpoot (Bullean, Lorng) VALUES (0, 7)"
                        : c.kind == Kind::Hall ? "INSERT INTO Hall (Player, Startcash) VALUES ('Cy', 7)"
                                               : "INSERT INTO Quotez (Quotestr, Bmpindex) VALUES ('Three', 1)";
    EXPECT_FALSE(db.execute(write).pending());
    db.close();
    QFile::remove(path);
    QFile::remove(report.keptCopy);
  }
}

// A main table missing a column the program reads or writes: what the
// column held is lost, and the rows that must come back from the repair.
struct MissingColumnCase {
  const char* name;
  Kind kind;
  const char* change;
  const char* column;  // the column named as missing, there again after the repair
  const char* rows;    // the same on the undamaged file and the repaired one
};

// Each query leaves out the lost column, so the same text runs before the change and after the
// repair. Renaming Player to Name keeps the names in the file under a column the program does not
// know, and the query does not ask for them back. Qthumbnail has to go before Bmpindex does, since
// SQLite will not drop a column that an index uses.
const MissingColumnCase kMissingColumnCases[] = {
    {"game texts dropped", Kind::Game, "ALTER TABLE Inpoot DROP COLUMN Streeng", "Streeng",
     "SELECT RowNumber, Bullean, Lorng FROM Inpoot ORDER BY RowNumber"},
    {"hall end cash dropped", Kind::Hall, "ALTER TABLE Hall DROP COLUMN Endcash", "Endcash",
     "SELECT RowNumber, Player, Startcash, SVOG FROM Hall ORDER BY RowNumber"},
    {"hall player renamed", Kind::Hall, "ALTER TABLE Hall RENAME COLUMN Player TO Name", "Player",
     "SELECT RowNumber, Startcash, Endcash, SVOG FROM Hall ORDER BY RowNumber"},
    {"quote pictures dropped", Kind::Quotes, "ALTER TABLE Quotez DROP COLUMN Bmpfile", "Bmpfile",
     "SELECT id, Quotestr, Bmpindex FROM Quotez ORDER BY id"},
    {"quote thumbnail numbers dropped", Kind::Quotes, "DROP INDEX Qthumbnail; ALTER TABLE Quotez DROP COLUMN Bmpindex",
     "Bmpindex", "SELECT id, Quotestr FROM Quotez ORDER BY id"},
};

TEST_F(DatabaseKnownSchemaTest, AMainTableMissingAColumnIsDamagedAtOpenAndItsRepairGivesTheColumnBack) {
  for (const MissingColumnCase& c : kMissingColumnCases) {
    SCOPED_TRACE(c.name);
    const QString path = make(c.kind);
    const auto rowsBefore = rawQuery(path, c.rows);
    ASSERT_FALSE(rowsBefore.isEmpty());
    rawExec(path, c.change);
    // Taken after the column is gone, to show that the refused open does not try to add it back by
    // itself.
    const QByteArray damaged = fileBytes(path);

    DatabaseConnection db;
    const AppError error = db.openExclusive(path, databasePassword());
    EXPECT_EQ(error.number, kDbDamaged);
    // The message has to name the column, for example "has no column Endcash", so a refusal for
    // some other reason does not pass.
    EXPECT_TRUE(error.description.contains(QStringLiteral("has no column %1").arg(QLatin1String(c.column))))
        << error.description.toStdString();
    EXPECT_EQ(fileBytes(path), damaged);

    const RepairReport report = repairDatabase(path, databasePassword());
    ASSERT_FALSE(report.error.pending()) << report.error.description.toStdString();
    EXPECT_EQ(rawQuery(path, c.rows), rowsBefore);
    const QByteArray columnThere = QByteArray("SELECT count(*) FROM pragma_table_info('") +
                                   (c.kind == Kind::Game ? "Inpoot" : c.kind == Kind::Hall ? "Hall" : "Quotez") +
                                   "') WHERE name = '" + c.column + "'";
    EXPECT_EQ(rawQuery(path, columnThere.constData()), (QList<QVariantList>{{1LL}}));
    EXPECT_FALSE(db.openExclusive(path, databasePassword()).pending());
    db.close();
    QFile::remove(path);
    QFile::remove(report.keptCopy);
  }
}

TEST_F(DatabaseKnownSchemaTest, ALibraryPastItsLimitIsDamagedAndItsRepairKeepsTheFirstQuotes) {
  const QString path = make(Kind::Quotes);
  // The recursion counts from 1 to 32766, and these quotes follow the two already there with ids 3
  // to 32768. 'Extra 32766', with id 32768, is therefore the one the repair has to give up.
  rawExec(path, "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 32766) "
                "INSERT INTO Quotez (Quotestr) SELECT 'Extra ' || i FROM n");
  // 32,768 quotes: one past the most a library holds.
  DatabaseConnection db;
  const AppError error = db.openExclusive(path, databasePassword());
  EXPECT_EQ(error.number, kDbDamaged) << error.description.toStdString();

  const RepairReport report = repairDatabase(path, databasePassword());
  ASSERT_FALSE(report.error.pending()) << report.error.description.toStdString();
  EXPECT_EQ(report.count.rowsRecovered, 32767);
  // The quote left out must show in the report, here as at least one damaged area, and not vanish
  // silently from an otherwise successful repair.
  EXPECT_GE(report.count.damagedAreas, 1);
  // A highest id of 32767 together with 32767 rows means ids 1 to 32767 without a gap, so it was
  // the last quote that went and not one from the middle.
  EXPECT_EQ(rawQuery(path, "SELECT max(id), count(*) FROM Quotez"), (QList<QVariantList>{{32767LL, 32767LL}}));
  EXPECT_FALSE(db.openExclusive(path, databasePassword()).pending());
}

// Type and name count together: Inpoot is known as a table but not as a trigger. Names beginning
// with sqlite_autoindex_ are given by SQLite itself to the indexes behind UNIQUE and PRIMARY KEY,
// so they must be let through. Date and Streeng hold text and are no number columns.
TEST(KnownSchemaTest, NamesTheProgramsObjectsAndNumberColumns) {
  EXPECT_TRUE(isKnownSchemaObject(QStringLiteral("table"), QStringLiteral("Inpoot")));
  EXPECT_TRUE(isKnownSchemaObject(QStringLiteral("index"), QStringLiteral("Qthumbnail")));
  EXPECT_TRUE(isKnownSchemaObject(QStringLiteral("index"), QStringLiteral("sqlite_autoindex_Hall_1")));
  EXPECT_FALSE(isKnownSchemaObject(QStringLiteral("trigger"), QStringLiteral("Inpoot")));
  EXPECT_FALSE(isKnownSchemaObject(QStringLiteral("view"), QStringLiteral("Hall")));
  EXPECT_FALSE(isKnownSchemaObject(QStringLiteral("table"), QStringLiteral("Notes")));
  EXPECT_TRUE(isNumberColumn(QStringLiteral("Hall"), QStringLiteral("MonteCarlo")));
  EXPECT_FALSE(isNumberColumn(QStringLiteral("Hall"), QStringLiteral("Date")));
  EXPECT_FALSE(isNumberColumn(QStringLiteral("Inpoot"), QStringLiteral("Streeng")));
}

}  // namespace
