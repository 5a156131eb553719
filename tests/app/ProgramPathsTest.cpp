#include "platform/ProgramPaths.h"
#include "support/FolderListing.h"
#include "support/ScopedEnvironment.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <signal.h>
#include <sys/resource.h>

namespace tavlero {
namespace {

void writeFile(const QString& path, const QByteArray& content) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(content);
}

QByteArray readFile(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The largest file this process may write, as a full disk limits it (for the
// superuser too); a write beyond it fails instead of ending the process.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) : bytes_(bytes) {
    ::getrlimit(RLIMIT_FSIZE, &previous_);
    previousSignal_ = ::signal(SIGXFSZ, SIG_IGN);
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &previous_);
    ::signal(SIGXFSZ, previousSignal_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;
  bool set() const {
    const rlimit limit{bytes_, previous_.rlim_max};
    return ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
  }

 private:
  rlim_t bytes_;
  rlimit previous_{};
  sighandler_t previousSignal_;
};

// A program directory and a user data directory of the test's own.
class ProgramPathsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(root.isValid());
    programDir = root.path() + "/share/tavlero";
    dataHome = root.path() + "/data";
    environment.set("TAVLERO_SHARE_DIR", programDir.toLocal8Bit());
    environment.set("XDG_DATA_HOME", dataHome.toLocal8Bit());
  }

  QTemporaryDir root;
  QString programDir;
  QString dataHome;
  test::ScopedEnvironment environment;
};

TEST_F(ProgramPathsTest, DirectoriesFollowTheEnvironment) {
  EXPECT_EQ(programDirectory(), programDir);
  EXPECT_EQ(userDataDirectory(), dataHome + "/tavlero");
  EXPECT_EQ(defaultProfileDirectory(), dataHome + "/tavlero/Default");
}

TEST_F(ProgramPathsTest, HelpContextsWithoutAPageOpenTheContents) {
  writeFile(programDir + "/help/5.html", "<p>five</p>");
  EXPECT_EQ(helpPagePath(5), programDir + "/help/5.html");
  EXPECT_EQ(helpPagePath(0), programDir + "/help/index.html");
  EXPECT_EQ(helpPagePath(6), programDir + "/help/index.html");
  EXPECT_EQ(helpPagePath(-1), programDir + "/help/index.html");
}

TEST_F(ProgramPathsTest, RelativeDataHomeFallsBackToTheHomeDirectory) {
  environment.set("XDG_DATA_HOME", "relative/place");
  EXPECT_EQ(userDataDirectory(), QDir::homePath() + "/.local/share/tavlero");
}

TEST_F(ProgramPathsTest, WithoutOverrideTheProgramDirectorySitsBesideTheExecutable) {
  environment.unset("TAVLERO_SHARE_DIR");
  EXPECT_TRUE(programDirectory().endsWith("/share/tavlero")) << programDirectory().toStdString();
}

// The program directory and what lies in it are told by identity, however a
// path is written; a folder beside it whose name only starts alike is not it.
TEST_F(ProgramPathsTest, WhatLiesInTheProgramDirectoryIsToldHoweverItIsWritten) {
  writeFile(programDir + "/Default/Slotdata.kvx", "game");
  writeFile(root.path() + "/share/tavlero-old/Default/Slotdata.kvx", "game");
  writeFile(root.path() + "/mine/Slotdata.kvx", "game");
  ASSERT_TRUE(QFile::link(programDir, root.path() + "/link to the data"));
  ASSERT_TRUE(QFile::link(programDir + "/Default", root.path() + "/mine/link to Default"));
  const struct {
    const char* name;
    QString path;
    bool inside;
  } cases[] = {
      {"the program directory", programDir, true},
      {"with a trailing slash", programDir + "/", true},
      {"a folder in it", programDir + "/Default", true},
      {"a file in it", programDir + "/Default/Slotdata.kvx", true},
      {"a folder not made yet in it", programDir + "/Default/New/Deeper", true},
      {"through a link to it", root.path() + "/link to the data/Default", true},
      {"through a link to a folder in it", root.path() + "/mine/link to Default", true},
      {"through ..", root.path() + "/mine/../share/tavlero/Default", true},
      {"through .. out of a link", root.path() + "/mine/link to Default/../Default", true},
      {"a folder beside it of a longer name", root.path() + "/share/tavlero-old/Default", false},
      {"the folder that holds it", root.path() + "/share", false},
      {"a folder of the user's", root.path() + "/mine", false},
      {"out of it through ..", programDir + "/../tavlero-old", false},
      {"nothing", QString(), false},
  };
  for (const auto& c : cases) EXPECT_EQ(liesInProgramDirectory(c.path), c.inside) << c.name;

  // The program directory named through a link is the same folder.
  environment.set("TAVLERO_SHARE_DIR", (root.path() + "/link to the data").toLocal8Bit());
  EXPECT_TRUE(liesInProgramDirectory(programDir + "/Default"));
  EXPECT_FALSE(liesInProgramDirectory(root.path() + "/mine"));
  // Without a program directory nothing lies in it.
  environment.set("TAVLERO_SHARE_DIR", (root.path() + "/gone").toLocal8Bit());
  EXPECT_FALSE(liesInProgramDirectory(root.path() + "/gone/Default"));
}

