/*
 * Checks that replacing or copying a database file hands on its mode bits and owner, and that a
 * copy which runs out of room leaves nothing behind. Each test starts from a new directory with a
 * 50-row database of mode 0600, acts on it once, and compares what stat and the file's content say
 * afterwards.
 */
#include "platform/DatabaseErrors.h"
#include "platform/DatabaseFiles.h"
#include "platform/DatabaseTestFiles.h"

#include <QDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace tavlero;
using namespace tavlero::test;

namespace {

struct stat statOf(const QString& path) {
  // Zeroed first, so a path stat cannot read comes back with mode 0, which no check for 0600
  // accepts.
  struct stat info {};
  stat(QFile::encodeName(path).constData(), &info);
  return info;
}

class DatabaseFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    file = dir.filePath(QStringLiteral("Slotdata.kvx"));
    makeInpootDatabase(file, 50);
    ASSERT_EQ(chmod(QFile::encodeName(file).constData(), 0600), 0);
    // As the superuser the file can belong to someone else, as a profile
    // shared by an administrator would.
    if (geteuid() == 0) {
      ASSERT_EQ(chown(QFile::encodeName(file).constData(), 65534, 65534), 0);
    }
  }
  QTemporaryDir dir;
  QString file;
};

TEST_F(DatabaseFilesTest, ReplacementKeepsThePermissionsAndOwnerOfTheFileItReplaces) {
  const struct stat before = statOf(file);
  const QString fresh = dir.filePath(QStringLiteral("Compacted.kvx"));
  makeInpootDatabase(fresh, 3);
  // Wider than the 0600 of the file to be replaced, so merely renaming the new file into place
  // would fail the mode check below.
  ASSERT_EQ(chmod(QFile::encodeName(fresh).constData(), 0644), 0);

  ASSERT_FALSE(replaceDatabaseFile(fresh, file).pending());
  const struct stat after = statOf(file);
  EXPECT_EQ(after.st_mode & 07777, 0600u);
  EXPECT_EQ(after.st_uid, before.st_uid);
  EXPECT_EQ(after.st_gid, before.st_gid);
  EXPECT_EQ(rawQuery(file, "SELECT count(*) FROM Inpoot")[0][0].toInt(), 3);
}

TEST_F(DatabaseFilesTest, CopyKeepsPermissionsAndOwnerAndIsNeverWiderThanTheFile) {
  const struct stat before = statOf(file);
  const QString copy = dir.filePath(QStringLiteral("Testcopy.kvx"));
  ASSERT_FALSE(copyDatabaseFile(file, copy).pending());
  const struct stat after = statOf(copy);
  EXPECT_EQ(after.st_mode & 07777, 0600u);
  EXPECT_EQ(after.st_uid, before.st_uid);
  EXPECT_EQ(fileBytes(copy), fileBytes(file));
}

TEST_F(DatabaseFilesTest, CopyOnAFullDiskIsDiskFullAndLeavesNoPartCopy) {
  const QString copy = dir.filePath(QStringLiteral("Testcopy.kvx"));
  AppError error;
  {
    // Lives only for this block, around the one copy that has to fail; error is declared outside
    // to outlast it.
    FileSizeLimit nearlyFull(4096);
    error = copyDatabaseFile(file, copy);
  }
  EXPECT_EQ(error.number, kDbDiskFull) << error.description.toStdString();
  EXPECT_FALSE(QFileInfo::exists(copy));
}

}  // namespace
