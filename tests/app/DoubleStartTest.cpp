// Two first starts of the built game at once, as a double click on the menu
// entry makes them before any default profile exists: exactly one plays, the
// other says only that the game runs and writes nothing, and the default
// profile the one that plays copied is whole.

#include "AppTestSupport.h"
#include "support/FolderListing.h"
#include "support/LoggedSpawn.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tavlero {
namespace {

// Only catches a hang; a start of the game takes a second or two.
constexpr auto kHangGuard = std::chrono::minutes(2);
constexpr int kRounds = 4;
const QString kOnlyOneCopy = QStringLiteral("Tavlero: Sorry, only 1 copy of Tavlero allowed");

struct GameEnd {
  int status = -1;  // as waitpid() tells it; -1 when it hung and was killed
  QString said;     // its standard output and error
  bool played() const { return WIFEXITED(status) && WEXITSTATUS(status) == 0; }
  // The boxes it met, as an unattended start writes them.
  QStringList boxes() const {
    QStringList shown;
    for (const QString& line : said.split(QLatin1Char('\n')))
      if (line.startsWith(QLatin1String("Tavlero: "))) shown << line;
    return shown;
  }
};

class DoubleStartTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(root.isValid()); }

  // A fresh home of a user who never played, with its own runtime folder.
  QString freshHome(const QString& name) {
    const QString home = root.filePath(name);
    for (const char* folder : {"/data", "/config", "/run", "/bin"}) EXPECT_TRUE(QDir().mkpath(home + folder));
    QFile::setPermissions(home + "/run", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return home;
  }

  // Starts the game as the menu entry does, unattended, in `home`; what it
  // says goes to `log`.
  static pid_t start(const QString& home, const QString& log) {
    const std::string h = QFile::encodeName(home).toStdString();
    std::vector<std::string> env{"HOME=" + h,
                                 "XDG_DATA_HOME=" + h + "/data",
                                 "XDG_CONFIG_HOME=" + h + "/config",
                                 "XDG_RUNTIME_DIR=" + h + "/run",
                                 "PATH=" + h + "/bin",  // none of the desktop's tools
                                 "TAVLERO_SHARE_DIR=" + QFile::encodeName(test::shippedDirectory()).toStdString(),
                                 "QT_QPA_PLATFORM=offscreen",
                                 "SDL_AUDIODRIVER=dummy",
                                 "TAVLERO_PROFILE=Default",
                                 "TAVLERO_QUIT_AFTER_START=1"};
    return test::spawnLogged({TAVLERO_PROGRAM}, std::move(env), home, log, false);
  }

  static GameEnd await(pid_t pid, const QString& log) {
    GameEnd end;
    const auto deadline = std::chrono::steady_clock::now() + kHangGuard;
    int status = 0;
    pid_t ended = 0;
    while ((ended = ::waitpid(pid, &status, WNOHANG)) == 0 && std::chrono::steady_clock::now() < deadline)
      QThread::msleep(20);
    if (ended == pid) {
      end.status = status;
    } else {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, nullptr, 0);
    }
    QFile said(log);
    if (said.open(QIODevice::ReadOnly)) end.said = QString::fromLocal8Bit(said.readAll());
    return end;
  }

  // The files a start left in `home`, by name: its runtime folder, where
  // the single-instance lock comes and goes, is left out.
  static QStringList filesLeft(const QString& home) {
    QStringList names;
    QDirIterator it(home, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
      const QString name = QDir(home).relativeFilePath(it.next());
      if (!name.startsWith(QLatin1String("run"))) names << name;
    }
    names.sort();
    return names;
  }

  QTemporaryDir root;
};

QByteArray bytesOf(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

TEST_F(DoubleStartTest, TwoFirstStartsAtOnceLeaveOneGameAndAWholeDefaultProfile) {
  // What one first start alone says and leaves, to compare the pairs with.
  const QString alone = freshHome(QStringLiteral("alone"));
  const GameEnd solo = await(start(alone, root.filePath("alone.log")), root.filePath("alone.log"));
  ASSERT_TRUE(solo.played()) << solo.said.toStdString();
  const QStringList left = filesLeft(alone);
  ASSERT_TRUE(left.contains(QStringLiteral("data/tavlero/Default/Slotdata.kvx"))) << left.join('\n').toStdString();

  // Each file the first start copies, beside the file of the program's data
  // it was copied from; the game file is left out, as the game saved it.
  std::vector<std::pair<QString, QString>> copies{
      {"Default/Quotes.kvx", "Quotes.kvx"}, {"Quotes.kvx", "Quotes.kvx"}, {"Hallfame.kvx", "Hallfame.kvx"}};
  for (const QString& name : QDir(test::shippedDirectory() + QStringLiteral("/Default")).entryList(QDir::Files))
    if (name != QLatin1String("Slotdata.kvx")) copies.emplace_back("Default/" + name, "Default/" + name);
  ASSERT_GT(copies.size(), 3u);

  int raced = 0;
  for (int round = 0; round < kRounds; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    const QString home = freshHome(QStringLiteral("round%1").arg(round));
    const QString logs[] = {home + ".first.log", home + ".second.log"};
    const pid_t first = start(home, logs[0]);
    const pid_t second = start(home, logs[1]);
    ASSERT_GT(first, 0);
    ASSERT_GT(second, 0);
    const GameEnd ends[] = {await(first, logs[0]), await(second, logs[1])};
    const std::string told = "first: " + ends[0].said.toStdString() + "\nsecond: " + ends[1].said.toStdString();

    // The home holds what one start leaves, and every copy is whole.
    EXPECT_EQ(filesLeft(home).join('\n').toStdString(), left.join('\n').toStdString()) << told;
    const QString data = home + QStringLiteral("/data/tavlero/");
    for (const auto& [copy, from] : copies)
      EXPECT_TRUE(bytesOf(data + copy) == bytesOf(test::shippedDirectory() + QLatin1Char('/') + from))
          << copy.toStdString();
    EXPECT_TRUE(bytesOf(data + "Default/Slotdata.kvx").startsWith("SQLite format 3"));

    // Two starts that did not overlap both play in turn: the guard is free
    // between them.
    const int plays = int(ends[0].played()) + int(ends[1].played());
    if (plays == 2 && ends[0].boxes() == solo.boxes() && ends[1].boxes() == solo.boxes()) continue;
    ++raced;
    ASSERT_EQ(plays, 1) << told;
    const GameEnd& player = ends[0].played() ? ends[0] : ends[1];
    const GameEnd& refused = ends[0].played() ? ends[1] : ends[0];
    EXPECT_EQ(player.boxes().join('\n').toStdString(), solo.boxes().join('\n').toStdString()) << told;
    EXPECT_TRUE(WIFEXITED(refused.status) && WEXITSTATUS(refused.status) == EXIT_FAILURE) << told;
    EXPECT_EQ(refused.boxes().join('\n').toStdString(), kOnlyOneCopy.toStdString()) << told;
  }
  RecordProperty("racedRounds", raced);
  // The starts of a pair begin together and take the guard long before either
  // could have ended; a pair that never overlapped is no race at all.
  EXPECT_GT(raced, 0);
}

}  // namespace
}  // namespace tavlero
