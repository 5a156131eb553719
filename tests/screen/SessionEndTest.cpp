// The end of the session (a terminating signal, as a logout or a shutdown
// sends) ends the game the normal way: the spins played are saved. Where the
// save fails (the disk is full) nothing waits on the player: the failure is
// said on the standard error, the game file stays as last saved and the
// program ends at once with a failure. The game runs in a child process:
// this test program again, running one hidden test.
#include "EndToEndFixture.h"

#include "app/ScreenFlow.h"
#include "app/SessionEnd.h"
#include "app/wiring/WindowWiring.h"
#include "editors/GameTypePanel.h"
#include "platform/gui/WidgetMessageService.h"
#include "store/InpootLayout.h"

#include <QKeyEvent>
#include <QProcess>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <sqlite3.h>
#include <sys/resource.h>

namespace tavlero::screen::test {
namespace {

constexpr char kChildVariable[] = "TAVLERO_SESSION_END_CHILD";
constexpr char kChildInPanel[] = "panel";
// The child shows its boxes on screen, where nobody answers them, and its disk fills up.
constexpr char kChildOnAFullDisk[] = "diskfull";

// The child: plays until its cash has moved, says so, then waits in the
// event loop for the end of the session; asked for the panel, it waits with
// the game-type panel open over the game (which refuses to be closed).
TEST_F(DeskEndToEnd, DISABLED_PlaysUntilTheSessionEnds) {
  if (qEnvironmentVariableIsEmpty(kChildVariable)) GTEST_SKIP() << "run by SessionEndTest";
  home.setAutoRemove(false);  // the parent reads the profile, then removes it
  Playdesk* desk = &start();
  const int startCash = desk->v.cash;
  for (int spins = 0; spins < 3 || (desk->v.cash == startCash && spins < 100); ++spins) spin(*desk);
  GameTimer::setPace(1.0);
  // Read now: the game screen is gone once the panel stands.
  const int cash = desk->v.cash;
  const bool inPanel = qEnvironmentVariable(kChildVariable) == QLatin1String(kChildInPanel);
  if (inPanel) {
    wireWindows();
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    desk->commands().KeyDown(&enter);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_NE(editors::gametypeForm(), nullptr);
    ASSERT_EQ(playdeskForm(), nullptr);
  }
  const bool onAFullDisk = qEnvironmentVariable(kChildVariable) == QLatin1String(kChildOnAFullDisk);
  WidgetMessageService onScreen;
  if (onAFullDisk) setMessageService(&onScreen);
  SessionEnd sessionEnd(port);
  std::printf("READY %d %d %s\n", startCash, cash, QFile::encodeName(home.path()).constData());
  std::fflush(stdout);
  const int status = QApplication::exec();
  std::printf("ENDED %d\n", status);
  std::fflush(stdout);
  EXPECT_EQ(status, onAFullDisk ? EXIT_FAILURE : EXIT_SUCCESS);
  setMessageService(&boxes);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(playdeskForm(), nullptr);
  if (inPanel) {
    editors::unloadGameTypePanel();
    clearWindowHandlers();
  }
}

int savedCashIn(const QString& profile) {
  sqlite3* db = nullptr;
  sqlite3_open_v2(QFile::encodeName(profile + QStringLiteral("/Slotdata.kvx")).constData(), &db, SQLITE_OPEN_READONLY,
                  nullptr);
  sqlite3_stmt* query = nullptr;
  sqlite3_prepare_v2(db, "SELECT Lorng FROM Inpoot ORDER BY RowNumber LIMIT 1 OFFSET ?1", -1, &query, nullptr);
  sqlite3_bind_int(query, 1, inpoot::settingRow(slot::savedCash) - 1);
  const int cash = sqlite3_step(query) == SQLITE_ROW ? sqlite3_column_int(query, 0) : -1;
  sqlite3_finalize(query);
  sqlite3_close(db);
  return cash;
}

struct SessionEndCase {
  int signal;
  const char* child;  // kChildVariable's value
};

QByteArray bytesOf(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The game played in a child process until it waits for the session's end.
class ChildGame {
 public:
  explicit ChildGame(const char* scenario) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kChildVariable), QString::fromLatin1(scenario));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("dummy"));
    process.setProcessEnvironment(environment);
    process.start(QCoreApplication::applicationFilePath(),
                  {QStringLiteral("--gtest_filter=DeskEndToEnd.DISABLED_PlaysUntilTheSessionEnds"),
                   QStringLiteral("--gtest_also_run_disabled_tests")});
    if (!process.waitForStarted(30000)) return;
    while (ready.size() < 4 && process.state() == QProcess::Running) {
      process.waitForReadyRead(1000);
      read();
      for (const QByteArray& line : output.split('\n'))
        if (line.startsWith("READY ")) ready = line.split(' ');
    }
  }
  ~ChildGame() {
    if (process.state() != QProcess::NotRunning) {
      process.kill();
      process.waitForFinished();
    }
    if (ready.size() == 4) QDir(QFile::decodeName(ready[3])).removeRecursively();
  }

  bool isReady() const { return ready.size() == 4; }
  int startCash() const { return ready[1].toInt(); }
  int cash() const { return ready[2].toInt(); }
  QString profile() const { return QFile::decodeName(ready[3]) + QStringLiteral("/profile"); }
  pid_t pid() const { return static_cast<pid_t>(process.processId()); }

  // Sends the signal; false when the game did not end after it.
  bool end(int signal) {
    if (::kill(pid(), signal) != 0) return false;
    const bool ended = process.waitForFinished(120000);
    read();
    return ended;
  }
  void read() {
    output += process.readAllStandardOutput();
    said += process.readAllStandardError();
  }
  std::string log() const { return (output + "\n-- standard error --\n" + said).toStdString(); }

  QProcess process;
  QByteArray output;
  QByteArray said;
  QList<QByteArray> ready;
};

