// The Hall of Fame archive against a hostile world: a file linked from
// elsewhere, a full disk, the program killed inside the archive.
#include "platform/DatabaseConnection.h"
#include "platform/DatabasePassword.h"
#include "platform/DatabaseTestFiles.h"
#include "platform/MessageService.h"
#include "store/DatabaseAccess.h"
#include "store/GameRecords.h"
#include "store/HallOfFame.h"
#include "store/SettingSlots.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tavlero::test {
namespace {

const QDate kToday(2026, 12, 14);

// Works on real files in a temporary profile. SetUp resets the game and store records, so no Hall
// of Fame folder is chosen and archiving goes to the profile's own file.
class HallOfFameHostileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game() = GameDefinition{};
    storeState() = StoreState{};
    storeState().dataDirPrefix = profile.path() + QLatin1Char('/');
    hall = profile.path() + QStringLiteral("/Hallfame.kvx");
  }
  // The fault hook and the database session are shared by the whole process, so both are cleared
  // before the next test.
  void TearDown() override {
    releaseDatabaseSession();
    setCompactionFaultForTesting({});
  }
  // A failed assertion here leaves only this helper, and the calling test goes on. Copying also
  // carries over the permissions of the shipped file, so write access is set explicitly.
  static void shipHall(const QString& path) {
    ASSERT_TRUE(QFile::copy(QStringLiteral(TAVLERO_SHARE_DIR "/Hallfame.kvx"), path));
    QFile(path).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
  }
  static HallRow rowNumbered(int n) {
    HallRow row;
    row.player = QStringLiteral("P%1").arg(n);
    row.game = QStringLiteral("G%1").arg(n);
    row.startCash = n;
    row.date = kToday;
    return row;
  }
  // Row n carries a start cash of n, so the list shows which rows exist and in what order. A
  // failed open gives -1 and a failed read -2, so either one shows up as a mismatch in the caller.
  static std::vector<int> startCashes(const QString& path) {
    std::vector<int> cash;
    DatabaseConnection db;
    if (db.openExclusive(path, databasePassword()).pending()) return {-1};
    std::vector<HallRow> rows;
    if (ReadHallRows(db, 0, 1000, rows).pending()) return {-2};
    for (const HallRow& row : rows) cash.push_back(row.startCash);
    return cash;
  }

  QTemporaryDir profile;
  QString hall;
  ScopedScriptedMessages boxes;
};

TEST_F(HallOfFameHostileTest, AHallOfFameLinkedFromElsewhereStaysLinkedAndGetsEveryRow) {
  QTemporaryDir elsewhere;
  const QString real = elsewhere.filePath(QStringLiteral("Shared.kvx"));
  shipHall(real);
  ASSERT_TRUE(QFile::link(real, hall));
  EXPECT_EQ(ArchiveHallRow(rowNumbered(1)), HallArchiveResult::Archived);
  EXPECT_EQ(ArchiveHallRow(rowNumbered(2)), HallArchiveResult::Archived);
  EXPECT_TRUE(QFileInfo(hall).isSymLink());
  EXPECT_EQ(startCashes(real), (std::vector<int>{1, 2}));
  // The linked folder may hold nothing but the real file, so no working copy may be left behind
  // there.
  EXPECT_EQ(QDir(elsewhere.path()).entryList(QDir::Files), QStringList{"Shared.kvx"});
}

TEST_F(HallOfFameHostileTest, AFullDiskStoresNothingAndKeepsEveryRow) {
  shipHall(hall);
  ASSERT_EQ(ArchiveHallRow(rowNumbered(1)), HallArchiveResult::Archived);
  const QByteArray before = fileBytes(hall);
  {
    // The limit lasts only for this block, so the checks below read the file without it.
    FileSizeLimit limit(1024);
    const HallArchiveResult result = ArchiveHallRow(rowNumbered(2));
    EXPECT_NE(result, HallArchiveResult::Archived);
  }
  EXPECT_EQ(startCashes(hall), (std::vector<int>{1}));
  EXPECT_EQ(QDir(profile.path()).entryList(QDir::Files), QStringList{"Hallfame.kvx"});
}

