// Seeded damage to a Hall of Fame, opened as the grid opens it with both
// answers to the repair question and read page by page at every position.
// Whatever the damage, the opening ends, and the file is either as it was or
// kept beside the repaired one.
#include "platform/DatabaseConnection.h"
#include "platform/DatabasePassword.h"
#include "platform/MessageService.h"
#include "stats/HallGridPage.h"
#include "store/DatabaseAccess.h"
#include "store/GameRecords.h"
#include "store/HallOfFame.h"
#include "store/SettingSlots.h"
#include "support/DatabaseDamage.h"
#include "support/HangWatch.h"
#include "support/ScopedEnvironment.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace tavlero {
namespace {

using test::DatabaseDamage;

// Each seed is opened twice, once for each answer, so this gives 400 openings.
constexpr int kMutations = 200;
constexpr int kRows = 25;

// The random pick in hallDamage runs from 0 to 11 to match these twelve names, so its upper bound
// has to change with this list.
const char* const kNumberColumns[] = {"Startcash", "Endcash",       "Reason",      "Spintotal", "ReelChange",
                                      "SymbolChange", "GeneralChange", "StatsResets", "GameReplays", "SVOG",
                                      "VOG",       "MonteCarlo"};

// Gathers the kinds of damage as functions that build one SQL statement each. Nothing runs here:
// DatabaseDamage::apply receives the list together with a seed, and the random numbers are drawn
// from the object passed to each function.
std::vector<DatabaseDamage::Statement> hallDamage() {
  std::vector<DatabaseDamage::Statement> statements = test::foreignSchemaDamage(QStringLiteral("Hall"),
                                                                               QStringLiteral("Startcash"));
  const auto row = [](DatabaseDamage& d) { return d.pick(1, kRows); };
  statements.push_back([row](DatabaseDamage& d) {
    return QStringLiteral("UPDATE Hall SET %1 = %2 WHERE RowNumber = %3")
        .arg(QLatin1String(kNumberColumns[d.pick(0, 11)]), d.oddValue())
        .arg(row(d));
  });
  statements.push_back([row](DatabaseDamage& d) {
    return QStringLiteral("UPDATE Hall SET %1 = %2 WHERE RowNumber = %3")
        .arg(d.pick(0, 1) ? QStringLiteral("Player") : QStringLiteral("Date"), d.oddValue())
        .arg(row(d));
  });
  statements.push_back([row](DatabaseDamage& d) { return QStringLiteral("DELETE FROM Hall WHERE RowNumber = %1").arg(row(d)); });
  // Moves the numbers of the rows above a picked one, which leaves gaps or negative numbers: with
  // -1000, row 5 becomes -995. Picking row 25 leaves no row above it to move.
  statements.push_back([](DatabaseDamage& d) {
    return QStringLiteral("UPDATE Hall SET RowNumber = RowNumber + %1 WHERE RowNumber > %2").arg(d.pick(-1000, 1000)).arg(d.pick(1, kRows));
  });
  statements.push_back([](DatabaseDamage& d) {
    static const char* columns[] = {"Player", "Date", "Startcash", "VOG", "MonteCarlo"};
    const QString column = QLatin1String(columns[d.pick(0, 4)]);
    return d.pick(0, 1) ? QStringLiteral("ALTER TABLE Hall DROP COLUMN %1").arg(column)
                        : QStringLiteral("ALTER TABLE Hall RENAME COLUMN %1 TO Other").arg(column);
  });
  statements.push_back([](DatabaseDamage&) { return QStringLiteral("DROP TABLE Hall"); });
  // The recursive query counts i from 1 to 3000 and so adds 3000 rows, far more than the 25 the
  // fixture writes. That is why openAndPage puts a limit on the rows it reads.
  for (auto& statement : test::mainTableDamage(
           {QStringLiteral("Hall"), QStringLiteral("RowNumber"), QStringLiteral("Spintotal"), QString(),
            QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) "
                           "INSERT INTO Hall (Player, Startcash) SELECT 'Extra', i FROM n")}))
    statements.push_back(std::move(statement));
  return statements;
}

// The repair question was asked at most once, and no message named a file
// the user never made.
void expectOneQuestionAboutTheUsersFile(const ScriptedMessages& boxes) {
  int questions = 0;
  for (const ScriptedMessages::Shown& shown : boxes.shown) {
    if (shown.text.endsWith(QLatin1String("Attempt to Repair it?"))) ++questions;
    EXPECT_FALSE(shown.text.contains(QLatin1String(".repair.kvx"))) << shown.text.toStdString();
  }
  EXPECT_LE(questions, 1) << "the repair question came back";
}

