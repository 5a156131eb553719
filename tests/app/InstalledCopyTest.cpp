// The real program installed into a scratch prefix and started there as a
// script's check starts it. A copy that is moved after its first run still
// finds its wallpaper, pictures and sounds (the first run stores the paths of
// the program directory in the user's profile); the installed desktop entry
// starts the copy it was installed with.

#include "platform/DesktopAssociation.h"
#include "store/InpootLayout.h"
#include "store/SettingSlots.h"
#include "support/FolderListing.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <sqlite3.h>

#include <cerrno>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/file.h>
#include <unistd.h>

#include <functional>
#include <random>
#include <vector>

namespace tavlero {
namespace {

constexpr int kInstallTimeoutMs = 120000;
// A start of the game takes a second or two; this only catches a hang (a
// message box or a file dialog waiting for an answer nobody gives): the
// program is killed and the test fails.
constexpr int kRunTimeoutMs = 60000;

struct ProgramRun {
  bool finished = false;
  int exitCode = -1;
  QString errors;
};

class InstalledCopyTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(root.isValid()); }

  bool install(const QString& prefix, QString* output) {
    // Every test that installs this build holds the lock: an install
    // rewrites its lists of files and folders in the build folder, which the
    // README's uninstall test reads.
    const int lock = ::open(TAVLERO_BUILD_DIR "/install.lock", O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    const auto unlock = qScopeGuard([lock] {
      if (lock >= 0) ::close(lock);
    });
    if (lock < 0 || ::flock(lock, LOCK_EX) != 0) {
      *output = QStringLiteral("The install lock cannot be taken: ") + qt_error_string(errno);
      return false;
    }
    QProcess cmake;
    cmake.setProcessChannelMode(QProcess::MergedChannels);
    cmake.start(QStringLiteral(TAVLERO_CMAKE_COMMAND),
                {QStringLiteral("--install"), QStringLiteral(TAVLERO_BUILD_DIR), QStringLiteral("--prefix"), prefix});
    const bool done = cmake.waitForFinished(kInstallTimeoutMs);
    *output = QString::fromLocal8Bit(cmake.readAll());
    return done && cmake.exitStatus() == QProcess::NormalExit && cmake.exitCode() == 0;
  }

  // Starts the installed program in the user's default profile, without a
  // screen, and lets it leave as soon as it stands.
  ProgramRun start(const QString& prefix, const QString& audioDriver = QStringLiteral("dummy")) {
    return run(prefix + QStringLiteral("/bin/tavlero"), {}, environment(audioDriver));
  }

  // A scratch user's environment for a start without a screen that leaves as
  // soon as the game stands.
  QProcessEnvironment environment(const QString& audioDriver = QStringLiteral("dummy")) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Settings a player may have exported in this shell are the test's to set.
    for (const char* setting : {"TAVLERO_SHARE_DIR", "TAVLERO_DB_PASSWORD", "QT_MESSAGE_PATTERN", "QT_LOGGING_RULES"})
      env.remove(QString::fromLatin1(setting));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("SDL_AUDIODRIVER"), audioDriver);
    env.insert(QStringLiteral("TAVLERO_PROFILE"), QStringLiteral("Default"));
    env.insert(QStringLiteral("TAVLERO_QUIT_AFTER_START"), QStringLiteral("1"));
    env.insert(QStringLiteral("HOME"), root.filePath(QStringLiteral("home")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), root.filePath(QStringLiteral("home/data")));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), root.filePath(QStringLiteral("home/config")));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), root.filePath(QStringLiteral("home/run")));
    QDir().mkpath(root.filePath(QStringLiteral("home/run")));
    QFile::setPermissions(root.filePath(QStringLiteral("home/run")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return env;
  }

  // Runs a program in a folder that is no profile, unless another is named.
  ProgramRun run(const QString& executable, const QStringList& arguments, const QProcessEnvironment& env,
                 const QString& folder = {}) {
    QProcess program;
    if (fileSizeLimit > 0) {
      // As `prlimit --fsize`: a write past the limit fails as on a full disk.
      program.setChildProcessModifier([limit = fileSizeLimit] {
        const struct rlimit nearlyFull {limit, limit};
        ::setrlimit(RLIMIT_FSIZE, &nearlyFull);
      });
    }
    program.setProcessEnvironment(env);
    program.setWorkingDirectory(folder.isEmpty() ? root.path() : folder);
    program.start(executable, arguments);
    ProgramRun run;
    run.finished = program.waitForFinished(kRunTimeoutMs);
    if (!run.finished) {
      program.kill();
      program.waitForFinished();
    }
    run.exitCode = program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
    run.errors = QString::fromLocal8Bit(program.readAllStandardError());
    return run;
  }

  // The message boxes the program showed (each is also written to the standard error).
  static QStringList boxes(const ProgramRun& run) {
    QStringList shown;
    for (const QString& line : run.errors.split(QLatin1Char('\n')))
      if (line.startsWith(QLatin1String("Tavlero: "))) shown << line;
    return shown;
  }

  // Row `row` of a column of the profile's game table, as the file holds it.
  QString storedCell(const char* column, int row) const {
    const QString path = root.filePath(QStringLiteral("home/data/tavlero/Default/Slotdata.kvx"));
    sqlite3* db = nullptr;
    QString value;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
      const QByteArray sql = QByteArray("SELECT ") + column + " FROM Inpoot ORDER BY RowNumber LIMIT 1 OFFSET ?";
      sqlite3_stmt* st = nullptr;
      sqlite3_prepare_v2(db, sql.constData(), -1, &st, nullptr);
      sqlite3_bind_int(st, 1, row - 1);
      if (st && sqlite3_step(st) == SQLITE_ROW)
        value = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
      sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return value;
  }
  QString storedWallpaper() const { return storedCell("Streeng", 1); }
  // The program that the user's association of the game files names.
  QString associatedProgram() const {
    const FileAssociation gameFiles{{}, QStringLiteral("Tavlero"), {}, QStringLiteral("kvx"), {}, false};
    return DesktopAssociation(gameFiles, root.filePath(QStringLiteral("home/data"))).writtenExecutable();
  }
  QString storedFirstRunFlag() const { return storedCell("Lorng", inpoot::settingRow(slot::baseDataFlag)); }
  // Sets a setting of the default profile's game, as a start a person sees or
  // General Options leaves it.
  void storeSetting(int setting, int value) const {
    const QString path = root.filePath(QStringLiteral("home/data/tavlero/Default/Slotdata.kvx"));
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &db), SQLITE_OK);
    sqlite3_stmt* update = nullptr;
    const char* sql = "UPDATE Inpoot SET Lorng = ?1 WHERE RowNumber = "
                      "(SELECT RowNumber FROM Inpoot ORDER BY RowNumber LIMIT 1 OFFSET ?2)";
    EXPECT_EQ(sqlite3_prepare_v2(db, sql, -1, &update, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_bind_int(update, 1, value);
    sqlite3_bind_int(update, 2, inpoot::settingRow(setting) - 1);
    EXPECT_EQ(sqlite3_step(update), SQLITE_DONE) << sqlite3_errmsg(db);
    sqlite3_finalize(update);
    sqlite3_close(db);
  }
  // Installs the build into a prefix of the scratch root and runs the check
  // there once, as the first start; the prefix, or empty where either failed
  // (the test has failed then).
  QString installedAndStartedOnce() {
    const QString prefix = root.filePath(QStringLiteral("installed"));
    QString output;
    if (!install(prefix, &output)) {
      ADD_FAILURE() << output.toStdString();
      return {};
    }
    const ProgramRun first = start(prefix);
    if (!first.finished || first.exitCode != 0) {
      ADD_FAILURE() << "the first start failed: " << first.errors.toStdString();
      return {};
    }
    EXPECT_EQ(first.errors.toStdString(), "");
    return prefix;
  }
  // Stands in for the first start a person sees, which ends the first run.
  void endFirstRun() const {
    storeSetting(slot::baseDataFlag, 0);
    ASSERT_EQ(storedFirstRunFlag(), "0");
  }

  QTemporaryDir root;
  // The largest file the program run may write, in bytes; 0 for no limit.
  rlim_t fileSizeLimit = 0;
};

