// The built game started as a script's check starts it, in a scratch home
// whose applications folder the user made read-only: the first start says
// once, in words, which folder keeps the game files from being registered;
// the first start after the folder can be written registers them and has the
// desktop's caches rebuilt, without a word.

#include "platform/DesktopAssociation.h"
#include "platform/MimeTypeChoices.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace tavlero {
namespace {

// A start of the game takes a second or two; this only catches a hang (a box
// waiting for an answer nobody gives): the program is killed and the test fails.
constexpr int kRunTimeoutMs = 120000;

struct GameRun {
  bool finished = false;
  int exitCode = -1;
  QString errors;
  // The boxes the start met, as an unattended start writes them.
  QStringList boxes() const {
    QStringList shown;
    for (const QString& line : errors.split(QLatin1Char('\n')))
      if (line.startsWith(QLatin1String("Tavlero: "))) shown << line;
    return shown;
  }
};

class GameFileRegistrationStart : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(root.isValid());
    for (const char* folder : {"home/data", "home/config", "home/run", "bin"})
      ASSERT_TRUE(QDir().mkpath(root.filePath(QString::fromLatin1(folder))));
    QFile::setPermissions(root.filePath(QStringLiteral("home/run")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // The desktop's tools, where this machine has them, and nothing else.
    for (const char* tool : {"update-mime-database", "update-desktop-database"}) {
      const QString found = QStandardPaths::findExecutable(QString::fromLatin1(tool));
      if (found.isEmpty()) continue;
      tools << QString::fromLatin1(tool);
      ASSERT_TRUE(QFile::link(found, root.filePath(QStringLiteral("bin/")) + QString::fromLatin1(tool)));
    }
  }

  GameRun start() {
    QProcessEnvironment env;
    env.insert(QStringLiteral("HOME"), root.filePath(QStringLiteral("home")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), root.filePath(QStringLiteral("home/data")));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), root.filePath(QStringLiteral("home/config")));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), root.filePath(QStringLiteral("home/run")));
    env.insert(QStringLiteral("PATH"), root.filePath(QStringLiteral("bin")));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("dummy"));
    env.insert(QStringLiteral("TAVLERO_PROFILE"), QStringLiteral("Default"));
    env.insert(QStringLiteral("TAVLERO_QUIT_AFTER_START"), QStringLiteral("1"));
    QProcess game;
    game.setProcessEnvironment(env);
    game.setWorkingDirectory(root.filePath(QStringLiteral("home")));
    game.start(QStringLiteral(TAVLERO_PROGRAM), {});
    GameRun run;
    run.finished = game.waitForFinished(kRunTimeoutMs);
    if (!run.finished) {
      game.kill();
      game.waitForFinished();
    }
    run.exitCode = game.exitStatus() == QProcess::NormalExit ? game.exitCode() : -1;
    run.errors = QString::fromLocal8Bit(game.readAllStandardError());
    return run;
  }

  QTemporaryDir root;
  QStringList tools;
};

TEST_F(GameFileRegistrationStart, ALaterStartCompletesARegistrationThatFailed) {
  const QString applications = root.filePath(QStringLiteral("home/data/applications"));
  ASSERT_TRUE(QDir().mkpath(applications));
  ASSERT_TRUE(QFile::setPermissions(applications, QFile::ReadOwner | QFile::ExeOwner));
  const DesktopAssociation gameFiles(FileAssociation{QStringLiteral(TAVLERO_PROGRAM), QStringLiteral("Tavlero"),
                                                     QStringLiteral("Tavlero"), QStringLiteral("kvx"), {}, true},
                                     root.filePath(QStringLiteral("home/data")),
                                     root.filePath(QStringLiteral("home/config")));

  const GameRun first = start();
  ASSERT_TRUE(first.finished) << first.errors.toStdString();
  EXPECT_EQ(first.exitCode, 0) << first.errors.toStdString();
  const QStringList told = first.boxes().filter(QStringLiteral("register game files"));
  ASSERT_EQ(told.size(), 1) << first.errors.toStdString();
  EXPECT_TRUE(told[0].contains("The folder " + applications + " is read-only: make it writable for you."))
      << told[0].toStdString();
  EXPECT_FALSE(first.errors.contains(QRegularExpression("Number|The following Error occurred")))
      << first.errors.toStdString();
  EXPECT_FALSE(QFileInfo::exists(gameFiles.desktopEntryPath()));
  EXPECT_TRUE(gameFiles.packageWritten());
  EXPECT_EQ(gameFiles.mimeDatabaseCurrent(), true) << "the type is taken in all the same";

  ASSERT_TRUE(QFile::setPermissions(applications, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
  const GameRun later = start();
  ASSERT_TRUE(later.finished) << later.errors.toStdString();
  EXPECT_EQ(later.exitCode, 0) << later.errors.toStdString();
  EXPECT_TRUE(later.boxes().filter(QStringLiteral("game files")).isEmpty()) << later.errors.toStdString();
  EXPECT_EQ(gameFiles.writtenExecutable(), QStringLiteral(TAVLERO_PROGRAM));
  EXPECT_TRUE(gameFiles.entryWritten());
  if (tools.contains(QStringLiteral("update-desktop-database"))) {
    EXPECT_TRUE(gameFiles.desktopCacheCurrent()) << "the desktop's cache is rebuilt";
  }
  if (tools.contains(QStringLiteral("update-mime-database"))) {
    EXPECT_TRUE(QFileInfo::exists(root.filePath(QStringLiteral("home/data/mime/application/x-tavlero.xml"))));
  }
  QFile list(root.filePath(QStringLiteral("home/config/mimeapps.list")));
  ASSERT_TRUE(list.open(QIODevice::ReadOnly));
  EXPECT_EQ(mimeTypeChoicesIn(list.readAll(), gameFiles.mimeType()).defaults,
            QStringList{gameFiles.desktopEntryId()});
}

}  // namespace
}  // namespace tavlero
