#include "app/SessionEnd.h"

#include "AppTestSupport.h"
#include "FakeGameScreen.h"

#include <QTimer>
#include <csignal>
#include <gtest/gtest.h>

namespace tavlero {
namespace {

// Runs the event loop until it ends, with `during` run once inside it.
void runLoop(const std::function<void()>& during) {
  QTimer::singleShot(0, during);
  QTimer::singleShot(10000, [] { QCoreApplication::exit(3); });  // a guard, never reached when all is well
  EXPECT_EQ(QApplication::exec(), 0);
}

TEST(SessionEnd, TerminatingSignalLeavesTheGameScreenOnceAndEndsTheLoop) {
  test::guiApplication();
  test::FakeGameScreen screen;
  SessionEnd sessionEnd(screen);
  runLoop([] { std::raise(SIGTERM); });
  EXPECT_EQ(screen.sessionEnds, 1);
}

TEST(SessionEnd, EventLoopEndingAnotherWayStillLeavesTheGameScreen) {
  test::guiApplication();
  test::FakeGameScreen screen;
  SessionEnd sessionEnd(screen);
  runLoop([] { QCoreApplication::quit(); });
  EXPECT_EQ(screen.sessionEnds, 1);
}

TEST(SessionEnd, SignalsGoBackToTheirDefaultOnceItIsGone) {
  test::guiApplication();
  test::FakeGameScreen screen;
  { SessionEnd sessionEnd(screen); }
  struct sigaction action {};
  sigaction(SIGTERM, nullptr, &action);
  EXPECT_EQ(action.sa_handler, SIG_DFL);
}

}  // namespace
}  // namespace tavlero