TEST_F(InstalledCopyTest, AMovedInstallationStartsWithItsOwnFiles) {
  const QString first = root.filePath(QStringLiteral("first"));
  QString output;
  ASSERT_TRUE(install(first, &output)) << output.toStdString();
  ASSERT_TRUE(QFileInfo(first + QStringLiteral("/share/tavlero/news.jpg")).isFile());

  const ProgramRun firstRun = start(first);
  ASSERT_TRUE(firstRun.finished) << firstRun.errors.toStdString();
  EXPECT_EQ(firstRun.exitCode, 0) << firstRun.errors.toStdString();
  EXPECT_TRUE(boxes(firstRun).isEmpty()) << firstRun.errors.toStdString();
  // The first start has been saved with the paths of the program directory as
  // it stood; being unattended, it left the first run to a start a person sees.
  EXPECT_EQ(storedFirstRunFlag(), "1");
  ASSERT_EQ(storedWallpaper(), first + QStringLiteral("/share/tavlero/news.jpg"));
  EXPECT_EQ(associatedProgram(), first + QStringLiteral("/bin/tavlero"));
  endFirstRun();

  const QString moved = root.filePath(QStringLiteral("moved"));
  ASSERT_TRUE(QDir().rename(first, moved));
  const ProgramRun movedRun = start(moved);
  ASSERT_TRUE(movedRun.finished) << movedRun.errors.toStdString();
  EXPECT_EQ(movedRun.exitCode, 0) << movedRun.errors.toStdString();
  EXPECT_TRUE(boxes(movedRun).isEmpty()) << movedRun.errors.toStdString();
  EXPECT_EQ(storedWallpaper(), moved + QStringLiteral("/share/tavlero/news.jpg"));
  // The game files open with the copy that is there now.
  EXPECT_EQ(associatedProgram(), moved + QStringLiteral("/bin/tavlero"));
}

