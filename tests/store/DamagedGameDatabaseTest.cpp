// Damaged or unusual game databases: what the load refuses, what it may
// write, and what a save says when it cannot finish.
#include "platform/DatabaseErrors.h"
#include "platform/DatabaseTestFiles.h"
#include "store/GameDatabaseFixture.h"
#include "store/InpootLayout.h"

#include <QFileInfo>
#include <sys/stat.h>

using namespace tavlero;
using namespace tavlero::slot;
using tavlero::test::GameDatabaseTest;
namespace layout = tavlero::inpoot;

namespace {

bool anyBoxContains(const ScriptedMessages& boxes, const QString& text) {
  for (const auto& box : boxes.shown)
    if (box.text.contains(text)) return true;
  return false;
}

// Collects the texts for failure messages, so a wrong number of boxes shows what was actually
// said.
QStringList boxTexts(const ScriptedMessages& boxes) {
  QStringList texts;
  for (const auto& box : boxes.shown) texts << box.text;
  return texts;
}

// A missing column is damage like any other, found by the open: the repair
// question names it, and a declined repair leaves the file as it was.
TEST_F(GameDatabaseTest, MissingTextColumnIsADamagedFileNeverTextsNamedAfterIt) {
  // The two statements build on each other: the first renames Streeng to Strings, and the second
  // drops the column under that new name. The file is therefore created in the first round only.
  for (const char* change : {"ALTER TABLE Inpoot RENAME COLUMN Streeng TO Strings", "ALTER TABLE Inpoot DROP COLUMN Strings"}) {
    SCOPED_TRACE(change);
    if (!QFile::exists(dbPath())) createFile(original);
    runSql(QString::fromLatin1(change));
    const QByteArray before = tavlero::test::fileBytes(dbPath());
    // The list of boxes grows over the whole test, so it is emptied for the count of one below to
    // hold in both rounds.
    boxes.shown.clear();
    boxes.queue(MessageAnswer::No);  // no repair
    EXPECT_FALSE(load());
    ASSERT_EQ(boxes.shown.size(), 1u) << boxTexts(boxes).join('\n').toStdString();
    EXPECT_TRUE(boxes.shown[0].text.contains(QStringLiteral("no column Streeng")));
    EXPECT_TRUE(boxes.shown[0].text.endsWith(QStringLiteral("Attempt to Repair it?")));
    // SQLite can read a double-quoted name that matches no column as a plain string, in which case
    // the title would become the word Streeng itself.
    EXPECT_NE(game().gameStrings[gameTitle], QStringLiteral("Streeng"));
    EXPECT_EQ(tavlero::test::fileBytes(dbPath()), before);
  }
}

// A current file made to look old by damage is refused, and nothing of it is
// rewritten. The box names the user's file, not the scratch copy the
// conversion was tried on.
struct LayoutDamage {
  // Becomes the suffix of the test's name, so it must be unique and made of letters, digits or
  // underscores.
  const char* name;
  const char* sql;
  const char* damage;  // what the box says is wrong with the file
};

class LayoutDamageTest : public GameDatabaseTest, public ::testing::WithParamInterface<LayoutDamage> {};

TEST_P(LayoutDamageTest, IsRefusedAndTheFileStaysAsItWas) {
  createFile(original);
  runSql(QString::fromLatin1(GetParam().sql));
  const QByteArray before = tavlero::test::fileBytes(dbPath());
  EXPECT_FALSE(load());
  EXPECT_TRUE(anyBoxContains(boxes, QStringLiteral("Number: %1").arg(kDbDamaged))) << boxTexts(boxes).join('\n').toStdString();
  const QString named =
      QStringLiteral("The database '%1' is damaged: %2").arg(dbPath(), QString::fromLatin1(GetParam().damage));
  EXPECT_TRUE(anyBoxContains(boxes, named)) << boxTexts(boxes).join('\n').toStdString();
  // Slotdata.upgrade is the name of the scratch copy, which means nothing to the user.
  EXPECT_FALSE(anyBoxContains(boxes, QStringLiteral("Slotdata.upgrade"))) << boxTexts(boxes).join('\n').toStdString();
  EXPECT_EQ(tavlero::test::fileBytes(dbPath()), before);
  // The directory holds just the user's file: no scratch copy is left behind, and no backup is
  // made for a conversion that did not happen.
  EXPECT_EQ(profileFiles(), QStringList{QStringLiteral("Slotdata.kvx")});
}

// In these cases the row count contradicts the layout the file seems to have. The full table has
// 666 rows; deleting one leaves 665, and emptying the first number makes the file look like the
// single-column layout while its 666 rows remain.
INSTANTIATE_TEST_SUITE_P(
    Damage, LayoutDamageTest,
    ::testing::Values(LayoutDamage{"VersionCellSaysTwo", "UPDATE Inpoot SET Lorng = 2 WHERE RowNumber = 537",
                                   "its table Inpoot has 666 rows, which layout version 2 cannot have."},
                      // Row 537 then holds setting 193, which reads as version 1.
                      LayoutDamage{"RowDeletedBeforeTheVersion", "DELETE FROM Inpoot WHERE RowNumber = 10",
                                   "its table Inpoot has 665 rows, which layout version 1 cannot have."},
                      LayoutDamage{"FirstNumberEmptied", "UPDATE Inpoot SET Lorng = NULL WHERE RowNumber = 1",
                                   "its table Inpoot has 666 rows, which the single-column layout cannot have."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameDatabaseTest, OlderLayoutIsConvertedOnACopyAndTheOldFileKeptBesideIt) {
  createFile(original);
  // Lowering the version cell to 4 is enough to have the file treated as an older layout.
  setLorngRow(layout::kLayoutVersionRow, "4");
  const QByteArray before = tavlero::test::fileBytes(dbPath());
  ASSERT_TRUE(load()) << boxTexts(boxes).join('\n').toStdString();
  EXPECT_TRUE(boxes.shown.empty());
  EXPECT_EQ(profileFiles(), (QStringList{QStringLiteral("Slotdata.before-upgrade.kvx"), QStringLiteral("Slotdata.kvx")}));
  EXPECT_EQ(tavlero::test::fileBytes(profile.filePath("Slotdata.before-upgrade.kvx")), before);
  EXPECT_EQ(lorngRow(layout::kLayoutVersionRow).toInt(), 5);
  // The conversion is seen in the data too, not just in the version cell: this setting's row holds
  // -1 afterwards.
  EXPECT_EQ(lorngRow(layout::settingRow(backgroundMidiOrder)).toInt(), -1);
}

TEST_F(GameDatabaseTest, OlderLayoutWithDamagedValuesIsNotConverted) {
  createFile(original);
  setLorngRow(layout::kLayoutVersionRow, "4");
  // A reel picture count of 99 is refused by the load. The values are thus judged before the
  // converted copy may replace the file, so the old bytes stay and no backup appears.
  setLorngRow(layout::reelPictureCountRow(1, 1), "99");
  const QByteArray before = tavlero::test::fileBytes(dbPath());
  EXPECT_FALSE(load());
  EXPECT_TRUE(anyBoxContains(boxes, QStringLiteral("error code 2 ")));
  EXPECT_TRUE(anyBoxContains(boxes, QStringLiteral("was not converted"))) << boxTexts(boxes).join('\n').toStdString();
  EXPECT_EQ(tavlero::test::fileBytes(dbPath()), before);
  EXPECT_EQ(profileFiles(), QStringList{QStringLiteral("Slotdata.kvx")});
}

// hex() writes two digits per byte, so 50,000 zero bytes become 100,000 zeros, which replace()
// turns into W. The three rows bring up one box each. Titles are cut to 20 characters and the path
// to 100, in memory only.
TEST_F(GameDatabaseTest, OversizedTextIsCutToItsLimitOnceTheBoxIsAnswered) {
  createFile(original);
  // 100,000 characters: a title, a path and a saved default title.
  for (int row : {layout::gameStringRow(gameTitle), layout::gameStringRow(titleBitmapPath),
                  layout::savedDefaultStringRow(gameTitle)})
    runSql(QStringLiteral("UPDATE Inpoot SET Streeng = replace(hex(zeroblob(50000)), '0', 'W') WHERE RowNumber = %1").arg(row));
  const QByteArray before = tavlero::test::fileBytes(dbPath());
  ASSERT_TRUE(load());
  EXPECT_EQ(boxes.shown.size(), 3u);
  EXPECT_EQ(game().gameStrings[gameTitle], QString(20, QLatin1Char('W')));
  EXPECT_EQ(game().gameStrings[titleBitmapPath], QString(100, QLatin1Char('W')));
  EXPECT_EQ(game().savedDefaultStrings[gameTitle], QString(20, QLatin1Char('W')));
  EXPECT_EQ(tavlero::test::fileBytes(dbPath()), before) << "the load writes nothing";
}

TEST_F(GameDatabaseTest, SaveKeepsThePermissionsAndOwnerOfTheFile) {
  createFile(original);
  const QByteArray name = QFile::encodeName(dbPath());
  ASSERT_EQ(chmod(name.constData(), 0600), 0);
  // Changing a file's owner normally takes root, so a run as another user checks that the ids stay
  // the saver's own.
  if (geteuid() == 0) {
    ASSERT_EQ(chown(name.constData(), 65534, 65534), 0);
  }
  // Taken after chmod and chown, so the comparison is with the state the save actually finds.
  struct stat before {};
  stat(name.constData(), &before);
  ASSERT_TRUE(load());
  game().gameSettings[savedCash] = 4321;
  ASSERT_TRUE(SaveGameInputs());
  struct stat after {};
  stat(name.constData(), &after);
  // The mask drops the file type bits from st_mode and leaves the permission bits.
  EXPECT_EQ(after.st_mode & 07777, 0600u);
  EXPECT_EQ(after.st_uid, before.st_uid);
  EXPECT_EQ(after.st_gid, before.st_gid);
  EXPECT_EQ(lorngRow(layout::settingRow(savedCash)).toInt(), 4321);
}

TEST_F(GameDatabaseTest, SaveOnAFullDiskSaysSoAndKeepsTheLastSave) {
  createFile(original);
  ASSERT_TRUE(load());
  const QByteArray before = tavlero::test::fileBytes(dbPath());
  game().gameSettings[savedCash] = 4321;
  // Starts as true so that the check for false can be met only by the result of the save.
  bool saved = true;
  {
    // The limit lasts until the end of the block, so it is gone before the checks look at the
    // files.
    tavlero::test::FileSizeLimit nearlyFull(4096);
    saved = SaveGameInputs();
  }
  EXPECT_FALSE(saved);
  ASSERT_EQ(boxes.shown.size(), 1u) << boxTexts(boxes).join('\n').toStdString();
  EXPECT_TRUE(boxes.shown[0].text.contains(QStringLiteral("the disk is full")));
  EXPECT_EQ(tavlero::test::fileBytes(dbPath()), before);
  EXPECT_EQ(profileFiles(), QStringList{QStringLiteral("Slotdata.kvx")});
}

TEST_F(GameDatabaseTest, CompactionThatFailsAfterTheRowsAreWrittenStillCountsAsSaved) {
  createFile(original);
  ASSERT_TRUE(load());
  game().gameSettings[savedCash] = 4321;
  // The hook answers true for the copy step alone, so the rows are already written when the
  // compaction fails. It is global, hence its removal right after the save and before any
  // assertion can end the test.
  setCompactionFaultForTesting([](CompactionStep step) { return step == CompactionStep::CopyToScratch; });
  const bool saved = SaveGameInputs();
  setCompactionFaultForTesting({});
  EXPECT_TRUE(saved);
  EXPECT_EQ(lorngRow(layout::settingRow(savedCash)).toInt(), 4321);
  EXPECT_FALSE(anyBoxContains(boxes, QStringLiteral("corrupt")));
  ASSERT_EQ(boxes.shown.size(), 1u) << boxTexts(boxes).join('\n').toStdString();
  EXPECT_TRUE(boxes.shown[0].text.startsWith(QStringLiteral("The game was saved, but Slotdata.kvx could not be compacted: ")))
      << boxes.shown[0].text.toStdString();
}

// The rows fit in the file as it is, but the disk has no room for the copy
// the compaction makes: one box says the game was saved and why it was not
// compacted, and nothing that says the game could not be written.
TEST_F(GameDatabaseTest, CompactionOnAFullDiskAfterTheSaveSaysSavedNotCompacted) {
  createFile(original);
  ASSERT_TRUE(load());
  const qint64 size = QFileInfo(dbPath()).size();
  game().gameSettings[savedCash] = 4321;
  bool saved = false;
  {
    // One byte less than the present size: writes inside the file below that point still succeed,
    // while a copy as large as the file cannot be finished.
    tavlero::test::FileSizeLimit nearlyFull(static_cast<rlim_t>(size - 1));
    saved = SaveGameInputs();
  }
  EXPECT_TRUE(saved);
  EXPECT_EQ(lorngRow(layout::settingRow(savedCash)).toInt(), 4321);
  ASSERT_EQ(boxes.shown.size(), 1u) << boxTexts(boxes).join('\n').toStdString();
  EXPECT_EQ(boxes.shown[0].text,
            QStringLiteral("The game was saved, but Slotdata.kvx could not be compacted because the disk is full."));
  EXPECT_FALSE(anyBoxContains(boxes, QStringLiteral("could not be written")));
  EXPECT_EQ(profileFiles(), QStringList{QStringLiteral("Slotdata.kvx")});
}

TEST_F(GameDatabaseTest, HeaderThatOnlyAllowsReadingIsOfferedRepairNotRetry) {
  for (const MessageAnswer answer : {MessageAnswer::No, MessageAnswer::Yes}) {
    SCOPED_TRACE(answer == MessageAnswer::Yes ? "repair" : "no repair");
    // An accepted repair replaces the file, so each round begins with a newly made one.
    QFile::remove(dbPath());
    createFile(original);
    // Byte 18 of an SQLite header is the write version of the format. SQLite opens a file with a
    // value above 2 for reading only, so retrying the open could not help.
    tavlero::test::setFileByte(dbPath(), 18, 3);
    const QByteArray before = tavlero::test::fileBytes(dbPath());
    boxes.shown.clear();
    boxes.queue(answer);
    // The load succeeds exactly when the repair is accepted.
    EXPECT_EQ(load(), answer == MessageAnswer::Yes);
    ASSERT_FALSE(boxes.shown.empty());
    EXPECT_TRUE(boxes.shown[0].text.endsWith(QStringLiteral("Attempt to Repair it?")));
    EXPECT_FALSE(anyBoxContains(boxes, QStringLiteral("Retry File Open?")));
    if (answer == MessageAnswer::No) {
      EXPECT_EQ(boxes.shown.size(), 1u);
      EXPECT_EQ(tavlero::test::fileBytes(dbPath()), before);
    } else {
      EXPECT_EQ(game().gameSettings[randomSeed], original.gameSettings[randomSeed]);
      // A repaired file takes over the name, and the damaged one is kept beside it byte for byte.
      EXPECT_EQ(tavlero::test::fileBytes(profile.filePath("Slotdata.damaged.kvx")), before);
      QFile::remove(profile.filePath("Slotdata.damaged.kvx"));
    }
  }
}

// Says Yes to the repair question a few times, then No: a repair that came
// back for ever ends here instead of hanging the test.
class RepairCounter : public ScriptedMessages {
 public:
  // The base class records the text, but its answer is ignored. Questions one to five get Yes and
  // the sixth gets No; other boxes get Ok and are not counted.
  MessageAnswer show(const QString& text, MessageButtons buttons, MessageIcon icon) override {
    ScriptedMessages::show(text, buttons, icon);
    if (!text.endsWith(QStringLiteral("Attempt to Repair it?"))) return MessageAnswer::Ok;
    return ++questions <= 5 ? MessageAnswer::Yes : MessageAnswer::No;
  }
  int questions = 0;
};

// Number columns declared as text, a row number kept as text, a table without
// row ids: a repair that copied the table's own text copied its damage.
TEST_F(GameDatabaseTest, ARepairOfATableMadeOtherwiseIsAskedOnceAndMendsTheFile) {
  const char* const shapes[] = {
      "CREATE TABLE T (RowNumber INTEGER PRIMARY KEY, Bullean TEXT, Lorng TEXT, Streeng TEXT)",
      "CREATE TABLE T (RowNumber TEXT, Bullean INTEGER, Lorng INTEGER, Streeng TEXT)",
      "CREATE TABLE T (RowNumber INTEGER PRIMARY KEY, Bullean INTEGER, Lorng INTEGER, Streeng TEXT) WITHOUT ROWID",
  };
  for (const char* shape : shapes) {
    SCOPED_TRACE(shape);
    // The round before leaves a mended file and the kept damaged one, and the last check must not
    // find that older copy.
    for (const QString& name : profileFiles()) QFile::remove(profile.filePath(name));
    createFile(original);
    // SELECT * copies by position, so the shapes must list their columns in the order of Inpoot.
    runSql(QString::fromLatin1(shape) +
           QStringLiteral("; INSERT INTO T SELECT * FROM Inpoot; DROP TABLE Inpoot; ALTER TABLE T RENAME TO Inpoot;"));
    const QByteArray damaged = tavlero::test::fileBytes(dbPath());
    RepairCounter counter;
    setMessageService(&counter);
    const bool loaded = load();
    // The service holds a pointer to the local counter, so the fixture's boxes are put back before
    // the counter goes out of scope.
    setMessageService(&boxes);
    // A second question would mean that the repair had produced a file the load again took for
    // damaged.
    EXPECT_EQ(counter.questions, 1) << boxTexts(counter).join(QStringLiteral(" | ")).toStdString();
    EXPECT_FALSE(anyBoxContains(counter, QStringLiteral(".repair.kvx")));
    EXPECT_TRUE(loaded);
    EXPECT_EQ(game().gameSettings[randomSeed], original.gameSettings[randomSeed]);
    EXPECT_EQ(game().gameStrings[gameTitle], original.gameStrings[gameTitle]);
    EXPECT_EQ(tavlero::test::fileBytes(profile.filePath("Slotdata.damaged.kvx")), damaged);
  }
}

}  // namespace
