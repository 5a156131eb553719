// The quote editor on libraries and disks that fight back: broken numbering,
// huge texts, a nearly full disk.
#include "QuotesEngineFixture.h"

#include "platform/DatabaseTestFiles.h"

namespace tavlero::quotes::test {
namespace {

using tavlero::test::FileSizeLimit;

// Adds nothing to the engine fixture but a name of its own for these tests. Each one writes the
// library it needs.
class QuotesEngineHostileTest : public QuotesEngineFixture {};

bool integrityOk(const QString& path) {
  // SQLite answers with the single row "ok" for a sound file and with its findings otherwise, so
  // both the row count and the text are checked.
  const auto rows = tavlero::test::rawQuery(path, "PRAGMA integrity_check");
  return rows.size() == 1 && rows[0][0].toString() == QStringLiteral("ok");
}

TEST_F(QuotesEngineHostileTest, EveryOperationOnBrokenNumberingKeepsTheFileWhole) {
  // Breaks the numbering rules in several ways at once: number 3 has two owners and a sharer,
  // number 2 has no picture, 600 leaves a gap, and -4 is negative but has a picture. The empty
  // text sorts first, so it is row 0.
  makeLibrary(library, {{"A", 1, pictureBytes(1)},
                        {"B", 3, pictureBytes(3)},
                        {"C", 3, pictureBytes(33)},
                        {"D", 600, pictureBytes(6)},
                        {"E", 0},
                        {"F", 3},
                        {"G", -4, pictureBytes(9)},
                        {"", 2}});
  for (int row = 0; row < 8; ++row) {
    // Starts each round from a clean state, so nothing from the previous quote's edits is carried
    // over.
    state = {};
    state.currentQuote = row;
    engine().fillRows(state, view, 1.0);
    engine().showCandidate(state, view);
    state.thumbnailChanged = true;
    // Index 0 together with picture bytes stands for a new picture. The next assign passes no
    // bytes and index 3 to share an existing number, and the last one removes the thumbnail.
    state.thumbIndex = 0;
    state.noThumbnail = false;
    // More answers than an assign should need. Once they run out the script answers no, which
    // would cut an operation short. Assigning the list also drops answers left from the step
    // before.
    questions.answers = {true, true, true};
    engine().assign(state, view, QStringLiteral("T%1").arg(row), pictureBytes(row + 40));
    state.thumbIndex = 3;
    questions.answers = {true, true, true};
    engine().assign(state, view, QStringLiteral("U%1").arg(row), {});
    state.noThumbnail = true;
    questions.answers = {true, true, true};
    engine().assign(state, view, QStringLiteral("V%1").arg(row), {});
  }
  // Checks that the database file is sound, not that the numbering is, since the numbering was
  // broken from the start.
  EXPECT_TRUE(integrityOk(library));
  EXPECT_EQ(stored().size(), 8u);  // renamed, renumbered, but every quote kept
  EXPECT_EQ(engine().append(state, view), EngineOutcome::Done);
  EXPECT_EQ(engine().purgeAndExport(), EngineOutcome::Done);
  // Ten deletes on nine quotes, the eight above and the appended one. Eight go through, and the
  // last quote is kept however often its deletion is asked for.
  for (int i = 0; i < 10; ++i) {
    questions.answers = {true};
    state.currentQuote = 0;
    engine().remove(state);
  }
  EXPECT_TRUE(integrityOk(library));
  EXPECT_EQ(stored().size(), 1u);  // every delete went through, and the last quote stays
}

TEST_F(QuotesEngineHostileTest, AHundredThousandCharacterTextIsShownExportedAndNeverStored) {
  const QString huge(100000, u'x');
  makeLibrary(library, {{huge, 1, pictureBytes(1)}, {"B", 0}});
  EXPECT_EQ(engine().fillRows(state, view, 1.0), EngineOutcome::Done);
  EXPECT_EQ(engine().reloadLists(state, view, true), EngineOutcome::Done);
  // B sorts before the long run of x, so it is in row 0.
  state.currentQuote = 0;  // "B"
  EXPECT_EQ(engine().assign(state, view, huge + QStringLiteral("y"), {}), EngineOutcome::Done);
  // The typed 100001 characters are cut to 172 before they are stored.
  EXPECT_EQ(view.assignedText.size(), 172);
  setting(slot::writeQuotesToText) = 1;
  questions.exportPath = prefix + QStringLiteral("out.txt");
  EXPECT_EQ(engine().purgeAndExport(), EngineOutcome::Done);
  // The long text already in the library is not cut on its way out, so the file is longer than
  // that text alone.
  EXPECT_GT(QFileInfo(prefix + QStringLiteral("out.txt")).size(), 100000);
  EXPECT_EQ(engine().purgeAndExport(QStringLiteral("1x"), 1), EngineOutcome::Done);
}

TEST_F(QuotesEngineHostileTest, AFullDiskDuringAssignLeavesTheLibraryAsItWas) {
  makeLibrary(library, numberedQuotes(30));
  const auto before = stored();
  const qint64 size = QFileInfo(library).size();
  state.currentQuote = 3;
  state.thumbnailChanged = true;
  state.thumbIndex = 0;
  {
    // Lets the library grow by 4096 bytes at most, far too little for the picture, so the write
    // fails partway as on a full disk. The limit ends with the block, before the checks that need
    // to work normally.
    FileSizeLimit limit(static_cast<rlim_t>(size + 4096));
    EXPECT_EQ(engine().assign(state, view, QStringLiteral("Renamed"), pictureBytes(5, 300000)),
              EngineOutcome::Failed);
  }
  EXPECT_TRUE(integrityOk(library));
  EXPECT_EQ(numbering(stored()), numbering(before));
  // The same call goes through once there is room, so the failure left neither a lock nor a
  // half-changed state behind.
  EXPECT_EQ(engine().assign(state, view, QStringLiteral("Renamed"), pictureBytes(5, 300000)), EngineOutcome::Done);
}

TEST_F(QuotesEngineHostileTest, AFullDiskDuringExportKeepsTheOldFileAndLeavesNoScratch) {
  std::vector<SeedQuote> quotes;
  // 200 texts of more than 400 characters make over 80000 bytes, far past the limit of 4096 below.
  // The number at the end keeps the texts unique.
  for (int i = 0; i < 200; ++i) quotes.push_back({QString(400, QChar(u'a' + i % 26)) + QString::number(i)});
  makeLibrary(library, quotes);
  writeFile(prefix + QStringLiteral("kept.txt"), "precious");
  setting(slot::writeQuotesToText) = 1;
  questions.exportPath = prefix + QStringLiteral("kept.txt");
  {
    FileSizeLimit limit(4096);
    EXPECT_EQ(engine().purgeAndExport(), EngineOutcome::Failed);
  }
  // The old file must survive whole, so a failed export may not have emptied or partly overwritten
  // it.
  EXPECT_EQ(fileBytes(prefix + QStringLiteral("kept.txt")), QByteArray("precious"));
  EXPECT_TRUE(integrityOk(library));
  QStringList files = QDir(prefix).entryList(QDir::Files);
  files.sort();
  // The sort is case-sensitive, which puts the capital Q before the small k. Any leftover scratch
  // file would show up as an extra entry.
  EXPECT_EQ(files, (QStringList{"Quotes.kvx", "kept.txt"}));
}

TEST_F(QuotesEngineHostileTest, AnExportIsNeverWrittenOverADatabase) {
  makeLibrary(library, {{"A"}, {"B"}});
  setting(slot::writeQuotesToText) = 1;
  const QByteArray before = fileBytes(library);
  // The link has a harmless .txt name but leads to the library, so looking at the extension alone
  // would not catch it.
  ASSERT_TRUE(QFile::link(library, prefix + QStringLiteral("linked.txt")));
  // Three ways to hit a database: the open library itself, another one with its extension in
  // capitals, and the link.
  for (const QString& name : {QStringLiteral("Quotes.kvx"), QStringLiteral("Hallfame.KVX"), QStringLiteral("linked.txt")}) {
    SCOPED_TRACE(name.toStdString());
    writeFile(prefix + QStringLiteral("Hallfame.KVX"), "hall");
    // Cleared every round, so the check below sees only this name's message.
    questions.told.clear();
    questions.exportPath = prefix + name;
    EXPECT_EQ(engine().purgeAndExport(), EngineOutcome::Refused);
    EXPECT_EQ(questions.told, QStringList{kExportOverDatabase});
  }
  EXPECT_EQ(fileBytes(library), before);
  EXPECT_EQ(fileBytes(prefix + QStringLiteral("Hallfame.KVX")), QByteArray("hall"));
  EXPECT_EQ(numbering(stored()).size(), 2u);
}

TEST_F(QuotesEngineHostileTest, ScratchPictureLinkedOutsideIsNotWrittenThrough) {
  QTemporaryDir outside;
  const QString precious = outside.filePath(QStringLiteral("photo.bmp"));
  writeFile(precious, "precious");
  // q0.bmp is where the first row's picture goes. Writing through the link would overwrite the
  // photo outside.
  ASSERT_TRUE(QFile::link(precious, prefix + QStringLiteral("q0.bmp")));
  makeLibrary(library, {{"A", 1, pictureBytes(1)}});
  EXPECT_EQ(engine().fillRows(state, view, 1.0), EngineOutcome::Done);
  EXPECT_EQ(fileBytes(precious), QByteArray("precious"));
  // The link has been replaced by an ordinary file holding the row's picture, and its target is
  // untouched.
  EXPECT_FALSE(QFileInfo(prefix + QStringLiteral("q0.bmp")).isSymLink());
  EXPECT_EQ(fileBytes(prefix + QStringLiteral("q0.bmp")), pictureBytes(1));
}

// Counts the boxes that offer a repair by how their text ends, so other messages do not disturb
// the count.
int repairQuestions(const ScriptedMessages& boxes) {
  return static_cast<int>(std::count_if(boxes.shown.begin(), boxes.shown.end(), [](const auto& shown) {
    return shown.text.endsWith(QLatin1String("Attempt to Repair it?"));
  }));
}

// Adds a view through SQLite directly, past the program's own code. The library then counts as
// damaged, and the file's content changes with every view added.
void addView(const QString& path, const char* name) {
  sqlite3* db = nullptr;
  sqlite3_open(QFile::encodeName(path).constData(), &db);
  const QByteArray sql = QByteArray("CREATE VIEW ") + name + " AS SELECT Quotestr FROM Quotez";
  sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr);
  sqlite3_close(db);
}

// The game screen opens the library at every spin: a damaged one whose repair
// was declined asks no more until the file changes.
TEST_F(QuotesEngineHostileTest, ADeclinedRepairIsAskedOncePerStateOfTheFile) {
  makeLibrary(library, numberedQuotes(5));
  addView(library, "Mine");
  const QByteArray damaged = tavlero::test::fileBytes(library);
  for (int spin = 0; spin < 6; ++spin) {
    // An answer is ready for every spin, so a repeated question would be answered and counted.
    boxes.queue(MessageAnswer::No);
    int index = 0;
    EXPECT_FALSE(show(index));
  }
  EXPECT_EQ(repairQuestions(boxes), 1);
  // Declining must leave the file exactly as it was.
  EXPECT_EQ(tavlero::test::fileBytes(library), damaged);

  // Changed since: asked again, once.
  addView(library, "Another");
  for (int spin = 0; spin < 3; ++spin) {
    boxes.queue(MessageAnswer::No);
    int index = 0;
    EXPECT_FALSE(show(index));
  }
  // The boxes shown are not cleared in between, so this is the one question from before plus one
  // for the changed file.
  EXPECT_EQ(repairQuestions(boxes), 2);
}

// A library missing a column the editor and the game read is damaged like
// any other: the editor's opening and the game's quotes ask once whether to
// repair it, and none of them meets the missing column at each use.
TEST_F(QuotesEngineHostileTest, ALibraryMissingAColumnIsOfferedItsRepairOnce) {
  // The second change drops the index first, because SQLite refuses to drop a column that an index
  // still uses.
  for (const char* change : {"ALTER TABLE Quotez DROP COLUMN Bmpfile",
                             "DROP INDEX Qthumbnail; ALTER TABLE Quotez DROP COLUMN Bmpindex"}) {
    for (const bool repair : {false, true}) {
      SCOPED_TRACE(testing::Message() << change << (repair ? ", repaired" : ", not repaired"));
      // Removes the damaged copy that an earlier round may have left, so each round starts alike.
      QFile::remove(prefix + QStringLiteral("Quotes.damaged.kvx"));
      makeLibrary(library, {{"A pictured quote", 1, pictureBytes(1)}, {"B plain quote", 0}, {"C sharer", 1}});
      tavlero::test::rawExec(library, change);
      const QByteArray damaged = fileBytes(library);
      boxes.shown.clear();
      boxes.answers.clear();
      // More answers than the eight uses below, three by the editor and five spins, could ask for
      // if each asked once.
      for (int i = 0; i < 12; ++i) boxes.queue(repair ? MessageAnswer::Yes : MessageAnswer::No);
      // The remembered state would carry over from the previous round, so it is reset with the
      // boxes and the answers.
      quoteState() = QuoteState{};
      state = {};
      view = {};

      // The first use is the one expected to ask. What follows must go by that answer, without
      // asking again or running into the missing column.
      const bool opened = engine().reloadLists(state, view, true) == EngineOutcome::Done;
      engine().fillRows(state, view, 1.0);
      engine().showCandidate(state, view);
      int shown = 0;
      for (int spin = 0; spin < 5; ++spin) {
        int index = 0;
        shown += show(index) ? 1 : 0;
      }

      EXPECT_EQ(repairQuestions(boxes), 1);
      for (const auto& box : boxes.shown)
        EXPECT_FALSE(box.text.contains(QLatin1String("no such column"))) << box.text.toStdString();
      // The lists load only if the repair was accepted, and then all five spins show a quote.
      // Declined, none does.
      EXPECT_EQ(opened, repair);
      EXPECT_EQ(shown, repair ? 5 : 0);
      if (repair) {
        // All three quotes survive the repair, although one column's content was lost with the
        // column.
        EXPECT_EQ(numbering(stored()).size(), 3u);
      } else {
        EXPECT_EQ(fileBytes(library), damaged);
      }
    }
  }
}

}  // namespace
}  // namespace tavlero::quotes::test
