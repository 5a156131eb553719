/*
 * Writes Inpoot tables in several older layouts to a temporary database file, runs
 * UpgradeInpootLayout on them and compares the rows and the loaded settings with what the upgrade
 * should leave. A fixture is written and closed first; then upgrade() opens the file, makes it the
 * current database, runs the conversion and releases the session, after which the file can be read
 * again by its path. The result shows in three places: the table, the global game() settings and
 * the messages collected in boxes. Stored values differ from row to row, so a value that lands in
 * the wrong row is noticed.
 */
#include "platform/DatabaseErrors.h"
#include "platform/DatabaseTestFiles.h"
#include "platform/MessageService.h"
#include "store/DatabaseAccess.h"
#include "store/GameRecords.h"
#include "store/InpootLayout.h"
#include "store/InpootUpgrade.h"
#include "store/SettingSlots.h"

#include <gtest/gtest.h>

using namespace tavlero;
using namespace tavlero::test;
namespace layout = tavlero::inpoot;

namespace {

// The k-th integer of a fixture (setting 185's row holds the value that
// versions below 4 kept as setting 195).
int storedInteger(int k) { return 1000 + k; }
QString storedText(int k) { return QStringLiteral("string %1").arg(k); }
// Rows 3, 6, 9 and so on hold 1, so flags shifted by a single row no longer match.
int storedFlag(int row) { return row % 3 == 0 ? 1 : 0; }

// Variants let a cell stay empty: a default QVariant is written as null, which a plain int or
// QString could not express.
struct Row {
  QVariant flag, integer, text;
};

// game() outlives the single test, so SetUp resets it; otherwise settings loaded by one test could
// satisfy the checks of the next.
class InpootUpgradeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game() = GameDefinition{};
    // This only names the path. writeRows() or the test itself creates the file, and the test
    // without an open database never does.
    file = dir.path() + QStringLiteral("/Slotdata.kvx");
  }
  // Most tests have already released the session in upgrade(), so this call also has to work when
  // none is left.
  void TearDown() override { releaseDatabaseSession(); }

  // A failed ASSERT leaves this helper, not the test that called it: the test is marked as failed
  // but its body still runs on.
  void writeRows(const std::vector<Row>& rows) {
    ASSERT_FALSE(createDatabaseFile(file).pending());
    DatabaseConnection db;
    ASSERT_FALSE(db.openExclusive(file, databasePassword()).pending());
    ASSERT_FALSE(createInpootTable(db, 0).pending());
    // One transaction spans all the inserts, up to 1043 for a single-column file, instead of a
    // commit for every row.
    ASSERT_FALSE(db.execute("BEGIN").pending());
    // The vector's order sets the row numbers: rows[0] becomes row 1, which the tests rely on when
    // they look up row r at index r - 1.
    for (const Row& row : rows) ASSERT_FALSE(appendInpootRow(db, row.flag, row.integer, row.text).pending());
    ASSERT_FALSE(db.execute("COMMIT").pending());
  }

  // The column layout: `integers` Lorng rows (row 537 the version), `texts`
  // Streeng rows, the other text cells empty.
  void makeColumnLayout(int version, int integers, int texts) {
    std::vector<Row> rows;
    for (int r = 1; r <= integers; ++r) {
      // The version shares the integer column with the settings, so row 537 holds it in place of
      // 1537.
      const int integer = r == layout::kLayoutVersionRow ? version : storedInteger(r);
      // Flag cells past the last flag row hold 0, while text cells past `texts` are null.
      rows.push_back({r <= layout::kBulleanRows ? storedFlag(r) : 0, integer,
                      r <= texts ? QVariant(storedText(r)) : QVariant()});
    }
    writeRows(rows);
  }

  // One value per row: 282 flags, 661 integers, 100 texts.
  void makeSingleColumnLayout(int version, int rowCount = layout::old::kSingleColumnRows) {
    std::vector<Row> rows;
    for (int r = 1; r <= rowCount; ++r) {
      Row row{0, QVariant(), QVariant()};
      // k is the row's place among the integers and t its place among the texts. With 282 flags
      // and 661 integers, row 283 gives k = 1, row 819 gives k = 537 (the version), and row 944
      // gives t = 1.
      const int k = r - layout::old::kSingleColumnFlags;
      const int t = k - layout::old::kSingleColumnIntegers;
      // The flag test has to come first: row 1 gives k = -281 and t = -942, which the test for
      // integers, t <= 0, would accept as well.
      if (r <= layout::old::kSingleColumnFlags) row.flag = storedFlag(r);
      else if (t <= 0) row.integer = k == layout::kLayoutVersionRow ? version : storedInteger(k);
      else row.text = storedText(t);
      rows.push_back(row);
    }
    writeRows(rows);
  }

  // UpgradeInpootLayout takes no argument and works on currentDatabase(), so the open connection
  // must be put there first. The session is released before returning because the tests then read
  // the file by its path.
  void upgrade() {
    auto db = std::make_shared<DatabaseConnection>();
    ASSERT_FALSE(db->openExclusive(file, databasePassword()).pending());
    currentDatabase() = db;
    UpgradeInpootLayout();
    releaseDatabaseSession();
  }

  // Each inner list holds flag, integer and text at index 0, 1 and 2. Taken before and after an
  // upgrade, two such lists compare the whole table at once.
  QList<QVariantList> content() const {
    return rawQuery(file, "SELECT Bullean, Lorng, Streeng FROM Inpoot ORDER BY RowNumber");
  }

  // What a file of layouts 1 and 2 (or single-column) holds after the upgrade.
  void expectConvertedFromVersion2() const {
    const auto rows = content();
    // A wrong row count must stop the helper here, since the loops below index up to the last row
    // of the current layout.
    ASSERT_EQ(rows.size(), layout::kLorngRows);
    for (int r = 1; r <= layout::kBulleanRows; ++r) EXPECT_EQ(rows[r - 1][0].toInt(), storedFlag(r)) << r;
    for (int r = 1; r <= layout::old::kVersion2Rows; ++r) {
      // A row keeps its stored integer unless it is one of four: two settings get new defaults,
      // the version row gets the current version, and randomQuoteOrder gets 1530, the number
      // stored in midiDevice's row 530.
      int expected = storedInteger(r);
      if (r == layout::settingRow(slot::featureBonusOnOriginLine)) expected = 0;
      if (r == layout::settingRow(slot::backgroundMidiOrder)) expected = -1;
      if (r == layout::kLayoutVersionRow) expected = layout::kCurrentLayoutVersion;
      if (r == layout::settingRow(slot::randomQuoteOrder)) expected = storedInteger(layout::settingRow(slot::midiDevice));
      EXPECT_EQ(rows[r - 1][1].toInt(), expected) << r;
    }
    // Rows 662 to 666 are new. They are compared as variants because toInt() would read an empty
    // cell as 0 too.
    for (int r = layout::old::kVersion2Rows + 1; r <= layout::kLorngRows; ++r) EXPECT_EQ(rows[r - 1][1], QVariant(0));
    // The 100 old texts are two blocks of 50, and each block grows to 100 places. Text 1 stays
    // game string 1, text 51 becomes saved default 1, and places 51 to 100 of both blocks are
    // empty.
    for (int e = 1; e <= 50; ++e) {
      EXPECT_EQ(rows[layout::gameStringRow(e) - 1][2].toString(), storedText(e));
      EXPECT_EQ(rows[layout::gameStringRow(50 + e) - 1][2], QVariant(QString()));
      EXPECT_EQ(rows[layout::savedDefaultStringRow(e) - 1][2].toString(), storedText(50 + e));
      EXPECT_EQ(rows[layout::savedDefaultStringRow(50 + e) - 1][2], QVariant(QString()));
    }
    // The moved value must reach the loaded settings as well as the file, or the running game
    // would go on with the old one.
    EXPECT_EQ(game().gameSettings[slot::randomQuoteOrder], storedInteger(layout::settingRow(slot::midiDevice)));
  }

  QTemporaryDir dir;
  QString file;
  // Collects the messages reported during the test, so that their number and text can be checked.
  ScopedScriptedMessages boxes;
};