TEST_F(ProgramPathsTest, SeedingCopiesOnlyMissingFiles) {
  writeFile(programDir + "/Hallfame.kvx", "pristine");
  const QString seeded = seedUserFile("Hallfame.kvx");
  EXPECT_EQ(seeded, dataHome + "/tavlero/Hallfame.kvx");
  EXPECT_EQ(readFile(seeded), "pristine");

  writeFile(seeded, "the user's games");
  EXPECT_EQ(seedUserFile("Hallfame.kvx"), seeded);
  EXPECT_EQ(readFile(seeded), "the user's games");
}

TEST_F(ProgramPathsTest, SeedingAMissingProgramFileReportsIt) {
  QString error;
  EXPECT_TRUE(seedUserFile("Quotes.kvx", &error).isEmpty());
  EXPECT_TRUE(error.contains("Quotes.kvx"));
  EXPECT_FALSE(QFileInfo::exists(dataHome + "/tavlero/Quotes.kvx"));
}

TEST_F(ProgramPathsTest, DefaultProfileIsCopiedOnceAndKeptAfterwards) {
  writeFile(programDir + "/Default/Slotdata.kvx", "game");
  writeFile(programDir + "/Default/1.bmp", "picture");
  writeFile(programDir + "/Hallfame.kvx", "hall");
  ASSERT_TRUE(seedDefaultProfile());
  const QString profile = dataHome + "/tavlero/Default";
  EXPECT_EQ(readFile(profile + "/Slotdata.kvx"), "game");
  EXPECT_EQ(readFile(profile + "/1.bmp"), "picture");
  EXPECT_EQ(readFile(dataHome + "/tavlero/Hallfame.kvx"), "hall");
  EXPECT_FALSE(QFileInfo::exists(profile + "/Slotdata.kvx.part"));

  // A played profile is never overwritten, not even a picture the user replaced.
  writeFile(profile + "/Slotdata.kvx", "played");
  QFile::remove(profile + "/1.bmp");
  ASSERT_TRUE(seedDefaultProfile());
  EXPECT_EQ(readFile(profile + "/Slotdata.kvx"), "played");
  EXPECT_FALSE(QFileInfo::exists(profile + "/1.bmp"));
}

TEST_F(ProgramPathsTest, TheDefaultProfileGetsItsOwnQuotesLibraryAndKeepsIt) {
  writeFile(programDir + "/Default/Slotdata.kvx", "game");
  writeFile(programDir + "/Quotes.kvx", "library");
  const QString profile = dataHome + "/tavlero/Default";
  // A profile seeded before it had a library of its own gets one too.
  writeFile(profile + "/Slotdata.kvx", "played");
  ASSERT_TRUE(seedDefaultProfile());
  EXPECT_EQ(readFile(profile + "/Quotes.kvx"), "library");
  EXPECT_EQ(readFile(dataHome + "/tavlero/Quotes.kvx"), "library");
  EXPECT_EQ(readFile(profile + "/Slotdata.kvx"), "played");

  writeFile(profile + "/Quotes.kvx", "imported");
  ASSERT_TRUE(seedDefaultProfile());
  EXPECT_EQ(readFile(profile + "/Quotes.kvx"), "imported");
}

