// Seeded damage to a quote library, opened by the quote editor (its lists
// and its first page) and by the game's quote choice, with both answers to
// the repair question. Whatever the damage, each opening ends, and the file
// is either as it was or kept beside the repaired one.
#include "QuotesEngineFixture.h"

#include "store/DatabaseAccess.h"
#include "support/DatabaseDamage.h"
#include "support/HangWatch.h"

#include <QDir>

namespace tavlero::quotes::test {
namespace {

using tavlero::test::DatabaseDamage;

// Each of the 200 seeds is opened twice, once for each answer to the repair question, so a full
// run makes 400 openings.
constexpr int kMutations = 200;
constexpr int kQuotes = 40;

// Each entry builds its SQL only when it is called and draws its choices from the DatabaseDamage
// it is given, so one list serves all seeds. The foreign schema's damage comes first, then damage
// to the quotes' own columns and indexes, then that of the main table.
std::vector<DatabaseDamage::Statement> libraryDamage() {
  std::vector<DatabaseDamage::Statement> statements =
      tavlero::test::foreignSchemaDamage(QStringLiteral("Quotez"), QStringLiteral("Bmpindex"));
  const auto row = [](DatabaseDamage& d) { return d.pick(1, kQuotes); };
  // `id` is among the columns, so a row can lose its identity as well as its contents.
  statements.push_back([row](DatabaseDamage& d) {
    static const char* columns[] = {"Bmpindex", "Quotestr", "Bmpfile", "id"};
    return QStringLiteral("UPDATE Quotez SET %1 = %2 WHERE id = %3")
        .arg(QLatin1String(columns[d.pick(0, 3)]), d.oddValue())
        .arg(row(d));
  });
  statements.push_back([row](DatabaseDamage& d) { return QStringLiteral("DELETE FROM Quotez WHERE id >= %1").arg(row(d)); });
  // The blank in "id % 3" keeps QString::arg from reading it as a place marker. Shifts run both
  // ways: index 1 moved by -5 becomes -4, and moved by 600 becomes 601.
  statements.push_back([](DatabaseDamage& d) {
    return QStringLiteral("UPDATE Quotez SET Bmpindex = Bmpindex + %1 WHERE id % 3 = 0").arg(d.pick(-5, 600));
  });
  statements.push_back([](DatabaseDamage& d) {
    return d.pick(0, 1) ? QStringLiteral("DROP INDEX Qorder") : QStringLiteral("DROP INDEX Qthumbnail");
  });
  statements.push_back([](DatabaseDamage& d) {
    static const char* columns[] = {"Quotestr", "Bmpindex", "Bmpfile"};
    const QString column = QLatin1String(columns[d.pick(0, 2)]);
    return d.pick(0, 1) ? QStringLiteral("ALTER TABLE Quotez DROP COLUMN %1").arg(column)
                        : QStringLiteral("ALTER TABLE Quotez RENAME COLUMN %1 TO Other").arg(column);
  });
  statements.push_back([](DatabaseDamage&) { return QStringLiteral("DROP TABLE Quotez"); });
  // The recursive query yields 1 up to kQuoteCountLimit, one row for each, and adds them to the
  // rows already there, so a table that still has quotes ends above the largest count.
  for (auto& statement : tavlero::test::mainTableDamage(
           {QStringLiteral("Quotez"), QStringLiteral("id"), QStringLiteral("Bmpindex"), QStringLiteral("Qorder"),
            QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                           "INSERT INTO Quotez (Quotestr) SELECT 'Extra ' || i FROM n").arg(kQuoteCountLimit)}))
    statements.push_back(std::move(statement));
  return statements;
}

// Pictures 1 to 6 go to positions 0, 5, 10, 15, 20 and 25. Picture 2 therefore belongs to position
// 5, and position 3 refers to it without bytes of its own being set here.
std::vector<SeedQuote> seedLibrary() {
  std::vector<SeedQuote> quotes = numberedQuotes(kQuotes);
  for (int i = 0; i < 6; ++i) quotes[static_cast<std::size_t>(i * 5)] = {QStringLiteral("Pictured %1").arg(i), i + 1, pictureBytes(i + 1)};
  quotes[3].thumbnail = 2;  // a sharer of picture 2
  return quotes;
}

class DamagedQuoteLibraryFuzzTest : public QuotesEngineFixture {
 protected:
  // Opens the library in `directory` as the editor and the game screen do.
  void openEverywhere(const QString& directory, bool repair) {
    // These are the fixture's own members, so each call moves the whole fixture to the new
    // directory. The state is then set back to its defaults, since quotes turned off by one
    // damaged file would otherwise keep the next from being opened.
    prefix = directory + QLatin1Char('/');
    library = prefix + QStringLiteral("Quotes.kvx");
    game() = GameDefinition{};
    play() = PlayState{};
    quoteState() = QuoteState{};
    storeState().dataDirPrefix = prefix;
    game().gameStrings[slot::quotesDirectory] = prefix;
    boxes.answers.clear();
    boxes.shown.clear();
    // Far more answers than the one question allowed, so that a question which keeps coming back
    // is answered each time and shows in the count below.
    for (int i = 0; i < 12; ++i) boxes.queue(repair ? MessageAnswer::Yes : MessageAnswer::No);
    questions.answers.clear();
    state = {};
    view = {};
    // The editor's way in: its lists, then the first page at scale 1.0. The game's way in follows
    // with `show`, on whatever the editor left of the file.
    engine().reloadLists(state, view, true);
    engine().fillRows(state, view, 1.0);
    int index = 0;
    show(index);
    // The session is let go before the caller compares the file's bytes and its temporary
    // directory is removed.
    storeState().databasePath.clear();
    releaseDatabaseSession();
    // Every opening reads the same file: one question in all, about the user's file.
    int questions = 0;
    QStringList texts;
    for (const auto& shown : boxes.shown) {
      texts << shown.text;
      if (shown.text.endsWith(QLatin1String("Attempt to Repair it?"))) ++questions;
      EXPECT_FALSE(shown.text.contains(QLatin1String(".repair.kvx"))) << shown.text.toStdString();
    }
    EXPECT_LE(questions, 1) << "the repair question came back: " << texts.join(QStringLiteral(" | ")).toStdString();
  }
};

TEST_F(DamagedQuoteLibraryFuzzTest, EveryOpeningEndsAndNeverRewritesTheFileWithoutKeepingIt) {
  tavlero::test::HangWatch watch(std::chrono::seconds(30));
  // openEverywhere points `library` at a temporary directory, so the path of the undamaged library
  // is held here for the later copies.
  const QString original = library;
  makeLibrary(original, seedLibrary());
  const std::vector<DatabaseDamage::Statement> statements = libraryDamage();
  int whole = 0;
  for (unsigned seed = 1; seed <= kMutations; ++seed) {
    QTemporaryDir damagedDir;
    const QString damaged = damagedDir.filePath("Quotes.kvx");
    ASSERT_TRUE(QFile::copy(original, damaged));
    DatabaseDamage(damaged, seed).apply(statements);
    // Read once and written to two directories, so both answers meet exactly the same damage.
    const QByteArray damagedBytes = fileBytes(damaged);

    for (const bool repair : {false, true}) {
      SCOPED_TRACE(testing::Message() << "seed " << seed << (repair ? ", repair" : ", no repair"));
      QTemporaryDir directory;
      const QString file = directory.filePath("Quotes.kvx");
      writeFile(file, damagedBytes);
      watch.start("seed " + std::to_string(seed) + (repair ? " with repair" : " without repair"));
      openEverywhere(directory.path(), repair);
      watch.stop();

      // `whole` counts only files left untouched. A file that was changed can still pass below,
      // when a copy beside it holds the damaged bytes.
      bool kept = fileBytes(file) == damagedBytes;
      whole += kept ? 1 : 0;
      // Quotes.damaged.kvx is the one other library name allowed; a working copy still lying here
      // fails the test.
      for (const QString& name : QDir(directory.path()).entryList({QStringLiteral("*.kvx")}, QDir::Files)) {
        if (name == QLatin1String("Quotes.kvx")) continue;
        EXPECT_EQ(name, QStringLiteral("Quotes.damaged.kvx")) << "left behind";
        kept = kept || fileBytes(directory.filePath(name)) == damagedBytes;
      }
      EXPECT_TRUE(kept) << "the damaged file was rewritten and not kept";
    }
  }
  // The damage is varied: some files are repaired, many are left as they were.
  EXPECT_GT(whole, 0);
  // Reaching 400 would mean that no opening changed its file, and the repair would have gone
  // untested.
  EXPECT_LT(whole, 2 * kMutations);
}

}  // namespace
}  // namespace tavlero::quotes::test
