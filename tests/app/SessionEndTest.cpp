#include "app/SessionEnd.h"

#include "AppTestSupport.h"
#include "FakeGameScreen.h"
#include "platform/gui/SessionEnding.h"

#include <QTimer>
#include <csignal>
#include <cstdlib>
#include <gtest/gtest.h>

namespace tavlero {
namespace {

// Runs the event loop until it ends, with `during` run once inside it; the
// loop's status.
int runLoop(const std::function<void()>& during) {
  // A guard, never reached when all is well. It goes with the loop: left
  // pending, it would end the event loops of the tests that run after this one.
  QTimer guard;
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(3); });
  guard.start(10000);
  QTimer::singleShot(0, during);
  return QApplication::exec();
}

TEST(SessionEnd, TerminatingSignalLeavesTheGameScreenOnceAndEndsTheLoop) {
  test::guiApplication();
  test::FakeGameScreen screen;
  SessionEnd sessionEnd(screen);
  EXPECT_EQ(runLoop([] { std::raise(SIGTERM); }), 0);
  EXPECT_EQ(screen.sessionEnds, 1);
}

TEST(SessionEnd, EventLoopEndingAnotherWayStillLeavesTheGameScreen) {
  test::guiApplication();
  test::FakeGameScreen screen;
  SessionEnd sessionEnd(screen);
  EXPECT_EQ(runLoop([] { QCoreApplication::quit(); }), 0);
  EXPECT_EQ(screen.sessionEnds, 1);
}

// The session waits on the program: from its end on nobody answers a box,
// and a save that fails there ends the event loop with a failure.
TEST(SessionEnd, NobodyAnswersFromTheEndOnAndAFailedSaveEndsWithAFailure) {
  test::guiApplication();
  test::FakeGameScreen screen;
  screen.sessionEndSaves = false;
  {
    SessionEnd sessionEnd(screen);
    EXPECT_FALSE(gui::SessionEnding());
    EXPECT_EQ(runLoop([] { std::raise(SIGTERM); }), EXIT_FAILURE);
    EXPECT_FALSE(sessionEnd.gameKept());
  }
  EXPECT_EQ(screen.sessionEnds, 1);
  EXPECT_TRUE(screen.nobodyAnsweredWhileLeaving);
  EXPECT_FALSE(gui::SessionEnding()) << "given back with the session end";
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
