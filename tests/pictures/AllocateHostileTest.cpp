// Allocate in a hostile save directory: links that point outside it, odd
// characters in its path, a full disk.
#include "pictures/AllocateFixture.h"

#include "platform/DatabaseTestFiles.h"

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace tavlero::pictures {
namespace {

using test::AllocateFixture;
using tavlero::test::fileBytes;
using tavlero::test::writeFileBytes;

TEST_F(AllocateFixture, APictureLinkedOutsideTheDirectoryIsReplacedNotWrittenThrough) {
  QTemporaryDir outside;
  const QString precious = outside.filePath("photo.bmp");
  writeFileBytes(precious, QByteArray(5000, 'p'));
  ASSERT_TRUE(QFile::link(precious, saveFile("1.bmp")));
  // Number 9 lies beyond the three pictures, so this link is to be deleted, while 1.bmp is to be
  // replaced.
  ASSERT_TRUE(QFile::link(precious, saveFile("9.bmp")));
  boxes.queue(MessageAnswer::Yes);
  allocate();
  EXPECT_TRUE(state.picturesAllocated);
  EXPECT_EQ(fileBytes(precious), QByteArray(5000, 'p'));
  EXPECT_FALSE(QFileInfo(saveFile("1.bmp")).isSymLink());
  // QFileInfo::exists follows links, and the target was just shown to be there, so false means
  // that the link itself is gone.
  EXPECT_FALSE(QFileInfo::exists(saveFile("9.bmp")));
}

TEST_F(AllocateFixture, QuotesDollarsPercentsAndOtherScriptsInThePathAreJustNames) {
  // These characters carry meaning in shells, SQL, format strings or URIs, so a path pasted into
  // one of those unescaped would fail or lead elsewhere.
  const QString odd = save.filePath(QStringLiteral("q\"u'o %s $HOME \\ \u00f1\u4e00 ` ;"));
  ASSERT_TRUE(QDir().mkpath(odd));
  state.saveDirectory = odd;
  allocate();
  EXPECT_TRUE(state.picturesAllocated);
  EXPECT_EQ(storeState().dataDirPrefix, odd + "/");
  EXPECT_EQ(fileBytes(QDir(odd).filePath("Slotdata.kvx")), fileBytes(data.filePath("Slotdata.kvx")));
}

TEST_F(AllocateFixture, AFullDiskSwitchesNothingAndKeepsThePreviousGame) {
  writePreviousGame(previousGame());
  const QByteArray previous = fileBytes(saveFile("Slotdata.kvx"));
  boxes.queue(MessageAnswer::Yes);
  boxes.queue(MessageAnswer::Yes);
  {
    // The limit lasts only for this block, so the reads below work normally. At 2000 bytes not
    // even one picture fits, as 40 by 40 pixels take about 6 KB.
    tavlero::test::FileSizeLimit limit(2000);
    allocate();
  }
  EXPECT_FALSE(state.picturesAllocated);
  EXPECT_EQ(storeState().dataDirPrefix, data.path() + "/");
  EXPECT_EQ(fileBytes(saveFile("Slotdata.kvx")), previous);
}

TEST_F(AllocateFixture, ADiskFullAtTheThirdPictureLeavesTheOldSetWhole) {
  // Each old file is filled with its own digit, so a replaced or swapped picture shows in the
  // comparison.
  for (int k = 1; k <= 3; ++k) writeFileBytes(saveFile(QStringLiteral("%1.bmp").arg(k)), QByteArray(5000, char('0' + k)));
  pictures[2] = QImage(200, 200, QImage::Format_RGB32);  // about 160 KB as a file, the others about 6 KB
  pictures[2].fill(qRgb(1, 2, 3));
  boxes.queue(MessageAnswer::Yes);
  {
    // 50000 bytes lets the first two pictures through and stops the third, the point where a
    // partly replaced set could arise.
    tavlero::test::FileSizeLimit limit(50000);
    allocate();
  }
  EXPECT_TRUE(state.allocationFatal);
  for (int k = 1; k <= 3; ++k)
    EXPECT_EQ(fileBytes(saveFile(QStringLiteral("%1.bmp").arg(k))), QByteArray(5000, char('0' + k))) << k;
  // Just the three old pictures remain: no temporary files and no copied game.
  EXPECT_EQ(QDir(save.path()).entryList(QDir::Files).size(), 3);
}

TEST_F(AllocateFixture, APreviousGameCutShortIsKeptBesideNotOverwritten) {
  writePreviousGame(previousGame());
  // The first 600 bytes stand for a database whose writing was interrupted; the same bytes must
  // turn up in the backup.
  const QByteArray cut = fileBytes(saveFile("Slotdata.kvx")).left(600);
  writeFileBytes(saveFile("Slotdata.kvx"), cut);
  boxes.answers = {MessageAnswer::Yes, MessageAnswer::No, MessageAnswer::No};  // kill question; no repair
  allocate();
  EXPECT_TRUE(state.picturesAllocated);
  EXPECT_EQ(storeState().dataDirPrefix, save.path() + "/");
  EXPECT_EQ(fileBytes(saveFile("Slotdata.kvx")), fileBytes(data.filePath("Slotdata.kvx")));
  EXPECT_EQ(fileBytes(saveFile("Slotdata.bak.kvx")), cut);
}

TEST_F(AllocateFixture, KilledWhileArchivingThePreviousGameLeavesEveryFileWhole) {
  shipHall(save.path());
  writePreviousGame(previousGame());
  const QByteArray previous = fileBytes(saveFile("Slotdata.kvx"));
  const QByteArray current = fileBytes(data.filePath("Slotdata.kvx"));
  for (CompactionStep step : {CompactionStep::CopyToScratch, CompactionStep::Compact, CompactionStep::Replace,
                              CompactionStep::FinalClose}) {
    SCOPED_TRACE(static_cast<int>(step));
    // The child gets a copy of the memory, so its fault hook, queued answer and state do not reach
    // the parent; only the files are shared. Each round thus starts from an unallocated state.
    const pid_t child = fork();
    if (child == 0) {
      setCompactionFaultForTesting([step](CompactionStep at) {
        // SIGKILL cannot be caught, so no destructor or cleanup code runs. Returning false lets
        // the other steps proceed.
        if (at == step) raise(SIGKILL);
        return false;
      });
      boxes.queue(MessageAnswer::Yes);
      allocate();
      // Reached only if the step never came, which the signal check below reports. _exit skips
      // destructors and exit handlers, so the child does not remove the parent's temporary
      // directories.
      _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(fileBytes(saveFile("Slotdata.kvx")), previous);
    EXPECT_EQ(fileBytes(data.filePath("Slotdata.kvx")), current);
    // The Hall of Fame opens; a row committed before the kill stays (the
    // next try archives the game again).
    DatabaseConnection hall;
    EXPECT_FALSE(hall.openExclusive(saveFile("Hallfame.kvx"), databasePassword()).pending());
    hall.close();
    for (const HallRow& row : hallRows(save.path())) EXPECT_EQ(row.game, "Old Game");
  }
  // The next start archives the game once more and goes on.
  boxes.queue(MessageAnswer::Yes);
  allocate();
  EXPECT_TRUE(state.picturesAllocated);
  EXPECT_EQ(storeState().dataDirPrefix, save.path() + "/");
  const auto rows = hallRows(save.path());
  ASSERT_FALSE(rows.empty());
  // Earlier rounds may have left rows of their own, so only the last row is checked and not the
  // count.
  EXPECT_EQ(rows.back().game, "Old Game");
  QStringList files = QDir(save.path()).entryList(QDir::Files);
  files.sort();
  // The exact list shows that the killed attempts left no scratch files behind and that no backup
  // was made.
  EXPECT_EQ(files, (QStringList{"1.bmp", "2.bmp", "3.bmp", "Hallfame.kvx", "Slotdata.kvx"}));
}

}  // namespace
}  // namespace tavlero::pictures
