/*
 * Drives OpenGameDatabase and CloseGameDatabase against real files in a temporary directory, and
 * checks the result, the path argument, the message boxes and the bytes left on disk. The path is
 * passed by reference and is itself an answer: the tests pin down when it comes back empty and
 * when it is kept. Answers to boxes are queued before the call that asks for them, and the boxes
 * shown are read back afterwards. The game record, the store state, the open session, the busy
 * cursor handler and the compaction fault are global, so the fixture sets them up and clears them
 * around a test.
 */
#include "platform/DatabaseBusyCursor.h"
#include "platform/DatabaseErrors.h"
#include "platform/DatabaseTestFiles.h"
#include "platform/MessageService.h"
#include "store/DatabaseAccess.h"
#include "store/GameRecords.h"
#include "store/SettingSlots.h"
#include "support/FolderListing.h"

#include <QDir>
#include <QScopeGuard>
#include <functional>
#include <gtest/gtest.h>

using namespace tavlero;
using namespace tavlero::test;

namespace {

// Scripted answers, with something done when a given box comes up (the other
// program lets go of the file while the retry box is shown).
class ActingMessages : public ScopedScriptedMessages {
 public:
  // The action runs before the scripted answer is handed out, so whatever it does, such as making
  // another program release the file, is finished by the time the caller gets Yes and tries again.
  MessageAnswer show(const QString& text, MessageButtons buttons, MessageIcon icon) override {
    if (onShow) onShow(text);
    return ScriptedMessages::show(text, buttons, icon);
  }
  std::function<void(const QString&)> onShow;
};

// Gives the exact text of an error box, line breaks included. The number comes last, which lets
// other tests check the error alone by matching the end of the text.
QString errorBox(const QString& description, int number) {
  return QStringLiteral("The following Error occurred:\r\n\r\n") + description + QStringLiteral("\r\nNumber: ") +
         QString::number(number);
}

class DatabaseAccessTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game() = GameDefinition{};
    storeState() = StoreState{};
    // The prefix carries its trailing slash; the Hall of Fame test expects this very string back
    // as the stored directory.
    storeState().dataDirPrefix = dir.path() + QLatin1Char('/');
    slotdata = dir.path() + QStringLiteral("/Slotdata.kvx");
    // The handler captures this fixture, so TearDown has to replace it before the fixture is
    // destroyed.
    setDatabaseBusyCursorHandler([this](bool busy) { cursorChanges.push_back(busy); });
  }
  void TearDown() override {
    // The session is released while the temporary directory still exists; the directory goes with
    // the fixture, after TearDown.
    releaseDatabaseSession();
    setDatabaseBusyCursorHandler({});
    setCompactionFaultForTesting({});
  }
  // Texts in the order shown, so that one comparison checks the number of boxes, their order and
  // their wording.
  QStringList texts() const {
    QStringList all;
    for (const auto& box : boxes.shown) all << box.text;
    return all;
  }
  // Sorted by name for a plain list comparison. Subfolders are left out, and so are hidden files,
  // as QDir lists those only when asked.
  QStringList filesInDirectory() const { return QDir(dir.path()).entryList(QDir::Files, QDir::Name); }
  // The Inpoot values of a file, compared to see that it is whole.
  static QList<QVariantList> content(const QString& path) {
    // Without the ORDER BY, two files holding the same rows could list them in different orders
    // and compare as unequal.
    return rawQuery(path, "SELECT RowNumber, Bullean, Lorng, Streeng FROM Inpoot ORDER BY RowNumber");
  }

  QTemporaryDir dir;
  QString slotdata;
  ActingMessages boxes;
  // Busy states in the order reported; {true, false} means the cursor went up once and came down
  // once.
  std::vector<bool> cursorChanges;
};