// The installed desktop entry starts the installed copy in the user's
// default profile as a launcher would: from a folder that is no profile, with
// a PATH that does not hold the prefix's bin folder.
TEST_F(InstalledCopyTest, TheDesktopEntryStartsTheInstalledCopyInTheDefaultProfile) {
  const QString prefix = root.filePath(QStringLiteral("my games/installed"));
  QString output;
  ASSERT_TRUE(install(prefix, &output)) << output.toStdString();
  QFile entry(prefix + QStringLiteral("/share/applications/tavlero.desktop"));
  ASSERT_TRUE(entry.open(QIODevice::ReadOnly | QIODevice::Text));
  QStringList command;
  for (const QString& line : QString::fromUtf8(entry.readAll()).split(QLatin1Char('\n')))
    if (line.startsWith(QLatin1String("Exec="))) command = desktopExecArguments(line.mid(5));
  ASSERT_FALSE(command.isEmpty());
  EXPECT_TRUE(command.contains(prefix + QStringLiteral("/bin/tavlero"))) << command.join(' ').toStdString();

  QProcessEnvironment env = environment();
  env.remove(QStringLiteral("TAVLERO_PROFILE"));
  env.insert(QStringLiteral("PATH"), QStringLiteral("/usr/bin:/bin"));
  const ProgramRun launched = run(command.first(), command.mid(1), env);
  ASSERT_TRUE(launched.finished) << launched.errors.toStdString();
  EXPECT_EQ(launched.exitCode, 0) << launched.errors.toStdString();
  EXPECT_TRUE(boxes(launched).isEmpty()) << launched.errors.toStdString();
  EXPECT_TRUE(QFileInfo(root.filePath(QStringLiteral("home/data/tavlero/Default/Slotdata.kvx"))).isFile());
}

