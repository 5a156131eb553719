// Under a real window manager, with another program's window on the desktop,
// a minimise the player asks of the game from elsewhere is honoured:
// Picture Properties, then the panel under it (or Picture Info, then the game
// screen), minimised from outside while the other program is used, stay down
// and leave the keys with that program; the panel brought back as a task bar
// brings it comes back with Picture Properties in front, which takes the
// keys. The desktop's "show desktop" (xfwm4, IceWM) puts the game down with
// the rest until it ends, when the window over the other stands in front of
// it again, with the keys where the window manager gives them.
#include "DesktopScenes.h"

#include "platform/gui/windowrules/WindowKeeper.h"

#include <QScopeGuard>

#include <algorithm>

namespace tavlero::screen::test {
namespace {

// Time enough for the game to undo a minimise, which it did within 230 ms.
constexpr int kWatchedMs = 3000;

using tavlero::test::holdsFor;

// The windows of a case, bottom first, once the window manager has them and
// one of them is active: Picture Properties over the panel, or Picture Info
// over the game screen (whose windows IceWM minimises: the designer's have
// no minimise button); empty when they did not open.
std::vector<QWidget*> openedAndActive(const QString& which, Playdesk& desk) {
  const std::vector<QWidget*> windows = openOnTheDesktop(which, desk);
  if (windows.size() != 2 || !windows[0] || !windows[1]) return {};
  const auto active = [&] {
    return QApplication::activeWindow() == windows[0] || QApplication::activeWindow() == windows[1];
  };
  if (!lookUntil([&] { return managed(windows) && active(); })) return {};
  settleOnTheDesktop();
  return windows;
}

// The window in front is back with the keys: the player's keys reach it, and
// once it closes, the window under it.
void keysReachTheFrontOf(const QString& which, Playdesk& desk) {
  if (which == QLatin1String("PictureInfo")) return keysReachTheGameScreenOncePictureInfoCloses(desk);
  keysReachTheWindowInFront();
}

// After each minimise from outside, while the other program is used, the
// windows stay down and the keys stay there. The window at the bottom,
// activated as a task bar does, brings the window over it back in front of
// it, with the keys.
void minimisedWhileAnotherProgramIsUsed(const QString& which, Playdesk& desk) {
  const std::vector<QWidget*> windows = openedAndActive(which, desk);
  ASSERT_EQ(windows.size(), 2u) << "the windows did not open";
  QWidget* bottom = windows[0];
  QWidget* over = windows[1];
  std::optional<quint64> other;
  ASSERT_NO_FATAL_FAILURE(turnToTheOtherProgram(other));

  for (const std::vector<QWidget*>& minimised : {std::vector<QWidget*>{over}, std::vector<QWidget*>{bottom, over}}) {
    SCOPED_TRACE("minimised: " + orderOf(minimised));
    const WentDown front(*minimised.front());
    ASSERT_TRUE(x11::minimise(idOf(minimised.front())));
    settleOnTheDesktop();
    // IceWM keeps up a window that has no minimise button.
    EXPECT_TRUE(front.seen || !x11::mayMinimise(idOf(minimised.front())))
        << "the window manager did not minimise " << orderOf(minimised);
    EXPECT_TRUE(holdsFor(kWatchedMs, [&] {
      return (!front.seen || noneInSight(minimised)) && x11::activeWindow() == other && !QGuiApplication::focusWindow();
    })) << "the game came back by itself, or took the keys; active window " << x11::activeWindow().value_or(0);
  }

  ASSERT_TRUE(x11::activate(idOf(bottom)));
  ASSERT_TRUE(lookUntil([&] { return inSight(bottom) && inSight(over) && QApplication::activeWindow() == over; }))
      << "the window over it did not come back with the window at the bottom and take the keys";
  settleOnTheDesktop();
  EXPECT_TRUE(stackedInOrder(windows)) << orderOf(windows);
  EXPECT_EQ(x11::activeWindow(), idOf(over));
  keysReachTheFrontOf(which, desk);
}

// While the desktop is shown, no window of the game is in sight, and the
// desktop stays shown; once its showing ends, the window over the other
// stands in front of it again, and the keys reach it.
void downWhileTheDesktopIsShown(const QString& which, Playdesk& desk) {
  const std::vector<QWidget*> windows = openedAndActive(which, desk);
  ASSERT_EQ(windows.size(), 2u) << "the windows did not open";
  const auto showingEnds = qScopeGuard([] { x11::showDesktop(false); });
  ASSERT_TRUE(x11::showDesktop(true));
  ASSERT_TRUE(lookUntil([&] { return x11::desktopShown() && noneInSight(windows); }))
      << "the window manager did not show the desktop";
  EXPECT_TRUE(holdsFor(kWatchedMs, [&] { return x11::desktopShown() && noneInSight(gui::ShownWindows()); }))
      << "the game came back while the desktop was shown";

  ASSERT_TRUE(x11::showDesktop(false));
  // The keys go where the window manager gives them: to the window in front,
  // where it activates a window of the game (xfwm4), or to the other program
  // it activates (IceWM), never to the window under.
  const std::optional<quint64> other = x11::windowTitled(kOtherProgramTitle);
  ASSERT_TRUE(lookUntil([&] {
    const bool keysInFront = QApplication::activeWindow() == windows[1];
    const bool keysElsewhere = !QGuiApplication::focusWindow() && other && x11::activeWindow() == other;
    return !x11::desktopShown() && inSight(windows[0]) && inSight(windows[1]) && (keysInFront || keysElsewhere);
  })) << "the window in front did not come back with the keys; active window " << x11::activeWindow().value_or(0)
     << ", the game's " << nameOf(QApplication::activeWindow()) << "; " << orderOf(windows);
  settleOnTheDesktop();
  EXPECT_TRUE(stackedInOrder(windows)) << orderOf(windows);
  if (QApplication::activeWindow() != windows[1]) {
    // The player takes the game back from the task bar.
    ASSERT_TRUE(x11::activate(idOf(windows[1])));
    ASSERT_TRUE(lookUntil([&] { return QApplication::activeWindow() == windows[1]; }))
        << "the window in front did not take the keys back; active window " << x11::activeWindow().value_or(0);
    settleOnTheDesktop();
  }
  keysReachTheFrontOf(which, desk);
}

// The child: the game on the test's desktop; its case names what is done
// (MinimisedWhileAnotherProgramIsUsed, DesktopShown) to which windows
// (PictureProperties, PictureInfo), as "what:windows".
TEST_F(WindowsEndToEnd, DISABLED_HonoursAMinimiseFromElsewhere) {
  const QStringList which = qEnvironmentVariable(kChildVariable).split(QLatin1Char(':'));
  if (which.size() != 2) GTEST_SKIP() << "run by MinimisingOnADesktopTest";
  Playdesk& desk = start();
  if (which[0] == QLatin1String("MinimisedWhileAnotherProgramIsUsed"))
    minimisedWhileAnotherProgramIsUsed(which[1], desk);
  if (which[0] == QLatin1String("DesktopShown")) downWhileTheDesktopIsShown(which[1], desk);
}

class MinimisingOnADesktopTest : public OnADesktop {};

TEST_P(MinimisingOnADesktopTest, LeavesTheGameDownUntilThePlayerBringsItBack) {
  runOnTheDesktop("HonoursAMinimiseFromElsewhere", GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Windows, MinimisingOnADesktopTest,
    ::testing::Values(Case{"MinimisedWhileAnotherProgramIsUsed", "MinimisedWhileAnotherProgramIsUsed:PictureProperties",
                           QSize(1280, 1024), WindowManager::Openbox, true},
                      Case{"MinimisedWhileAnotherProgramIsUsedUnderXfwm4",
                           "MinimisedWhileAnotherProgramIsUsed:PictureProperties", QSize(1280, 1024),
                           WindowManager::Xfwm4, true},
                      Case{"PictureInfoMinimisedWhileAnotherProgramIsUsedUnderIceWM",
                           "MinimisedWhileAnotherProgramIsUsed:PictureInfo", QSize(1024, 768), WindowManager::IceWM,
                           true},
                      Case{"DesktopShownUnderXfwm4", "DesktopShown:PictureProperties", QSize(1280, 1024),
                           WindowManager::Xfwm4, true},
                      Case{"PictureInfoAsTheDesktopIsShownUnderIceWM", "DesktopShown:PictureInfo", QSize(1024, 768),
                           WindowManager::IceWM, true}),
    caseName);

}  // namespace
}  // namespace tavlero::screen::test