TEST_F(DatabaseAccessTest, OpenThenCloseHoldsTheFileOnlyInBetween) {
  makeInpootDatabase(slotdata, 5);
  QString path = slotdata;
  ASSERT_TRUE(OpenGameDatabase(path, gameDatabaseMode));
  EXPECT_EQ(path, slotdata);
  ASSERT_TRUE(openedDatabase());
  // Both pointers are set going into the close, so the checks after it show that each of them is
  // cleared.
  currentDatabase() = openedDatabase();
  DatabaseConnection other;
  // A second connection is refused even within the same process, which shows that the open holds
  // the file exclusively.
  EXPECT_EQ(other.openExclusive(slotdata, databasePassword()).number, kDbFileInUse);

  CloseGameDatabase(path);
  EXPECT_TRUE(path.isEmpty());
  EXPECT_FALSE(openedDatabase());
  EXPECT_FALSE(currentDatabase());
  // The connection refused above now gets the file, so the close has really let go of it.
  EXPECT_FALSE(other.openExclusive(slotdata, databasePassword()).pending());
  EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(DatabaseAccessTest, BusyFileAsksToRetryAndOpensOnceTheOtherProgramLetsGo) {
  makeInpootDatabase(slotdata, 5);
  DatabaseHolderProcess holder(slotdata);
  ASSERT_TRUE(holder.holding());
  int retryBoxes = 0;
  // The first box only raises the count to 1, so its Yes leads to another failed try. The second
  // raises it to 2 and frees the file, so the try after it succeeds. That makes two boxes for
  // three tries. Boxes with other texts are not counted.
  boxes.onShow = [&](const QString& text) {
    if (text.endsWith(QStringLiteral("\r\n\r\nRetry File Open?")) && ++retryBoxes == 2) holder.release();
  };
  boxes.queue(MessageAnswer::Yes);
  boxes.queue(MessageAnswer::Yes);

  QString path = slotdata;
  EXPECT_TRUE(OpenGameDatabase(path, gameDatabaseMode));
  ASSERT_EQ(boxes.shown.size(), 2u);
  EXPECT_EQ(boxes.shown[0].text,
            QStringLiteral("Could not use '%1'; the file is already in use.\r\n\r\nRetry File Open?").arg(slotdata));
  EXPECT_EQ(boxes.shown[0].buttons, MessageButtons::YesNo);
  EXPECT_EQ(boxes.shown[0].icon, MessageIcon::Warning);
}

TEST_F(DatabaseAccessTest, BusyFileGivenUpShowsTheErrorBoxAndEmptiesThePath) {
  makeInpootDatabase(slotdata, 5);
  // This holder lives until the end of the test, so a retry could not succeed; the No answer is
  // what ends the asking.
  DatabaseConnection holder;
  ASSERT_FALSE(holder.openExclusive(slotdata, databasePassword()).pending());
  boxes.queue(MessageAnswer::No);

  QString path = slotdata;
  EXPECT_FALSE(OpenGameDatabase(path, gameDatabaseMode));
  EXPECT_TRUE(path.isEmpty());
  // A file that is merely in use must leave no path noted for repair.
  EXPECT_TRUE(storeState().repairPath.isEmpty());
  const QString description = QStringLiteral("Could not use '%1'; the file is already in use.").arg(slotdata);
  EXPECT_EQ(texts(), (QStringList{description + QStringLiteral("\r\n\r\nRetry File Open?"),
                                  errorBox(description, kDbFileInUse)}));
}

TEST_F(DatabaseAccessTest, WriteProtectedFileAsksToRetryAndIsLeftAlone) {
  makeInpootDatabase(slotdata, 5);
  const QByteArray before = fileBytes(slotdata);
  // The owner keeps the right to read, so the bytes can still be compared at the end.
  QFile::setPermissions(slotdata, QFile::ReadOwner);
  boxes.queue(MessageAnswer::No);
  QString path = slotdata;
  EXPECT_FALSE(OpenGameDatabase(path, gameDatabaseMode));
  ASSERT_EQ(boxes.shown.size(), 2u);
  EXPECT_TRUE(boxes.shown[0].text.endsWith(QStringLiteral("Retry File Open?")));
  EXPECT_TRUE(boxes.shown[1].text.endsWith(QStringLiteral("Number: 70")));
  EXPECT_EQ(fileBytes(slotdata), before);
}

// The engine writes beside the file it opens: a folder that cannot be written
// (the file's own, or that of the file a link names) is told at once, as no
// retry helps; the file is left alone. Refused by the permission bits, so
// for the superuser too.
TEST_F(DatabaseAccessTest, AFolderThatCannotBeWrittenIsToldWithoutARetry) {
  const QString shared = dir.path() + QStringLiteral("/shared");
  ASSERT_TRUE(QDir().mkpath(shared));
  const QString file = shared + QStringLiteral("/Slotdata.kvx");
  makeInpootDatabase(file, 5);
  // The link lies in a folder that can be written while its target does not, so the second case
  // passes only if the folder of the target is the one examined.
  ASSERT_TRUE(QFile::link(file, dir.path() + QStringLiteral("/Linked.kvx")));
  const QByteArray before = fileBytes(file);
  // The guard is set up before the right to write is taken away, so a failing ASSERT also restores
  // it. Otherwise the temporary directory could not delete the file inside.
  const auto writable =
      qScopeGuard([&] { QFile::setPermissions(shared, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner); });
  ASSERT_TRUE(QFile::setPermissions(shared, QFile::ReadOwner | QFile::ExeOwner));
  // Each case pairs the path opened with the folder the message must name. For the link that is
  // the canonical folder of the target, since the temporary path may itself run through links, yet
  // the message still names the link as the file.
  const std::pair<QString, QString> cases[] = {
      {file, shared}, {dir.path() + QStringLiteral("/Linked.kvx"), QDir(shared).canonicalPath()}};
  for (const auto& [opened, folder] : cases) {
    SCOPED_TRACE(opened.toStdString());
    // Cleared for each case, because the whole list is compared below; a retry box would show up
    // there as an extra entry.
    boxes.shown.clear();
    QString path = opened;
    EXPECT_FALSE(OpenGameDatabase(path, gameDatabaseMode));
    EXPECT_TRUE(path.isEmpty());
    const QString description =
        QStringLiteral("The folder '%1' cannot be written, so '%2' cannot be used there.").arg(folder, opened);
    EXPECT_EQ(texts(), QStringList{errorBox(description, kDbFolderReadOnly)});
    EXPECT_EQ(fileBytes(file), before);
  }
  EXPECT_EQ(QDir(shared).entryList(QDir::Files), QStringList{QStringLiteral("Slotdata.kvx")});
}

TEST_F(DatabaseAccessTest, WrongPasswordSaysPasswordProtectedThenTheErrorBox) {
  makeInpootDatabase(slotdata, 5, QStringLiteral("not ours"));
  QString path = slotdata;
  EXPECT_FALSE(OpenGameDatabase(path, gameDatabaseMode));
  EXPECT_TRUE(path.isEmpty());
  // The plain notice comes first and the numbered error second. No retry is offered, so no answer
  // is queued.
  EXPECT_EQ(texts(), (QStringList{QStringLiteral("Password Protected"),
                                  errorBox(QStringLiteral("Not a valid password."), kDbWrongPassword)}));
  EXPECT_EQ(boxes.shown[0].buttons, MessageButtons::Ok);
}

// Files that cannot be used at all: one error box, the file untouched and
// never created.
struct UnusableFile {
  // Selects the preparation in the test body and also gives the test its name.
  const char* kind;
  int number;
};

class UnusableDatabaseTest : public DatabaseAccessTest, public ::testing::WithParamInterface<UnusableFile> {};

TEST_P(UnusableDatabaseTest, GivesOneErrorBoxAndLeavesTheFile) {
  const std::string kind = GetParam().kind;
  QString path = slotdata;
  // The kind "missing" matches none of these branches, so the path simply names a file that was
  // never made.
  if (kind == "zero-byte") writeFileBytes(slotdata, {});
  if (kind == "text") writeFileBytes(slotdata, "[profile]\nname=mine\n");
  if (kind == "missing directory") path = dir.path() + QStringLiteral("/gone/Slotdata.kvx");
  // A copy is needed because the open empties path, and the file still has to be examined
  // afterwards.
  const QString target = path;
  const bool existed = QFileInfo::exists(target);
  const QByteArray before = fileBytes(target);

  EXPECT_FALSE(OpenGameDatabase(path, gameDatabaseMode));
  EXPECT_TRUE(path.isEmpty());
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_TRUE(boxes.shown[0].text.endsWith(QStringLiteral("Number: %1").arg(GetParam().number)));
  // For the two missing kinds existed is false, so this is the check that a failed open creates
  // nothing.
  EXPECT_EQ(QFileInfo::exists(target), existed);
  EXPECT_EQ(fileBytes(target), before);
}

INSTANTIATE_TEST_SUITE_P(Kinds, UnusableDatabaseTest,
                         ::testing::Values(UnusableFile{"zero-byte", kDbUnrecognizedFormat},
                                           UnusableFile{"text", kDbUnrecognizedFormat},
                                           UnusableFile{"missing", kDbFileNotFound},
                                           UnusableFile{"missing directory", kDbInvalidPath}),
                         [](const auto& info) {
                           // Test names may hold only letters, digits and underscores, so
                           // "zero-byte" becomes "zero_byte" and "missing directory" becomes
                           // "missing_directory".
                           std::string name = info.param.kind;
                           std::replace(name.begin(), name.end(), '-', '_');
                           std::replace(name.begin(), name.end(), ' ', '_');
                           return name;
                         });

// Files under a database's name that are no database, however short: each
// of the three databases refuses them for what they are, as it refuses a long
// text file, and nothing is written, beside them either.
struct NoDatabase {
  const char* kind;
  // Takes a path because some kinds are cut from a real database that must first be made there;
  // the plain text and empty kinds ignore it.
  std::function<QByteArray(const QString& scratch)> content;
};

// The first page of a database of the program, made at `scratch`.
QByteArray firstPageOfADatabase(const QString& scratch) {
  makeInpootDatabase(scratch, 2);
  // The page size is asked of the file itself, so the cuts made from this page stay right if
  // another size comes into use.
  const int size = rawQuery(scratch, "PRAGMA page_size").value(0).value(0).toInt();
  return fileBytes(scratch).left(size);
}

class NoDatabaseTest : public DatabaseAccessTest, public ::testing::WithParamInterface<NoDatabase> {};

TEST_P(NoDatabaseTest, IsRefusedAsUnrecognizedAndLeftAsItWas) {
  // The source database is made in a directory of its own, so that it does not appear in the
  // listing of the directory under test.
  QTemporaryDir scratch;
  const QByteArray content = GetParam().content(scratch.filePath(QStringLiteral("made.kvx")));
  const struct {
    const char* name;
    int mode;
  } databases[] = {{"Slotdata.kvx", gameDatabaseMode}, {"Hallfame.kvx", hallOfFameMode}, {"Quotes.kvx", quotesMode}};
  for (const auto& database : databases) writeFileBytes(dir.filePath(QString::fromLatin1(database.name)), content);
  // Taken once all three files are in place, so an open that disturbs one of the others, or leaves
  // something beside them, is noticed too.
  const QString before = filesAndBytesUnder(dir.path());

  for (const auto& database : databases) {
    SCOPED_TRACE(database.name);
    boxes.shown.clear();
    const QString file = dir.filePath(QString::fromLatin1(database.name));
    // The Hall of Fame's open is handed no path: it finds its own in the profile.
    QString path = database.mode == hallOfFameMode ? QString() : file;
    EXPECT_FALSE(OpenGameDatabase(path, database.mode));
    EXPECT_TRUE(path.isEmpty());
    // The texts are joined, so a second box would lengthen the string and fail the comparison.
    EXPECT_EQ(texts().join('|').toStdString(),
              errorBox(QStringLiteral("Unrecognized database format '%1'.").arg(file), kDbUnrecognizedFormat)
                  .toStdString());
    EXPECT_EQ(fileBytes(file), content);
    EXPECT_EQ(filesAndBytesUnder(dir.path()).toStdString(), before.toStdString());
  }
}

// The lengths run from nothing to more than a page: the cut page is one byte short, 4095 bytes for
// a page of 4096, and the long text is 20 bytes repeated 461 times, or 9220 bytes.
INSTANTIATE_TEST_SUITE_P(
    Kinds, NoDatabaseTest,
    ::testing::Values(
        NoDatabase{"empty", [](const QString&) { return QByteArray(); }},
        NoDatabase{"nineteen_bytes_of_text", [](const QString&) { return QByteArray("Tavlero notes: none"); }},
        NoDatabase{"a_database_header_alone", [](const QString& s) { return firstPageOfADatabase(s).left(100); }},
        NoDatabase{"a_first_page_cut_short", [](const QString& s) { return firstPageOfADatabase(s).chopped(1); }},
        NoDatabase{"nine_kilobytes_of_text",
                   [](const QString&) { return QByteArray("[profile]\nname=mine\n").repeated(461); }}),
    [](const auto& info) { return std::string(info.param.kind); });

class DamagedDatabaseTest : public DatabaseAccessTest {
 protected:
  void SetUp() override {
    // The base must run first, as it sets slotdata and resets the global records.
    DatabaseAccessTest::SetUp();
    makeInpootDatabase(slotdata, 2000);
    const QList<int> leaves = leafPages(slotdata, "Inpoot");
    // With three or more leaves, the damaged one at index 1 is neither the first nor the last of
    // the list, and undamaged leaves remain for a repair to recover rows from. A failure here
    // keeps the test body from running.
    ASSERT_GE(leaves.size(), 3);
    damagePage(slotdata, leaves[1]);
    damaged = fileBytes(slotdata);
  }
  QByteArray damaged;
};

TEST_F(DamagedDatabaseTest, DeclinedRepairShowsNothingMoreAndKeepsThePath) {
  boxes.queue(MessageAnswer::No);
  QString path = slotdata;
  EXPECT_FALSE(OpenGameDatabase(path, gameDatabaseMode));
  // Unlike the other failed opens here, a declined repair leaves the path filled in, so an empty
  // path is no substitute for looking at the result.
  EXPECT_EQ(path, slotdata);
  EXPECT_TRUE(storeState().repairPath.isEmpty());
  EXPECT_EQ(texts(), QStringList{QStringLiteral("The database '%1' is damaged.\r\n\r\nAttempt to Repair it?").arg(slotdata)});
  EXPECT_EQ(fileBytes(slotdata), damaged);
}

TEST_F(DamagedDatabaseTest, RepairReportsTheRowsRecoveredAndOpens) {
  boxes.queue(MessageAnswer::Yes);
  QString path = slotdata;
  EXPECT_TRUE(OpenGameDatabase(path, gameDatabaseMode));
  ASSERT_EQ(boxes.shown.size(), 2u);
  // The open holds the file exclusively, so the session is released before the rows are read by
  // other means.
  releaseDatabaseSession();
  const int rows = static_cast<int>(content(slotdata).size());
  EXPECT_GT(rows, 0);
  // The number in the message is checked against the rows really found in the repaired file, not
  // against a fixed figure that would depend on how rows fall on pages.
  EXPECT_EQ(boxes.shown[1].text,
            QStringLiteral("The database was repaired: %1 rows recovered. Some damaged rows could not be "
                           "recovered. The damaged file was kept as \"%2\".")
                .arg(rows)
                .arg(dir.path() + QStringLiteral("/Slotdata.damaged.kvx")));
  EXPECT_EQ(fileBytes(dir.path() + QStringLiteral("/Slotdata.damaged.kvx")), damaged);
  EXPECT_EQ(cursorChanges, (std::vector<bool>{true, false}));
}

TEST_F(DatabaseAccessTest, RepairThatSavesNothingSaysSoOnceAndLeavesTheFile) {
  makeInpootDatabase(slotdata, 10);
  // Page 1 past the file header holds the table of tables.
  QByteArray bytes = fileBytes(slotdata);
  // Overwrites bytes 100 to 299 and keeps the first 100, so the file is still taken for a database
  // and reaches the repair question instead of being refused as unrecognized.
  bytes.replace(100, 200, QByteArray(200, '\xA5'));
  writeFileBytes(slotdata, bytes);
  boxes.queue(MessageAnswer::Yes);

  QString path = slotdata;
  EXPECT_FALSE(OpenGameDatabase(path, gameDatabaseMode));
  EXPECT_TRUE(path.isEmpty());
  ASSERT_EQ(boxes.shown.size(), 2u) << texts().join('|').toStdString();
  EXPECT_TRUE(boxes.shown[0].text.endsWith(QStringLiteral("\r\n\r\nAttempt to Repair it?")));
  EXPECT_EQ(boxes.shown[1].text,
            errorBox(QStringLiteral("The database '%1' is too badly damaged to be repaired.").arg(slotdata),
                     kDbNotRepairable));
  EXPECT_EQ(fileBytes(slotdata), bytes);
  // No copy of the damaged file is kept when the repair fails; the original is still there under
  // its own name.
  EXPECT_EQ(filesInDirectory(), QStringList{QStringLiteral("Slotdata.kvx")});
}

TEST_F(DatabaseAccessTest, HallOfFameWithNoDirectoryIsOpenedInTheProfile) {
  makeInpootDatabase(dir.path() + QStringLiteral("/Hallfame.kvx"), 1);
  // The path starts empty and is filled in by the open, which also stores the directory it chose
  // in the game's strings.
  QString path;
  EXPECT_TRUE(OpenGameDatabase(path, hallOfFameMode));
  EXPECT_EQ(path, dir.path() + QStringLiteral("/Hallfame.kvx"));
  EXPECT_EQ(game().gameStrings[slot::hallOfFameDirectory], storeState().dataDirPrefix);
  EXPECT_EQ(cursorChanges, (std::vector<bool>{true, false}));
}

TEST_F(DatabaseAccessTest, CloseOfAMissingFileReportsItAndCreatesNothing) {
  QString path = slotdata;
  // There is nothing to close here, yet the path is emptied all the same and the missing file is
  // reported once.
  CloseGameDatabase(path);
  EXPECT_TRUE(path.isEmpty());
  EXPECT_EQ(texts(), QStringList{errorBox(QStringLiteral("Could not find file '%1'.").arg(slotdata), kDbFileNotFound)});
  EXPECT_FALSE(QFileInfo::exists(slotdata));
}

}  // namespace