// An install into a folder of the user's leaves its data writable; the
// machine that ships there is still never played or written, however it is
// opened. The ways the refusal gives play it: the default profile (the menu
// entry's), and a copy.
TEST_F(InstalledCopyTest, TheShippedMachineOfAnInstallOfTheUsersOwnIsNeverPlayed) {
  const QString prefix = root.filePath(QStringLiteral("my games"));
  QString output;
  ASSERT_TRUE(install(prefix, &output)) << output.toStdString();
  const QString data = prefix + QStringLiteral("/share/tavlero");
  const QString shippedProfile = data + QStringLiteral("/Default");
  ASSERT_TRUE(QFileInfo(data).isWritable());
  const QString link = root.filePath(QStringLiteral("On the desktop.kvx"));
  ASSERT_TRUE(QFile::link(shippedProfile + QStringLiteral("/Slotdata.kvx"), link));
  const QString asInstalled = test::filesAndBytesUnder(data);
  const QString refusal = QStringLiteral("Tavlero: The folder \"%1\" is part of the program's own data")
                              .arg(QDir(shippedProfile).canonicalPath());
  QProcessEnvironment byHand = environment();
  byHand.remove(QStringLiteral("TAVLERO_PROFILE"));
  const struct {
    const char* name;
    QStringList arguments;
    QString folder;
  } cases[] = {
      {"its game file opened", {shippedProfile + QStringLiteral("/Slotdata.kvx")}, {}},
      {"a link to it opened", {link}, {}},
      {"started in its folder", {}, shippedProfile},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ProgramRun refused = run(prefix + QStringLiteral("/bin/tavlero"), c.arguments, byHand, c.folder);
    ASSERT_TRUE(refused.finished) << refused.errors.toStdString();
    EXPECT_EQ(refused.exitCode, 1) << refused.errors.toStdString();
    EXPECT_TRUE(refused.errors.contains(refusal)) << refused.errors.toStdString();
    EXPECT_EQ(test::filesAndBytesUnder(data).toStdString(), asInstalled.toStdString());
  }

  const ProgramRun played = start(prefix);
  ASSERT_TRUE(played.finished) << played.errors.toStdString();
  EXPECT_EQ(played.exitCode, 0) << played.errors.toStdString();
  const QString copy = root.filePath(QStringLiteral("My copy"));
  ASSERT_TRUE(QDir().mkpath(copy));
  for (const QString& name : QDir(shippedProfile).entryList(QDir::Files))
    ASSERT_TRUE(QFile::copy(shippedProfile + QLatin1Char('/') + name, copy + QLatin1Char('/') + name));
  QFile::setPermissions(copy + QStringLiteral("/Slotdata.kvx"), QFile::ReadOwner | QFile::WriteOwner);
  const ProgramRun copied =
      run(prefix + QStringLiteral("/bin/tavlero"), {copy + QStringLiteral("/Slotdata.kvx")}, byHand);
  ASSERT_TRUE(copied.finished) << copied.errors.toStdString();
  EXPECT_EQ(copied.exitCode, 0) << copied.errors.toStdString();
  EXPECT_EQ(test::filesAndBytesUnder(data).toStdString(), asInstalled.toStdString());
}

// The README's check ends by itself with status 0 on any profile the game
// plays, one that shows the About page on the way out among them, and says
// nothing but the program's own lines: here, where it meets no box, nothing.
TEST_F(InstalledCopyTest, TheCheckEndsByItselfAndSaysOnlyTheProgramsOwnLines) {
  const QString prefix = installedAndStartedOnce();
  ASSERT_FALSE(prefix.isEmpty());

  // A start the player saw has ended the first run, and "Show About page on
  // exit" was ticked in General Options.
  endFirstRun();
  storeSetting(slot::showStatsOnExit, 1);
  const ProgramRun leaving = start(prefix);
  ASSERT_TRUE(leaving.finished) << "the check waited on the About page: " << leaving.errors.toStdString();
  EXPECT_EQ(leaving.exitCode, 0) << leaving.errors.toStdString();
  EXPECT_EQ(leaving.errors.toStdString(), "");
  EXPECT_EQ(storedCell("Lorng", inpoot::settingRow(slot::showStatsOnExit)), "1")
      << "the option stood as the game was left";
}

// The check's save on the way out fails (the disk is full): the check says
// so and ends with a failure, whether or not the About page would show on
// exit, and the game file stays as it was last saved.
TEST_F(InstalledCopyTest, TheCheckEndsWithAFailureWhenItsSaveFails) {
  const QString prefix = installedAndStartedOnce();
  ASSERT_FALSE(prefix.isEmpty());
  endFirstRun();
  const QString gamePath = root.filePath(QStringLiteral("home/data/tavlero/Default/Slotdata.kvx"));
  for (const int aboutPageOnExit : {0, 1}) {
    SCOPED_TRACE(aboutPageOnExit ? "with the About page on exit" : "without the About page on exit");
    storeSetting(slot::showStatsOnExit, aboutPageOnExit);
    QFile game(gamePath);
    ASSERT_TRUE(game.open(QIODevice::ReadOnly));
    const QByteArray before = game.readAll();
    game.close();

    fileSizeLimit = 1000;
    const ProgramRun full = start(prefix);
    fileSizeLimit = 0;
    ASSERT_TRUE(full.finished) << "the check waited: " << full.errors.toStdString();
    EXPECT_EQ(full.exitCode, 1) << full.errors.toStdString();
    // (The quote picture shown at the start could not be written either.)
    EXPECT_TRUE(boxes(full).contains(QStringLiteral("Tavlero: The game could not be saved because the disk is full. "
                                                    "Slotdata.kvx keeps the game as it was last saved.")))
        << full.errors.toStdString();
    ASSERT_TRUE(game.open(QIODevice::ReadOnly));
    EXPECT_EQ(game.readAll(), before);
  }
}