TEST_F(HallOfFameHostileTest, AHallOfFameCutInHalfIsWrittenOnlyOnceRepairedAndKeptBeside) {
  shipHall(hall);
  {
    DatabaseConnection db;
    ASSERT_FALSE(db.openExclusive(hall, databasePassword()).pending());
    // 400 rows make the file large enough that its first half still holds many of them. The block
    // closes the connection before the bytes are read and cut.
    for (int n = 1; n <= 400; ++n) ASSERT_FALSE(AppendHallRow(db, rowNumbered(n)).pending());
  }
  const QByteArray cut = fileBytes(hall).left(static_cast<int>(QFileInfo(hall).size() / 2));
  writeFileBytes(hall, cut);
  for (int i = 0; i < 4; ++i) boxes.queue(MessageAnswer::No);  // no retry, no repair
  EXPECT_NE(ArchiveHallRow(rowNumbered(401)), HallArchiveResult::Archived);
  EXPECT_EQ(fileBytes(hall), cut);
  // More answers are queued than may be needed. Any left-over No has to go, or it would answer the
  // repair question below.
  boxes.answers.clear();
  for (int i = 0; i < 4; ++i) boxes.queue(MessageAnswer::Yes);  // repair
  EXPECT_EQ(ArchiveHallRow(rowNumbered(401)), HallArchiveResult::Archived);
  const QStringList kept = QDir(profile.path()).entryList({"*damaged*"}, QDir::Files);
  ASSERT_EQ(kept.size(), 1);
  EXPECT_EQ(fileBytes(profile.filePath(kept[0])), cut);
  const auto rows = startCashes(hall);
  // How many rows survive depends on where the cut falls, so only a lower bound is checked.
  EXPECT_GT(rows.size(), 100u);  // the rows the first half held, and the new one
  EXPECT_EQ(rows.back(), 401);
}

// Each step gets a new file holding row 1, and a forked child is killed inside the archive of row
// 2. The file must then hold row 1 alone or both rows, depending on whether the step comes before
// or after the replacement. The next archive must work and leave no other files in the profile.
TEST_F(HallOfFameHostileTest, KilledAtAnyStepOfTheArchiveTheNextStartFindsAWholeFile) {
  for (CompactionStep step : {CompactionStep::CopyToScratch, CompactionStep::TestOpen, CompactionStep::Compact,
                              CompactionStep::CheckCompacted, CompactionStep::Replace, CompactionStep::FinalClose}) {
    SCOPED_TRACE(static_cast<int>(step));
    QFile::remove(hall);
    shipHall(hall);
    ASSERT_EQ(ArchiveHallRow(rowNumbered(1)), HallArchiveResult::Archived);
    const pid_t child = fork();
    if (child == 0) {
      // The hook is set in the child only, so the parent's later archive runs without it. SIGKILL
      // cannot be caught, so no destructor or cleanup code runs.
      setCompactionFaultForTesting([step](CompactionStep at) {
        if (at == step) raise(SIGKILL);
        return false;
      });
      ArchiveHallRow(rowNumbered(2));
      // Reached only if the step never came up. The child then exits normally and the WIFSIGNALED
      // check fails, so a step that is skipped cannot pass unnoticed. _exit keeps the child from
      // running the parent's exit handlers.
      _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    const auto rows = startCashes(hall);
    EXPECT_TRUE(rows == (std::vector<int>{1}) || rows == (std::vector<int>{1, 2}));
    EXPECT_EQ(ArchiveHallRow(rowNumbered(3)), HallArchiveResult::Archived);
    EXPECT_EQ(startCashes(hall).back(), 3);
    EXPECT_EQ(QDir(profile.path()).entryList(QDir::Files), QStringList{"Hallfame.kvx"});
  }
}

}  // namespace
}  // namespace tavlero::test