class SessionEndTest : public ::testing::TestWithParam<SessionEndCase> {
 protected:
  void SetUp() override { testApplication(); }
};

TEST_P(SessionEndTest, SignalEndsTheGameWithItsSpinsSaved) {
  ChildGame child(GetParam().child);
  ASSERT_TRUE(child.isReady()) << child.log();
  EXPECT_NE(child.cash(), child.startCash()) << "the spins moved the cash";

  ASSERT_TRUE(child.end(GetParam().signal)) << "the game did not end\n" << child.log();
  EXPECT_EQ(child.process.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(child.process.exitCode(), 0) << child.log();
  EXPECT_TRUE(child.output.contains("ENDED 0")) << child.log();
  EXPECT_EQ(savedCashIn(child.profile()), child.cash());
  // In the panel the game was saved as the designer was entered; the session's end drops its edits, and says so.
  const bool inPanel = GetParam().child == std::string(kChildInPanel);
  EXPECT_EQ(child.said.contains(kDesignerEditsDropped), inPanel) << child.log();
}

// A logout while the disk is full: the save fails, and that is said on the
// standard error, not in a box that would hold the logout up; the game file
// stays as it was last saved and the program ends with a failure.
TEST(SessionEndOnAFullDisk, TheFailedSaveIsSaidAndTheGameEndsAtOnceWithAFailure) {
  testApplication();
  ChildGame child(kChildOnAFullDisk);
  ASSERT_TRUE(child.isReady()) << child.log();
  const QString file = child.profile() + QStringLiteral("/Slotdata.kvx");
  const QByteArray before = bytesOf(file);
  ASSERT_FALSE(before.isEmpty());
  // As `prlimit --fsize=1000:1000` on the running game.
  const struct rlimit nearlyFull {1000, 1000};
  ASSERT_EQ(::prlimit(child.pid(), RLIMIT_FSIZE, &nearlyFull, nullptr), 0);

  ASSERT_TRUE(child.end(SIGTERM)) << "the game waited on its box\n" << child.log();
  EXPECT_EQ(child.process.exitStatus(), QProcess::NormalExit);
  EXPECT_TRUE(child.output.contains("ENDED 1")) << "ended with a failure\n" << child.log();
  EXPECT_TRUE(child.said.contains("Tavlero: The game could not be saved because the disk is full.")) << child.log();
  EXPECT_EQ(child.process.exitCode(), 0) << "the child's own checks\n" << child.log();
  EXPECT_EQ(bytesOf(file), before) << "the game file stays as it was last saved";
  EXPECT_EQ(savedCashIn(child.profile()), child.startCash());
}

INSTANTIATE_TEST_SUITE_P(Signals, SessionEndTest,
                         ::testing::Values(SessionEndCase{SIGTERM, "screen"}, SessionEndCase{SIGINT, "screen"},
                                           SessionEndCase{SIGHUP, "screen"}, SessionEndCase{SIGTERM, kChildInPanel}),
                         [](const auto& info) {
                           const int signal = info.param.signal;
                           return std::string(signal == SIGTERM  ? "Terminate"
                                              : signal == SIGINT ? "Interrupt"
                                                                 : "HangUp") +
                                  (info.param.child == std::string(kChildInPanel) ? "InPanel" : "");
                         });

}  // namespace
}  // namespace tavlero::screen::test

