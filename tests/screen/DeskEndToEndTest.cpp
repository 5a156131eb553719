// The program started on a copy of the shipped default profile, as a player
// would use it: spins, quitting, starting again.
#include "DeskFixture.h"

#include "app/StartUp.h"
#include "platform/Clock.h"
#include "platform/ProcessLauncher.h"
#include "platform/ProgramPaths.h"
#include "platform/SystemDesktop.h"
#include "platform/sound/RecordingAudioBackend.h"
#include "screen/DeskCommands.h"
#include "screen/PlaydeskPort.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLabel>

namespace tavlero::screen::test {
namespace {

const QString kShipped = QDir::cleanPath(QStringLiteral(TAVLERO_TEST_DATA_DIR "/../../data/share"));
const QDateTime kNow(QDate(2025, 2, 3), QTime(20, 15, 7));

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
  QSizeF toolkitScreenTwips() const override { return {15360, 11520}; }
  bool openDocument(const QString&) const override { return true; }
};

class DeskEndToEnd : public ::testing::Test {
 protected:
  void SetUp() override {
    testApplication();
    if (!QFile::exists(kShipped + QStringLiteral("/Default/Slotdata.kvx"))) GTEST_SKIP() << "no shipped profile";
    ASSERT_TRUE(home.isValid());
    previous = QDir::currentPath();
    qputenv("TAVLERO_SHARE_DIR", kShipped.toUtf8());
    qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toUtf8());
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toUtf8());
    qputenv("XDG_RUNTIME_DIR", home.path().toUtf8());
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
      QFile::setPermissions(to, QFile::ReadOwner | QFile::WriteOwner);
    }
    QDir::setCurrent(home.filePath(QStringLiteral("profile")));
  }

  void TearDown() override {
    ShutDownProgram(port);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QDir::setCurrent(previous);
    setClockForTesting({});
    SetWorkAreaForTesting(std::nullopt);
    GameTimer::setPace(1.0);
    setSystemDesktop(nullptr);
    setProcessLauncher(nullptr);
    for (const char* name : {"TAVLERO_SHARE_DIR", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_RUNTIME_DIR"})
      qunsetenv(name);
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
    ASSERT_TRUE(RunUntil([&] { return playdeskForm() && (DeskIdle(desk) || game().gameSettings[slot::gameOver] == 1); }));
  }

  void quit(Playdesk& desk) {
    desk.Quitt();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(playdeskForm(), nullptr);
    ShutDownProgram(port);
  }

  QTemporaryDir home;
  QString previous;
  NoProcesses noProcesses;
  NoDesktop desktop;
  ScopedRecordingAudio audio;
  ScopedScriptedMessages boxes;
  ScopedScriptedDialogs fileDialogs;
  PlaydeskPort port;
};

using Statistics = std::array<int, 152 - slot::statisticsBlock>;

Statistics statistics() {
  Statistics s{};
  for (int i = slot::statisticsBlock; i <= 151; ++i) s[i - slot::statisticsBlock] = game().gameSettings[i];
  return s;
}

TEST_F(DeskEndToEnd, QuittingAndStartingAgainKeepsTheGame) {
  Playdesk* desk = &start();
  const auto startStops = rulesContext().reelStops;
  const int startCash = desk->v.cash;
  int spins = 0;
  while (desk->v.cash == startCash - spins * desk->v.totalBet && spins < 200) {
    spin(*desk);
    ++spins;
  }
  ASSERT_LT(spins, 200) << "no spin won anything";
  spin(*desk);  // one more, so the cash is not a fresh win on the meter
  const int cash = desk->v.cash;
  Statistics played = statistics();
  EXPECT_GT(played[slot::paidSpinsPlayed - slot::statisticsBlock], 0);
  // The seed is renewed yearly from now on, so the next start keeps it.
  game().gameSettings[slot::reseedPeriod] = 5;
  game().gameSettings[slot::lastReseedYear] = kNow.date().year();
  // The first start showed the help quote, which draws no random number; a
  // random quote would take one from the game's source before the reels.
  game().gameSettings[slot::randomQuoteOrder] = 0;
  quit(*desk);

  desk = &start();
  EXPECT_EQ(desk->v.cash, cash);
  EXPECT_EQ(game().gameSettings[slot::savedCash], cash);
  // A start with the same seed is counted as such; every other figure is kept.
  ++played[slot::sameSeedRestarts - slot::statisticsBlock];
  EXPECT_EQ(statistics(), played);
  EXPECT_EQ(rulesContext().reelStops, startStops);  // the same seed starts the reels alike
  EXPECT_EQ(desk->ui.lblprizemeter[0]->text().toInt(), cash);
}

TEST_F(DeskEndToEnd, GameEndsAtItsLimitAndStaysEnded) {
  Playdesk* desk = &start();
  game().gameSettings[slot::gameLimit] = 3;
  for (int i = 0; i < 5 && game().gameSettings[slot::gameOver] != 1; ++i) spin(*desk);
  ASSERT_EQ(game().gameSettings[slot::gameOver], 1);
  ASSERT_FALSE(boxes.shown.empty());
  EXPECT_TRUE(boxes.shown.back().text.startsWith(QStringLiteral("Congratulations, you have successfully completed")));
  const int cash = desk->v.cash;
  EXPECT_EQ(game().gameSettings[slot::savedCash], std::min(cash, 3));
  quit(*desk);

  desk = &start();
  EXPECT_EQ(game().gameSettings[slot::gameOver], 1);
  const int paid = game().gameSettings[slot::paidSpinsPlayed];
  const int before = desk->v.cash;
  desk->commands().SpinButton();
  EXPECT_EQ(game().gameSettings[slot::paidSpinsPlayed], paid);
  EXPECT_EQ(desk->v.cash, before);
  EXPECT_EQ(desk->ui.lblmisc[4]->text(), QStringLiteral("End_of_Game"));
}

}  // namespace
}  // namespace tavlero::screen::test

namespace tavlero::screen::test {
namespace {

TEST_F(DeskEndToEnd, CancelledChangeOfDirectoryReturnsToTheProfile) {
  Playdesk* desk = &start();
  const QString profile = storeState().dataDirPrefix;
  desk->v.cash = 4321;
  desk->Changedir();  // the scripted open dialog answers Cancel
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_NE(playdeskForm(), nullptr);
  EXPECT_EQ(play().handlersEnabled, kTrue);
  EXPECT_EQ(storeState().dataDirPrefix, profile);
  EXPECT_EQ(playdeskForm()->v.cash, 4321);  // saved, then read back
  ASSERT_FALSE(boxes.shown.empty());
  EXPECT_EQ(boxes.shown.back().text, QStringLiteral("Request to open Slotdata.kvx cancelled!"));
}

}  // namespace
}  // namespace tavlero::screen::test