// A machine without a sound device starts silent without a box.
TEST_F(InstalledCopyTest, AnUnattendedStartWithoutSoundShowsOneNote) {
  const QString prefix = root.filePath(QStringLiteral("installed"));
  QString output;
  ASSERT_TRUE(install(prefix, &output)) << output.toStdString();

  const ProgramRun silent = start(prefix, QStringLiteral("no-such-driver"));
  ASSERT_TRUE(silent.finished) << silent.errors.toStdString();
  EXPECT_EQ(silent.exitCode, 0) << silent.errors.toStdString();
  EXPECT_TRUE(boxes(silent).filter(QStringLiteral("sound and music are off")).size() == 1)
      << silent.errors.toStdString();
  EXPECT_EQ(boxes(silent).size(), 1) << silent.errors.toStdString();
}

struct GameFileDamage {
  const char* name;
  std::function<QByteArray(const QByteArray& good)> damage;
};

// Bytes of a fixed pseudo-random run, the same in every run of the test.
QByteArray noise(qsizetype size, unsigned seed) {
  std::mt19937 draw(seed);
  QByteArray bytes(size, Qt::Uninitialized);
  for (char& byte : bytes) byte = static_cast<char>(draw() & 0xFF);
  return bytes;
}

// A profile whose game file is damaged cannot start: the start ends with a
// non-zero status, having said why, instead of waiting on a box or on the
// file dialog of the game-file search; the file is left as it was.
TEST_F(InstalledCopyTest, AnUnattendedStartOnADamagedGameFileEndsWithoutWaiting) {
  const QString prefix = root.filePath(QStringLiteral("installed"));
  QString output;
  ASSERT_TRUE(install(prefix, &output)) << output.toStdString();
  const ProgramRun firstRun = start(prefix);
  ASSERT_TRUE(firstRun.finished) << firstRun.errors.toStdString();
  ASSERT_EQ(firstRun.exitCode, 0) << firstRun.errors.toStdString();
  const QString gamePath = root.filePath(QStringLiteral("home/data/tavlero/Default/Slotdata.kvx"));
  QFile goodFile(gamePath);
  ASSERT_TRUE(goodFile.open(QIODevice::ReadOnly));
  const QByteArray good = goodFile.readAll();
  goodFile.close();
  ASSERT_GT(good.size(), 8192);

  const std::vector<GameFileDamage> damages = {
      {"empty", [](const QByteArray&) { return QByteArray(); }},
      {"a few bytes of text", [](const QByteArray&) { return QByteArray("This is not a game file.\n\n\n"); }},
      {"a page of text", [](const QByteArray&) { return QByteArray(4096, 'x'); }},
      {"random bytes", [](const QByteArray& g) { return noise(g.size(), 7); }},
      {"cut after its header", [](const QByteArray& g) { return g.left(300); }},
      {"cut in half", [](const QByteArray& g) { return g.left(g.size() / 2); }},
      {"damaged in the middle",
       [](const QByteArray& g) {
         QByteArray damaged = g;
         const qsizetype from = g.size() / 2 - 4096;
         damaged.replace(from, 8192, noise(8192, 11));
         return damaged;
       }},
  };
  for (const GameFileDamage& d : damages) {
    SCOPED_TRACE(d.name);
    const QByteArray written = d.damage(good);
    QFile game(gamePath);
    ASSERT_TRUE(game.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(game.write(written), written.size());
    game.close();
    const ProgramRun failed = start(prefix);
    ASSERT_TRUE(failed.finished) << "the start waited until it was killed:\n" << failed.errors.toStdString();
    EXPECT_NE(failed.exitCode, 0) << failed.errors.toStdString();
    EXPECT_FALSE(boxes(failed).isEmpty()) << failed.errors.toStdString();
    QFile after(gamePath);
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), written);
  }
}

}  // namespace
}  // namespace tavlero