// Opens the Hall of Fame as the grid does, answering the repair question so,
// and reads every page at every horizontal position. True when it opened.
bool openAndPage(bool repair) {
  ScopedScriptedMessages boxes;
  // Four answers are queued although one question is allowed, so a question that comes back still
  // gets an answer and is then counted as a failure.
  for (int i = 0; i < 4; ++i) boxes.queue(repair ? MessageAnswer::Yes : MessageAnswer::No);
  QString path;
  const bool opened = OpenGameDatabase(path, hallOfFameMode);
  expectOneQuestionAboutTheUsersFile(boxes);
  if (!opened) {
    // The session is released after a failed opening too, so that the next opening starts without
    // anything left from this one.
    releaseDatabaseSession();
    return false;
  }
  std::shared_ptr<DatabaseConnection> db = openedDatabase();
  int count = 0;
  // A pending error in the count skips the paging, but the file still counts as opened.
  if (!CountHallRows(*db, count).pending()) {
    // At most 200 rows are read in steps of ten, which is 20 pages at 8 positions, or 160 reads.
    // With 25 rows the tops are 0, 10 and 20.
    for (int top = 0; top < std::min(count, 200); top += 10)
      for (int position = 0; position <= 7; ++position) {
        HallGridPage page;
        // The break leaves only the loop over positions, so reading goes on with the next ten
        // rows.
        if (ReadHallGridPage(*db, top, 10, position, QStringLiteral("."), page).pending()) break;
      }
  }
  releaseDatabaseSession();
  return true;
}

// Builds one intact Hall of Fame of 25 rows in a temporary home before the test. The test damages
// copies of it and leaves this original as it is.
class DamagedHallOfFameFuzzTest : public ::testing::Test {
 protected:
  void SetUp() override {
    environment.set("XDG_DATA_HOME", QFile::encodeName(home.filePath("data")));
    environment.set("XDG_CONFIG_HOME", QFile::encodeName(home.filePath("config")));
    original = home.filePath("Hallfame.kvx");
    ASSERT_TRUE(QFile::copy(QStringLiteral(TAVLERO_SHARE_DIR "/Hallfame.kvx"), original));
    // QFile::copy carries the permissions over, so a shipped file that is read-only would give a
    // copy that cannot be opened for writing.
    QFile(original).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    DatabaseConnection db;
    ASSERT_FALSE(db.openExclusive(original, databasePassword()).pending());
    // The rows differ so that a statement hits varied values. Row 6, for example, has start cash
    // 300, end cash 240, a VOG of -92, an SVOG of 96 and 500000 samples.
    for (int n = 1; n <= kRows; ++n) {
      HallRow row;
      row.player = QStringLiteral("Player %1").arg(n);
      row.game = QStringLiteral("Game %1").arg(n % 4);
      row.startCash = 50 * n;
      row.endCash = 40 * n;
      row.date = QDate(2026, 12, n % 28 + 1);
      row.spinTotal = 1000 * n;
      row.vog = n % 2 ? 95.5 : -92;
      row.svog = 90 + n;
      row.monteCarlo = n % 3 ? 0 : 500000;
      ASSERT_FALSE(AppendHallRow(db, row).pending());
    }
  }
  void TearDown() override {
    // Both are shared by the whole process, so the folder set by this test would otherwise reach
    // the next one.
    game() = GameDefinition{};
    storeState() = StoreState{};
  }
  QTemporaryDir home;
  test::ScopedEnvironment environment;
  QString original;
};

TEST_F(DamagedHallOfFameFuzzTest, EveryOpeningEndsAndNeverRewritesTheFileWithoutKeepingIt) {
  // The watch is started and stopped around each opening, so the thirty seconds apply to one
  // opening and not to the whole run.
  test::HangWatch watch(std::chrono::seconds(30));
  const std::vector<DatabaseDamage::Statement> statements = hallDamage();
  int opened = 0;
  for (unsigned seed = 1; seed <= kMutations; ++seed) {
    QTemporaryDir damagedDir;
    const QString damaged = damagedDir.filePath("Hallfame.kvx");
    ASSERT_TRUE(QFile::copy(original, damaged));
    DatabaseDamage(damaged, seed).apply(statements);
    // Both answers start from these same bytes, so each seed's two openings face identical damage,
    // and the bytes also serve to tell whether the file was kept.
    const QByteArray damagedBytes = test::fileBytes(damaged);

    for (const bool repair : {false, true}) {
      SCOPED_TRACE(testing::Message() << "seed " << seed << (repair ? ", repair" : ", no repair"));
      QTemporaryDir profile;
      const QString file = profile.filePath("Hallfame.kvx");
      test::writeFileBytes(file, damagedBytes);
      // Clears what the previous opening left in the shared state before the new folder is set
      // below.
      game() = GameDefinition{};
      storeState() = StoreState{};
      game().gameStrings[slot::hallOfFameDirectory] = profile.path() + QLatin1Char('/');
      watch.start("seed " + std::to_string(seed) + (repair ? " with repair" : " without repair"));
      opened += openAndPage(repair) ? 1 : 0;
      watch.stop();

      // It is enough that one file still holds the damaged bytes: the opened one if nothing was
      // repaired, or the one kept beside it. Other file names in the folder fail the check, which
      // catches working files left behind.
      bool kept = test::fileBytes(file) == damagedBytes;
      for (const QString& name : QDir(profile.path()).entryList(QDir::Files, QDir::Name)) {
        if (name == QLatin1String("Hallfame.kvx")) continue;
        EXPECT_EQ(name, QStringLiteral("Hallfame.damaged.kvx")) << "left behind";
        kept = kept || test::fileBytes(profile.filePath(name)) == damagedBytes;
      }
      EXPECT_TRUE(kept) << "the damaged file was rewritten and not kept";
    }
  }
  // The damage is varied: some files still open, some do not.
  EXPECT_GT(opened, 0);
  EXPECT_LT(opened, 2 * kMutations);
}

}  // namespace
}  // namespace tavlero