namespace tavlero::screen::test {
namespace {

TEST_F(DeskEndToEnd, SessionEndDuringAWinningSpinCountsItsPrizeBeforeSaving) {
  // After the first run of the shipped profile, one game finds a winning
  // spin; quitting keeps the seed, so the next game plays the same spins from
  // the cash the one before saved.
  Playdesk* desk = &start();
  game().gameSettings[slot::reseedPeriod] = 5;
  game().gameSettings[slot::lastReseedYear] = kNow.date().year();
  quit(*desk);
  desk = &start();
  const int startCash = desk->v.cash;
  int spins = 0;
  bool won = false;
  while (!won && spins < 200) {
    const int before = desk->v.cash;
    spin(*desk);
    ++spins;
    won = desk->v.cash > before - desk->v.totalBet;
  }
  ASSERT_TRUE(won) << "no spin won anything";
  const int gained = desk->v.cash - startCash;
  quit(*desk);

  desk = &start();
  const int secondStart = desk->v.cash;
  for (int i = 1; i < spins; ++i) spin(*desk);
  GameTimer::setPace(1.0);
  desk->commands().SpinButton();  // the winning spin, left running
  ASSERT_NE(play().spinStage, StageIdle);
  port.leaveForSessionEnd();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(playdeskForm(), nullptr);
  EXPECT_EQ(game().gameSettings[slot::savedCash], secondStart + gained);
}

}  // namespace
}  // namespace tavlero::screen::test

namespace tavlero::screen::test {
namespace {

// Ends the session while the load's box about a damaged value is up.
class EndSessionAtTheFirstBox : public ScriptedMessages {
 public:
  explicit EndSessionAtTheFirstBox(PlaydeskPort& port) : port_(port) {}
  MessageAnswer show(const QString& text, MessageButtons buttons, MessageIcon icon) override {
    if (!ended_) {
      ended_ = true;
      port_.leaveForSessionEnd();
    }
    return ScriptedMessages::show(text, buttons, icon);
  }

 private:
  PlaydeskPort& port_;
  bool ended_ = false;
};

TEST_F(DeskEndToEnd, SessionEndWhileTheLoadAsksSavesNothing) {
  const QString file = QDir::current().filePath(QStringLiteral("Slotdata.kvx"));
  sqlite3* db = nullptr;
  sqlite3_open(QFile::encodeName(file).constData(), &db);
  const QByteArray damage = QStringLiteral("UPDATE Inpoot SET Lorng = 99 WHERE RowNumber = %1")
                                .arg(inpoot::reelPictureCountRow(1, 1)).toUtf8();
  ASSERT_EQ(sqlite3_exec(db, damage.constData(), nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(db);
  QFile copy(file);
  ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
  const QByteArray before = copy.readAll();
  copy.close();

  EndSessionAtTheFirstBox asking(port);
  setMessageService(&asking);
  play().handlersEnabled = kFalse;
  Main(port);
  setMessageService(&boxes);
  ASSERT_FALSE(asking.shown.empty());
  EXPECT_TRUE(asking.shown[0].text.contains(QStringLiteral("error code 2 ")));
  ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
  EXPECT_EQ(copy.readAll(), before) << "the half-read game was not saved over the file";
}

}  // namespace
}  // namespace tavlero::screen::test
