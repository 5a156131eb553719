// The game on a real desktop, with another program's window beside it, as the
// desktop is shown and its windows are brought back. Picture Properties that
// a task bar activates while the desktop stays shown (IceWM, xfwm4) take the
// player's keys after a click on the greyed panel. Another program activated
// while the desktop is shown keeps the keys when metacity ends the showing and
// brings every window back. The box that says no program showed the help page
// of Picture Properties goes down with them while the desktop is shown
// (xfwm4). A modal dialog minimised from outside comes back in front of the
// window it holds up when the player brings that window back, which metacity
// maps without giving it the keys, and takes the keys after a click on that
// window: the folder dialog of New Reel Pictures, and the first start's box
// that no program shows the help. And Picture Properties take the keys back
// after a click on the panel under fluxbox and with no window manager at all,
// where only the toolkit's own activation on a press moves them; the time
// that takes goes to the log. The game runs in a child process on an X server
// of the test's own; the child clicks and types as the player does and reads
// what the window manager says.
#include "DesktopScenes.h"

#include "platform/HelpTopics.h"
#include "platform/gui/WidgetDialogService.h"
#include "platform/gui/WidgetMessageService.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMessageBox>
#include <QScopeGuard>
#include <QWindow>

#include <algorithm>
#include <cstring>
#include <functional>
#include <iostream>
#include <memory>
#include <sstream>

