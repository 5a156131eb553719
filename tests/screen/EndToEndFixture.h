/*
 * Each test gets a temporary home, and the process-wide settings the program reads (environment,
 * working directory, clock, work area, launcher, desktop, timer pace) are pointed at fixed values
 * before it starts. A test then calls start(), spin() as often as needed, and quit(). Calling
 * start() again after quit() continues from the same profile, because the directory lasts until
 * the test object is destroyed.
 */
#pragma once
// The program started on a copy of the shipped default profile, as a player
// would use it: the real start-up, spins until the screen is idle, quitting.

#include "DeskFixture.h"

#include "app/StartUp.h"
#include "platform/Clock.h"
#include "platform/ProcessLauncher.h"
#include "platform/ProgramPaths.h"
#include "platform/SystemDesktop.h"
#include "platform/sound/RecordingAudioBackend.h"
#include "screen/DeskCommands.h"
#include "screen/PlaydeskPort.h"
#include "support/ScopedEnvironment.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLabel>

namespace tavlero::screen::test {

inline const QString kShipped = QDir::cleanPath(QStringLiteral(TAVLERO_TEST_DATA_DIR "/../../data/share"));
inline const QDateTime kNow(QDate(2025, 2, 3), QTime(20, 15, 7));

class NoProcesses : public ProcessLauncher {
 public:
  QString findProgram(const QString&) override { return {}; }
  bool run(const QString&, const QStringList&) override { return false; }
  bool startDetached(const QString&, const QStringList&) override { return false; }
};

class NoDesktop : public SystemDesktop {
 public:
  std::optional<MonitorRects> monitorNearest(const QObject*) const override { return std::nullopt; }
  DeviceCaps deviceCaps(const QObject*) const override { return {1024, 768, 96, 96}; }
  // Matches the 1024 x 768 at 96 dpi above: 1440 / 96 = 15 twips a pixel, so 1024 * 15 = 15360 and
  // 768 * 15 = 11520.
  QSizeF toolkitScreenTwips() const override { return {15360, 11520}; }
  bool openDocument(const QString&, std::function<void(bool)> settled) const override {
    // The callback runs before this returns, so a caller hears of the failure while still inside
    // its own call.
    if (settled) settled(false);
    return true;
  }
};

class DeskEndToEnd : public ::testing::Test {
 protected:
  // A skip or failed assertion returns from this function only, so an overriding SetUp has to
  // check before doing more.
  void SetUp() override {
    testApplication();
    if (!QFile::exists(kShipped + QStringLiteral("/Default/Slotdata.kvx"))) GTEST_SKIP() << "no shipped profile";
    ASSERT_TRUE(home.isValid());
    previous = QDir::currentPath();
    environment.set("TAVLERO_SHARE_DIR", kShipped.toUtf8());
    environment.set("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toUtf8());
    environment.set("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toUtf8());
    environment.set("XDG_RUNTIME_DIR", home.path().toUtf8());
    setProcessLauncher(&noProcesses);
    setSystemDesktop(&desktop);
    setClockForTesting([] { return kNow; });
    SetWorkAreaForTesting(QRect(0, 0, 1024, 768));
    GameTimer::setPace(0);
    QDir().mkpath(home.filePath(QStringLiteral("profile")));
    QDirIterator files(kShipped + QStringLiteral("/Default"), QDir::Files);
    while (files.hasNext()) {
      const QString from = files.next();
      const QString to = home.filePath(QStringLiteral("profile/") + files.fileName());
      ASSERT_TRUE(QFile::copy(from, to));
      // The copy takes over the source's permissions, so a read-only shipped file would leave a
      // profile that cannot be saved.
      QFile::setPermissions(to, QFile::ReadOwner | QFile::WriteOwner);
    }
    QDir::setCurrent(home.filePath(QStringLiteral("profile")));
  }

  void TearDown() override {
    ShutDownProgram(port);
    // No event loop is running here, so objects given to deleteLater() go only when these events
    // are sent, while the desktop and launcher are still installed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QDir::setCurrent(previous);
    setClockForTesting({});
    SetWorkAreaForTesting(std::nullopt);
    GameTimer::setPace(1.0);
    setSystemDesktop(nullptr);
    setProcessLauncher(nullptr);
  }

  Playdesk& start() {
    play().handlersEnabled = kFalse;
    EXPECT_TRUE(Main(port));
    Playdesk* desk = playdeskForm();
    EXPECT_NE(desk, nullptr);
    EXPECT_TRUE(RunUntil([&] { return desk && DeskIdle(*desk); }));
    return *desk;
  }

  void spin(Playdesk& desk) {
    desk.commands().SpinButton();
    // The form is checked first, so a closed desk is not asked whether it is idle. A spin that
    // ends the game also counts as finished.
    ASSERT_TRUE(RunUntil([&] { return playdeskForm() && (DeskIdle(desk) || game().gameSettings[slot::gameOver] == 1); }));
  }

  void quit(Playdesk& desk) {
    desk.Quitt();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(playdeskForm(), nullptr);
    ShutDownProgram(port);
  }

  // Declared first and so destroyed last, after everything that may use its files.
  QTemporaryDir home;
  tavlero::test::ScopedEnvironment environment;
  QString previous;
  NoProcesses noProcesses;
  NoDesktop desktop;
  ScopedRecordingAudio audio;
  ScopedScriptedMessages boxes;
  ScopedScriptedDialogs fileDialogs;
  PlaydeskPort port;
};

}  // namespace tavlero::screen::test