TEST_F(ProgramPathsTest, SeedingIntoADirectoryCopiesOnlyAMissingFile) {
  writeFile(programDir + "/Hallfame.kvx", "pristine");
  const QString directory = root.path() + "/profile";
  EXPECT_EQ(seedProgramFile("Hallfame.kvx", directory + "/"), directory + "/Hallfame.kvx");
  EXPECT_EQ(readFile(directory + "/Hallfame.kvx"), "pristine");
  writeFile(directory + "/Hallfame.kvx", "games");
  EXPECT_EQ(seedProgramFile("Hallfame.kvx", directory), directory + "/Hallfame.kvx");
  EXPECT_EQ(readFile(directory + "/Hallfame.kvx"), "games");
  QString error;
  EXPECT_TRUE(seedProgramFile("Quotes.kvx", directory, &error).isEmpty());
  EXPECT_TRUE(error.contains("Quotes.kvx"));
}

// A disk that fills up in the middle of the default profile's first copy:
// files grow no larger than this test allows. The profile is never left
// half made; a folder already there (an older copy's, without its game) is
// left as it was.
TEST_F(ProgramPathsTest, ADefaultProfileCopyThatFailsMidwayLeavesNoHalfProfile) {
  writeFile(programDir + "/Default/Slotdata.kvx", "game");
  writeFile(programDir + "/Default/1.bmp", "picture");
  writeFile(programDir + "/Default/pictures/2.bmp", "another");
  writeFile(programDir + "/Default/big.wav", QByteArray(256 * 1024, 'w'));
  const QString profile = dataHome + "/tavlero/Default";
  const struct {
    const char* name;
    bool folderThere;
  } cases[] = {{"no profile yet", false}, {"a folder an older copy left", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QDir(dataHome).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(dataHome + "/tavlero"));
    if (c.folderThere) writeFile(profile + "/1.bmp", "the user's picture");
    // The user data folder's time of change tells of the copy beside the profile.
    const QString before = test::filesUnder(dataHome, {}, {"tavlero"});
    QString error;
    {
      const FileSizeLimit smallDisk(64 * 1024);
      ASSERT_TRUE(smallDisk.set());
      EXPECT_FALSE(seedDefaultProfile(&error));
    }
    EXPECT_EQ(test::filesUnder(dataHome, {}, {"tavlero"}).toStdString(), before.toStdString());
    EXPECT_TRUE(error.startsWith("The default profile could not be made in " + profile + " (Cannot copy " +
                                 programDir + "/Default/big.wav"))
        << error.toStdString();
    EXPECT_TRUE(error.endsWith("Check that the folder can be written, and start the game again."))
        << error.toStdString();
    // With room on the disk the next start makes it.
    ASSERT_TRUE(seedDefaultProfile(&error)) << error.toStdString();
    EXPECT_EQ(readFile(profile + "/Slotdata.kvx"), "game");
    EXPECT_EQ(readFile(profile + "/pictures/2.bmp"), "another");
    EXPECT_EQ(readFile(profile + "/1.bmp"), c.folderThere ? "the user's picture" : "picture");
    EXPECT_EQ(readFile(profile + "/big.wav").size(), 256 * 1024);
    EXPECT_EQ(QDir(dataHome + "/tavlero").entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"Default"});
  }
}

// A first copy killed midway leaves its half copy beside the profile, never
// in it; the next start clears it and copies the profile whole.
TEST_F(ProgramPathsTest, WhatAKilledFirstCopyLeftIsClearedByTheNext) {
  writeFile(programDir + "/Default/Slotdata.kvx", "game");
  writeFile(programDir + "/Default/1.bmp", "picture");
  const QString data = dataHome + "/tavlero";
  writeFile(data + "/.Default.part/Slotdata.kvx", "ga");
  writeFile(data + "/.Default.part/1.bmp.part", "pic");
  ASSERT_TRUE(seedDefaultProfile());
  EXPECT_EQ(QDir(data + "/Default").entryList(QDir::Files | QDir::Hidden), (QStringList{"1.bmp", "Slotdata.kvx"}));
  EXPECT_EQ(readFile(data + "/Default/Slotdata.kvx"), "game");
  EXPECT_EQ(readFile(data + "/Default/1.bmp"), "picture");
  EXPECT_FALSE(QFileInfo::exists(data + "/.Default.part"));
}

TEST_F(ProgramPathsTest, UnwritableDataDirectoryFailsWithAMessage) {
  writeFile(programDir + "/Default/Slotdata.kvx", "game");
  writeFile(dataHome, "a file where the directory should be");
  QString error;
  EXPECT_FALSE(seedDefaultProfile(&error));
  EXPECT_FALSE(error.isEmpty());
}

}  // namespace
}  // namespace tavlero