TEST_F(InpootUpgradeTest, CurrentOrNewerLayoutIsOnlyRead) {
  for (int version : {5, 6}) {
    // The second round needs a fresh file, as the first round's is still at this path.
    QFile::remove(file);
    makeColumnLayout(version, layout::kLorngRows, layout::kStreengRows);
    const QByteArray before = fileBytes(file);
    upgrade();
    // Comparing bytes is stricter than comparing rows: rewriting the same values could already
    // change the file.
    EXPECT_EQ(fileBytes(file), before);
    EXPECT_EQ(game().gameSettings[slot::dataFormatVersion], version);
  }
  EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(InpootUpgradeTest, Version4GainsTheNewDefaultsAndNothingElseChanges) {
  makeColumnLayout(4, layout::kLorngRows, layout::kStreengRows);
  // The expectation starts from the table as stored and changes three cells, so an unwanted change
  // in any other cell fails the comparison.
  auto expected = content();
  expected[layout::settingRow(slot::featureBonusOnOriginLine) - 1][1] = 0;
  expected[layout::settingRow(slot::backgroundMidiOrder) - 1][1] = -1;
  expected[layout::kLayoutVersionRow - 1][1] = 5;
  upgrade();
  EXPECT_EQ(content(), expected);
  // The file now says 5, but the loaded settings keep the version that was found. Only a later run
  // reads 5, as SecondRunChangesNothing shows.
  EXPECT_EQ(game().gameSettings[slot::dataFormatVersion], 4);
  EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(InpootUpgradeTest, Version3MovesTheQuoteOrderToItsOwnRow) {
  makeColumnLayout(3, layout::kLorngRows, layout::kStreengRows);
  auto expected = content();
  // With this fixture the moved value is 1530, from row 530.
  const QVariant moved = expected[layout::settingRow(slot::midiDevice) - 1][1];
  expected[layout::settingRow(slot::randomQuoteOrder) - 1][1] = moved;  // row 530 keeps its value too
  expected[layout::settingRow(slot::featureBonusOnOriginLine) - 1][1] = 0;
  expected[layout::settingRow(slot::backgroundMidiOrder) - 1][1] = -1;
  expected[layout::kLayoutVersionRow - 1][1] = 5;
  upgrade();
  EXPECT_EQ(content(), expected);
  EXPECT_EQ(game().gameSettings[slot::randomQuoteOrder], moved.toInt());
}

TEST_F(InpootUpgradeTest, Version2GrowsTo666RowsAnd200Strings) {
  makeColumnLayout(2, layout::old::kVersion2Rows, layout::old::kVersion2Texts);
  upgrade();
  expectConvertedFromVersion2();
  EXPECT_EQ(game().gameSettings[slot::dataFormatVersion], 2);
  EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(InpootUpgradeTest, SingleColumnFileEndsInTheCurrentLayout) {
  makeSingleColumnLayout(1);
  upgrade();
  expectConvertedFromVersion2();
  EXPECT_EQ(game().gameSettings[slot::dataFormatVersion], 1);
  EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(InpootUpgradeTest, SecondRunChangesNothing) {
  makeSingleColumnLayout(2);
  upgrade();
  // The first run has converted the file to version 5, so the second one takes the path that only
  // reads.
  const QByteArray once = fileBytes(file);
  upgrade();
  EXPECT_EQ(fileBytes(file), once);
  EXPECT_EQ(game().gameSettings[slot::dataFormatVersion], 5);
}

TEST_F(InpootUpgradeTest, ShortSingleColumnFileIsReportedAsDamagedAndLeftUnconverted) {
  // 1000 rows cover the 282 flags, the 661 integers and 57 of the 100 texts. The version in row
  // 819 is therefore still readable, and only the row count gives the damage away.
  makeSingleColumnLayout(2, 1000);
  const auto before = content();
  upgrade();
  EXPECT_EQ(content(), before);
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_TRUE(boxes.shown[0].text.contains(QStringLiteral("has 1000 rows")));
  EXPECT_TRUE(boxes.shown[0].text.endsWith(QStringLiteral("Number: %1").arg(kDbDamaged)));
}

TEST_F(InpootUpgradeTest, RowsThatFitNoLayoutOfTheVersionFoundAreNotConverted) {
  // A version 2 file has exactly 661 rows; 666 rows claiming version 2 are a
  // current file with a damaged version cell.
  makeColumnLayout(2, layout::kLorngRows, layout::kStreengRows);
  const auto before = content();
  upgrade();
  EXPECT_EQ(content(), before);
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_TRUE(boxes.shown[0].text.endsWith(QStringLiteral("Number: %1").arg(kDbDamaged)));
}

TEST_F(InpootUpgradeTest, EmptyVersionCellIsReportedAndNothingWritten) {
  std::vector<Row> rows(layout::kLorngRows, Row{0, 4, QString()});
  // Only the version cell is null; the 4 in the other integer cells must not be taken for the
  // version.
  rows[layout::kLayoutVersionRow - 1].integer = QVariant();
  writeRows(rows);
  const QByteArray before = fileBytes(file);
  upgrade();
  EXPECT_EQ(fileBytes(file), before);
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_TRUE(boxes.shown[0].text.endsWith(QStringLiteral("Number: %1").arg(kDbInvalidUseOfNull)));
}

TEST_F(InpootUpgradeTest, DatabaseWithoutInpootIsReported) {
  ASSERT_FALSE(createDatabaseFile(file).pending());
  const QByteArray before = fileBytes(file);
  upgrade();
  EXPECT_EQ(fileBytes(file), before);
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_TRUE(boxes.shown[0].text.contains(QStringLiteral("no such table: Inpoot")));
}

TEST_F(InpootUpgradeTest, NoDatabaseOpenIsReportedNotACrash) {
  // SetUp opens no database and upgrade() is not used here, so the function meets a session
  // without a connection.
  UpgradeInpootLayout();
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_TRUE(boxes.shown[0].text.startsWith(QStringLiteral("The following Error occurred:")));
}

}  // namespace