namespace tavlero::screen::test {
namespace {

using tavlero::test::holdsFor;

// Time enough for the game to undo what the desktop did, which it did within half a second.
constexpr int kWatchedMs = 3000;
// Each log line of hand-on times starts so; the parent passes it on.
constexpr char kHandOnLine[] = "Hand-on of the keys to Picture Properties after a click on the panel: ";

std::string inSightOf(const std::vector<QWidget*>& windows) {
  std::string said;
  for (const QWidget* window : windows)
    if (inSight(window)) said += nameOf(window) + " ";
  return said.empty() ? "none" : said;
}

bool windowManagerRuns() {
  return !x11::rootValues("_NET_SUPPORTING_WM_CHECK", QProcessEnvironment::systemEnvironment()).isEmpty();
}

// The windows are shown and drawn, and the window manager, if there is one, has them.
bool onTheDesktop(const std::vector<QWidget*>& windows) {
  const bool shown = std::all_of(windows.begin(), windows.end(), [](const QWidget* window) {
    return window && window->isVisible() && window->windowHandle() && window->windowHandle()->isExposed();
  });
  return shown && (!windowManagerRuns() || managed(windows));
}

// Lets the event loop turn for `milliseconds`, as the player waits.
void waitAWhile(int milliseconds) {
  QEventLoop pause;
  QTimer::singleShot(milliseconds, &pause, &QEventLoop::quit);
  pause.exec();
}

// A desktop with no program to show a help page: the box that says where the
// page is comes at once.
class NoHelpViewer : public NoDesktop {
 public:
  bool openDocument(const QString&, std::function<void(bool)>) const override { return false; }
};

// The box that says where a help page no program showed is.
bool isTheHelpBox(const QDialog& dialog) {
  const auto* box = qobject_cast<const QMessageBox*>(&dialog);
  return box && box->text().startsWith(NoHelpViewerText(QString()));
}

// Picture Properties over the panel, active, as the window manager has them;
// empty when they did not open.
std::vector<QWidget*> picturePropertiesActive(Playdesk& desk) {
  reach(Screen::PictureProperties, desk);
  const std::vector<QWidget*> windows{editors::gametypeForm(), sstabForm()};
  if (!windows[0] || !windows[1]) return {};
  if (!lookUntil([&] { return onTheDesktop(windows) && QApplication::activeWindow() == windows[1]; })) return {};
  settleOnTheDesktop();
  return windows;
}

// Shows the desktop and waits until the window manager has put down each
// window it minimises (IceWM keeps up a window that has no minimise button).
void showTheDesktop(const std::vector<QWidget*>& windows) {
  std::vector<std::unique_ptr<WentDown>> down;
  for (QWidget* window : windows)
    if (x11::mayMinimise(idOf(window))) down.push_back(std::make_unique<WentDown>(*window));
  ASSERT_TRUE(x11::showDesktop(true));
  ASSERT_TRUE(lookUntil([&] {
    return x11::desktopShown() && std::all_of(down.begin(), down.end(), [](const auto& went) { return went->seen; });
  })) << "the window manager did not show the desktop; in sight: " << inSightOf(windows);
}

// Picture Properties, activated by a task bar while the desktop stays shown,
// come back over the panel; a click on the greyed panel then leaves the
// player's keys with Picture Properties.
void activatedWhileTheDesktopIsShown(Playdesk& desk) {
  const std::vector<QWidget*> windows = picturePropertiesActive(desk);
  ASSERT_EQ(windows.size(), 2u) << "Picture Properties did not open with the keys";
  const auto showingEnds = qScopeGuard([] { x11::showDesktop(false); });
  ASSERT_NO_FATAL_FAILURE(showTheDesktop(windows));
  waitAWhile(2000);

  ASSERT_TRUE(x11::activate(idOf(windows[1])));
  ASSERT_TRUE(lookUntil([&] { return inSight(windows[0]) && inSight(windows[1]); }))
      << "the task bar did not bring Picture Properties back; in sight: " << inSightOf(windows);
  settleOnTheDesktop();
  ASSERT_TRUE(x11::desktopShown()) << "the window manager ended the showing of the desktop";
  const std::optional<QPoint> spot = bareSpotOf(windows, true);
  ASSERT_TRUE(spot.has_value()) << "the panel is covered all over";
  ASSERT_TRUE(x11::click(*spot));
  settleOnTheDesktop();
  keysReachTheWindowInFront();
}

// The box that no viewer took the help page of Picture Properties (F1)
// stands over them; while the desktop is shown, the box, Picture Properties
// and the panel all stay down.
void helpBoxDownWhileTheDesktopIsShown(Playdesk& desk) {
  const std::vector<QWidget*> windows = picturePropertiesActive(desk);
  ASSERT_EQ(windows.size(), 2u) << "Picture Properties did not open with the keys";
  const OnceAModalStands shownAway([&](QDialog& box) {
    ASSERT_TRUE(isTheHelpBox(box)) << "another dialog showed: " << nameOf(&box);
    const std::vector<QWidget*> all{windows[0], windows[1], &box};
    ASSERT_TRUE(lookUntil([&] { return onTheDesktop(all) && QApplication::activeWindow() == &box; }))
        << "the box did not take the keys as it showed";
    ASSERT_TRUE(syncWithTheDesktop());
    const auto showingEnds = qScopeGuard([] { x11::showDesktop(false); });
    ASSERT_NO_FATAL_FAILURE(showTheDesktop(all));
    EXPECT_TRUE(holdsFor(kWatchedMs, [&] { return x11::desktopShown() && noneInSight(all); }))
        << "the game came back while the desktop was shown; in sight: " << inSightOf(all) << "; the desktop is "
        << (x11::desktopShown() ? "shown" : "no longer shown") << "; active window "
        << x11::activeWindow().value_or(0) << ", the box is " << idOf(&box);
  });
  ASSERT_TRUE(x11::key(QStringLiteral("F1")));
  ASSERT_TRUE(lookUntil([&] { return shownAway.done(); })) << "F1 showed no box";
}

// The other program, activated while the desktop is shown, ends the showing
// (metacity brings every window back as it does) and keeps the keys.
void anotherProgramEndsTheShowing(Playdesk& desk) {
  const std::vector<QWidget*> windows = picturePropertiesActive(desk);
  ASSERT_EQ(windows.size(), 2u) << "Picture Properties did not open with the keys";
  const std::optional<quint64> other = x11::windowTitled(kOtherProgramTitle);
  ASSERT_TRUE(other.has_value()) << "the other program's window is not on the desktop";
  const auto showingEnds = qScopeGuard([] { x11::showDesktop(false); });
  ASSERT_NO_FATAL_FAILURE(showTheDesktop(windows));
  waitAWhile(3000);

  ASSERT_TRUE(x11::activate(*other));
  // The showing ends, and the keys reach the other program or the game, whichever came first.
  ASSERT_TRUE(lookUntil([&] {
    return !x11::desktopShown() && (x11::activeWindow() == other || QGuiApplication::focusWindow());
  })) << "activating the other program did not end the showing of the desktop";
  EXPECT_TRUE(holdsFor(kWatchedMs, [&] { return x11::activeWindow() == other && !QGuiApplication::focusWindow(); }))
      << "the game took the keys from the other program; active window " << x11::activeWindow().value_or(0)
      << ", the game's " << nameOf(QApplication::activeWindow()) << "; in sight: " << inSightOf(windows);
}

// With the other program active, the dialog is minimised from outside, then
// the window it holds up; the player brings that window back as a task bar
// does. The dialog comes back in front of it and, after a click on the
// window, has the player's keys: Escape closes it.
void dialogBackWithTheWindowItHoldsUp(QWidget& below, QDialog& dialog) {
  const std::vector<QWidget*> windows{&below, &dialog};
  ASSERT_TRUE(lookUntil([&] { return onTheDesktop(windows) && QApplication::activeWindow() == &dialog; }))
      << "the dialog did not take the keys as it showed";
  ASSERT_TRUE(syncWithTheDesktop());
  const std::optional<quint64> other = x11::windowTitled(kOtherProgramTitle);
  ASSERT_TRUE(other.has_value()) << "the other program's window is not on the desktop";
  ASSERT_TRUE(x11::activate(*other));
  ASSERT_TRUE(lookUntil([&] { return x11::activeWindow() == other && !QGuiApplication::focusWindow(); }))
      << "the other program did not take the keys";
  ASSERT_TRUE(syncWithTheDesktop());

  for (QWidget* window : {static_cast<QWidget*>(&dialog), &below}) {
    const WentDown down(*window);
    ASSERT_TRUE(x11::minimise(idOf(window)));
    ASSERT_TRUE(lookUntil([&] { return down.seen; })) << "the window manager did not minimise " << nameOf(window);
    ASSERT_TRUE(syncWithTheDesktop());
  }

  ASSERT_TRUE(x11::activate(idOf(&below)));
  ASSERT_TRUE(lookUntil([&] { return inSight(&below); })) << "the task bar did not bring " << nameOf(&below) << " back";
  ASSERT_TRUE(lookUntil([&] { return inSight(&dialog) && stackedInOrder(windows); }))
      << "the dialog did not come back in front of the window it holds up; in sight: " << inSightOf(windows) << "; "
      << orderOf(windows);
  ASSERT_TRUE(syncWithTheDesktop());
  const std::optional<QPoint> spot = bareSpotOf(windows, true);
  ASSERT_TRUE(spot.has_value()) << nameOf(&below) << " is covered all over";
  ASSERT_TRUE(x11::click(*spot));
  ASSERT_TRUE(syncWithTheDesktop());
  ASSERT_TRUE(x11::key(QStringLiteral("Escape")));
  EXPECT_TRUE(lookUntil([&] { return !dialog.isVisible(); }))
      << "Escape did not reach the dialog; active window " << x11::activeWindow().value_or(0) << ", the dialog is "
      << idOf(&dialog) << ", the game's " << nameOf(QApplication::activeWindow());
}

void folderDialogBackOverReelPictures(Playdesk& desk) {
  reach(Screen::ReelPictures, desk);
  QWidget* pictures = pictures::cfgthumbForm();
  ASSERT_NE(pictures, nullptr);
  ASSERT_TRUE(lookUntil([&] { return onTheDesktop({pictures}) && QApplication::activeWindow() == pictures; }));
  settleOnTheDesktop();
  const OnceAModalStands broughtBack([&](QDialog& dialog) { dialogBackWithTheWindowItHoldsUp(*pictures, dialog); });
  ASSERT_TRUE(x11::key(QStringLiteral("alt+o")));
  ASSERT_TRUE(lookUntil([&] { return broughtBack.done(); })) << "Alt+O did not open the folder dialog";
}

// Picture Properties take the keys back after a click on the greyed panel,
// five times; the times that takes are logged, never judged. With no window
// manager no window of the game has the X focus as they open (it follows the
// pointer, which the toolkit counts as no window's), so the first click is
// what gives the game the keys at all.
void keysHandedOnAfterAClickOnThePanel(Playdesk& desk) {
  std::vector<QWidget*> windows;
  if (windowManagerRuns()) {
    windows = picturePropertiesActive(desk);
  } else {
    reach(Screen::PictureProperties, desk);
    windows = {editors::gametypeForm(), sstabForm()};
    if (!windows[0] || !windows[1] || !lookUntil([&] { return onTheDesktop(windows); })) windows.clear();
    settleOnTheDesktop();
  }
  ASSERT_EQ(windows.size(), 2u) << "Picture Properties did not open";
  const std::optional<QPoint> spot = bareSpotOf(windows, true);
  ASSERT_TRUE(spot.has_value()) << "the panel is covered all over";

  // From the click: when the game's activation left Picture Properties, and
  // when it came back to them.
  struct HandOn : QObject {
    QWindow* panel = nullptr;
    QWidget* front = nullptr;
    QElapsedTimer clock;
    bool pressed = false;
    qint64 left = -1;
    qint64 back = -1;
    void look() {
      if (left < 0 && QApplication::activeWindow() != front) left = clock.elapsed();
      if (left >= 0 && back < 0 && QApplication::activeWindow() == front) back = clock.elapsed();
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
      if (watched == panel && event->type() == QEvent::MouseButtonPress) pressed = true;
      return false;
    }
  };
  std::vector<qint64> times;
  for (int click = 1; click <= 5; ++click) {
    SCOPED_TRACE("click " + std::to_string(click));
    HandOn handOn;
    handOn.panel = windows[0]->windowHandle();
    handOn.front = windows[1];
    qApp->installEventFilter(&handOn);
    const auto unwatched = qScopeGuard([&] { qApp->removeEventFilter(&handOn); });
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, &handOn, [&] { handOn.look(); });
    handOn.clock.start();
    ASSERT_TRUE(x11::click(*spot));
    ASSERT_TRUE(lookUntil([&] { return handOn.pressed; })) << "the click did not reach the panel";
    // The window manager and the game have answered the click: the panel has
    // had the keys by now if it was to have them at all.
    settleOnTheDesktop();
    ASSERT_TRUE(lookUntil([&] {
      return QApplication::activeWindow() == windows[1] && (handOn.left < 0 || handOn.back >= 0);
    })) << "Picture Properties did not take the keys back; the game's active window is "
        << nameOf(QApplication::activeWindow());
    times.push_back(handOn.left < 0 ? 0 : handOn.back);
    settleOnTheDesktop();
  }
  std::vector<qint64> sorted = times;
  std::sort(sorted.begin(), sorted.end());
  std::ostringstream line;
  line << kHandOnLine;
  for (std::size_t i = 0; i < times.size(); ++i) line << (i ? ", " : "") << times[i];
  line << " ms; median " << sorted[sorted.size() / 2] << " ms";
  std::cout << line.str() << std::endl;
  keysReachTheWindowInFront();
}

// The child: the game on the test's desktop, with another program's window
// beside it; its case names what the player and the desktop do.
TEST_F(WindowsEndToEnd, DISABLED_FollowsTheDesktop) {
  const QString which = qEnvironmentVariable(kChildVariable);
  if (which.isEmpty()) GTEST_SKIP() << "run by ShowingTheDesktopTest";
  // The boxes and dialogs are the real ones; a help page, where asked for,
  // finds no program to show it.
  WidgetDialogService onScreenDialogs;
  setDialogService(&onScreenDialogs);
  WidgetMessageService onScreenBoxes;
  setMessageService(&onScreenBoxes);
  NoHelpViewer noViewer;
  const auto scripted = qScopeGuard([this] {
    setSystemDesktop(&desktop);
    setMessageService(&boxes);
    setDialogService(&fileDialogs);
  });
  if (which == QLatin1String("FirstStartBoxOverTheGameScreen")) {
    // A fresh profile's first start opens the help's contents: the box that
    // says where they are stands over the game screen while the start waits.
    setSystemDesktop(&noViewer);
    const OnceAModalStands broughtBack([](QDialog& box) {
      ASSERT_TRUE(isTheHelpBox(box)) << "another dialog showed: " << nameOf(&box);
      QWidget* screen = playdeskForm();
      ASSERT_NE(screen, nullptr);
      dialogBackWithTheWindowItHoldsUp(*screen, box);
    });
    start();
    EXPECT_TRUE(broughtBack.done()) << "the first start showed no box";
    return;
  }
  Playdesk& desk = start();
  if (which == QLatin1String("ActivatedWhileTheDesktopIsShown")) activatedWhileTheDesktopIsShown(desk);
  if (which == QLatin1String("AnotherProgramEndsTheShowing")) anotherProgramEndsTheShowing(desk);
  if (which == QLatin1String("HelpBoxWhileTheDesktopIsShown")) {
    setSystemDesktop(&noViewer);
    helpBoxDownWhileTheDesktopIsShown(desk);
  }
  if (which == QLatin1String("FolderDialogOverReelPictures")) folderDialogBackOverReelPictures(desk);
  if (which == QLatin1String("KeysHandedOnAfterAClick")) keysHandedOnAfterAClickOnThePanel(desk);
}

class ShowingTheDesktopTest : public OnADesktop {};

TEST_P(ShowingTheDesktopTest, TheGameLeavesTheDesktopAndTheKeysAsThePlayerHasThem) {
  runOnTheDesktop("FollowsTheDesktop", GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Windows, ShowingTheDesktopTest,
    ::testing::Values(Case{"PicturePropertiesActivatedWhileTheDesktopIsShownUnderIceWM",
                           "ActivatedWhileTheDesktopIsShown", QSize(1280, 1024), WindowManager::IceWM, true},
                      Case{"PicturePropertiesActivatedWhileTheDesktopIsShownUnderXfwm4",
                           "ActivatedWhileTheDesktopIsShown", QSize(1280, 1024), WindowManager::Xfwm4, true},
                      Case{"AnotherProgramActivatedWhileTheDesktopIsShownUnderMetacity",
                           "AnotherProgramEndsTheShowing", QSize(1280, 1024), WindowManager::Metacity, true},
                      Case{"HelpBoxOverPicturePropertiesAsTheDesktopIsShownUnderXfwm4",
                           "HelpBoxWhileTheDesktopIsShown", QSize(1280, 1024), WindowManager::Xfwm4, true}),
    caseName);

class MinimisedDialogTest : public ShowingTheDesktopTest {};

TEST_P(MinimisedDialogTest, ComesBackInFrontOfTheWindowThePlayerBringsBackAndTakesTheKeys) {
  runOnTheDesktop("FollowsTheDesktop", GetParam());
}

// metacity maps the window brought back but leaves the keys where they were.
INSTANTIATE_TEST_SUITE_P(
    Windows, MinimisedDialogTest,
    ::testing::Values(Case{"FolderDialogOverReelPicturesUnderMetacity", "FolderDialogOverReelPictures",
                           QSize(1280, 1024), WindowManager::Metacity, true},
                      Case{"FirstStartBoxOverTheGameScreenUnderMetacity", "FirstStartBoxOverTheGameScreen",
                           QSize(1024, 768), WindowManager::Metacity, true}),
    caseName);

class HandOnAfterAClickTest : public ShowingTheDesktopTest {};

// The times go to the test's output and its record, for a person to compare.
TEST_P(HandOnAfterAClickTest, PicturePropertiesTakeTheKeysBackAfterAClickOnThePanel) {
  std::string said;
  runOnTheDesktop("FollowsTheDesktop", GetParam(), &said);
  const std::size_t at = said.find(kHandOnLine);
  if (at == std::string::npos) return;
  const std::string line = said.substr(at, said.find('\n', at) - at);
  std::cout << GetParam().name << ": " << line << std::endl;
  RecordProperty("HandOnTimes", line.substr(std::strlen(kHandOnLine)));
}

// fluxbox gives the panel the keys on the click; with no window manager only
// the toolkit's own activation on a press moves the X focus to it.
INSTANTIATE_TEST_SUITE_P(Windows, HandOnAfterAClickTest,
                         ::testing::Values(Case{"UnderFluxbox", "KeysHandedOnAfterAClick", QSize(1280, 1024),
                                                WindowManager::Fluxbox, true},
                                           Case{"WithoutAWindowManager", "KeysHandedOnAfterAClick",
                                                QSize(1280, 1024), WindowManager::None, true}),
                         caseName);

}  // namespace
}  // namespace tavlero::screen::test
