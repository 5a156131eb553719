// Under a real window manager, openbox, which raises the window clicked, a
// window shown over another stays above it when the player clicks the window
// beneath: Picture Info over the game screen, Picture Properties over the
// panel, the quote editor over the options over the panel. A click on the
// panel, greyed under Picture Properties, leaves the keys with Picture
// Properties. Once a window in front closes, the next key reaches the window
// in sight: after the folder dialog of New Reel Pictures (clicked under it),
// after Picture Info over a game screen that refused a minimise (also under
// IceWM, with another program's window on the desktop), after General
// Options that a task bar asked to minimise (under xfwm4, which hides them,
// again and again); and the Hall of Fame, a tool window, takes the keys as it
// opens over the statistics page. Picture Properties closed by a task bar
// while the player uses another program leaves the keys with that program
// (under openbox and IceWM). The game runs in a child process on an X server
// of the test's own; the child clicks and types as the player does and reads
// the window manager's stacking order.
#include "DesktopScenes.h"

#include "platform/gui/WidgetDialogService.h"
#include "screen/ClickableImage.h"

#include <QDialog>
#include <QEventLoop>
#include <QPointer>
#include <QWindow>

#include <functional>

namespace tavlero::screen::test {
namespace {

// Counts the presses the program receives on a window.
class PressCount : public QObject {
 public:
  explicit PressCount(QWindow* window) : window_(window) { qApp->installEventFilter(this); }
  ~PressCount() override { qApp->removeEventFilter(this); }
  int presses = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == window_ && event->type() == QEvent::MouseButtonPress) ++presses;
    return false;
  }

 private:
  QWindow* window_;
};

// The child: the game on the test's desktop.
TEST_F(WindowsEndToEnd, DISABLED_StandsOverOnTheDesktop) {
  const QString which = qEnvironmentVariable(kChildVariable);
  if (which.isEmpty()) GTEST_SKIP() << "run by StackingUnderOpenboxTest";
  Playdesk& desk = start();
  const std::vector<QWidget*> windows = openOnTheDesktop(which, desk);
  ASSERT_FALSE(windows.empty());
  for (const QWidget* window : windows) ASSERT_NE(window, nullptr) << "a window did not open";
  ASSERT_TRUE(lookUntil([&] { return managed(windows); })) << "the window manager did not take every window";
  settleOnTheDesktop();
  ASSERT_TRUE(stackedInOrder(windows)) << "as opened: " << orderOf(windows);
  // Each window's tie, as the window manager reads it, names the window below.
  for (std::size_t i = 1; i < windows.size(); ++i)
    EXPECT_EQ(x11::transientFor(idOf(windows[i])), idOf(windows[i - 1])) << windows[i]->objectName().toStdString();

  const std::optional<QPoint> spot = bareSpotOf(windows);
  ASSERT_TRUE(spot.has_value()) << "the window below is covered all over";
  PressCount pressed(windows.front()->windowHandle());
  ASSERT_TRUE(x11::click(*spot));
  ASSERT_TRUE(lookUntil([&] { return pressed.presses > 0; })) << "the click did not reach the window below";
  settleOnTheDesktop();
  EXPECT_TRUE(stackedInOrder(windows)) << "after a click on the window below: " << orderOf(windows);

  if (which == QLatin1String("PictureInfo")) {
    // A key on the game screen brings Picture Info to the front: raised and made active.
    ASSERT_TRUE(x11::key(QStringLiteral("space")));
    settleOnTheDesktop();
    EXPECT_TRUE(stackedInOrder(windows)) << "after a key: " << orderOf(windows);
    EXPECT_EQ(x11::activeWindow(), idOf(windows.back()));
  }
  for (const QWidget* window : windows) EXPECT_TRUE(window->isVisible()) << window->objectName().toStdString();
  if (which == QLatin1String("PictureProperties")) keysReachTheWindowInFront();
}

// The player's keys reach the window in sight once the window in front of it
// has closed.
void keysReachTheFolderDialogsWindow(Playdesk& desk) {
  reach(Screen::ReelPictures, desk);
  QWidget* pictures = pictures::cfgthumbForm();
  ASSERT_NE(pictures, nullptr);
  ASSERT_TRUE(lookUntil([&] { return managed({pictures}) && QApplication::activeWindow() == pictures; }));
  settleOnTheDesktop();
  bool escapeClosedIt = false;
  const OnceAModalStands clickedBelow([&](QDialog& dialog) {
    ASSERT_TRUE(lookUntil([&] { return managed({pictures, &dialog}); }));
    ASSERT_TRUE(syncWithTheDesktop());
    // A click on New Reel Pictures, which the dialog blocks.
    const std::optional<QPoint> spot = bareSpotOf({pictures, &dialog}, true);
    ASSERT_TRUE(spot.has_value());
    ASSERT_TRUE(x11::click(*spot));
    ASSERT_TRUE(syncWithTheDesktop());
    ASSERT_TRUE(x11::key(QStringLiteral("Escape")));
    escapeClosedIt = lookUntil([&] { return !dialog.isVisible(); });
    if (!escapeClosedIt) dialog.reject();
  });
  ASSERT_TRUE(x11::key(QStringLiteral("alt+o")));
  ASSERT_TRUE(lookUntil([&] { return clickedBelow.done(); })) << "Alt+O did not open the folder dialog";
  ASSERT_TRUE(escapeClosedIt) << "Escape did not reach the folder dialog";
  ASSERT_TRUE(lookUntil([&] { return QApplication::activeWindow() == pictures; }))
      << "New Reel Pictures did not take the keys back";
  settleOnTheDesktop();
  const OnceAModalStands openedAgain([](QDialog& dialog) { dialog.reject(); });
  ASSERT_TRUE(x11::key(QStringLiteral("alt+o")));
  EXPECT_TRUE(lookUntil([&] { return openedAgain.done(); })) << "Alt+O did not reach New Reel Pictures";
}

void keysReachTheGameScreenAfterPictureInfo(Playdesk& desk) {
  const std::vector<QWidget*> windows = openOnTheDesktop(QStringLiteral("PictureInfo"), desk);
  ASSERT_EQ(windows.size(), 2u);
  for (const QWidget* window : windows) ASSERT_NE(window, nullptr) << "a window did not open";
  ASSERT_TRUE(lookUntil([&] { return managed(windows); }));
  settleOnTheDesktop();
  // The game screen refuses the minimise and comes back with Picture Info in front and active.
  ASSERT_TRUE(x11::minimise(idOf(&desk)));
  ASSERT_TRUE(lookUntil([&] {
    return !desk.isMinimized() && zhiddenForm() && QApplication::activeWindow() == zhiddenForm();
  })) << "Picture Info did not come back in front";
  // The activation settles on the window in front and stays there: a window
  // manager that activates the game screen it maps again (xfwm4, fluxbox) has
  // it handed on once, never back and forth.
  settleOnTheDesktop();
  EXPECT_TRUE(tavlero::test::holdsFor(1000, [] { return QApplication::activeWindow() == zhiddenForm(); }))
      << "the activation moved on; active window " << x11::activeWindow().value_or(0);
  keysReachTheGameScreenOncePictureInfoCloses(desk);
}

// General Options that a task bar asked to minimise come straight back in
// front of the panel, every time, whether the window manager hid them or
// refused: the first Escape closes them, the panel takes the keys, and Alt+G
// there opens them again.
void keysReachThePanelAfterGeneralOptions(Playdesk& desk) {
  reach(Screen::Panel, desk);
  editors::GameTypePanel* panel = editors::gametypeForm();
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(lookUntil([&] { return managed({panel}) && QApplication::activeWindow() == panel; }));
  settleOnTheDesktop();
  const auto optionsStand = [] { return options::Genopts::instance() && options::Genopts::instance()->isVisible(); };
  for (int request = 1; request <= 8; ++request) {
    SCOPED_TRACE("minimise request " + std::to_string(request));
    ASSERT_TRUE(x11::key(QStringLiteral("alt+g")));
    ASSERT_TRUE(lookUntil([&] { return optionsStand() && managed({panel, options::Genopts::instance()}); }))
        << "Alt+G did not reach the panel";
    QWidget* options = options::Genopts::instance();
    ASSERT_TRUE(lookUntil([&] { return QApplication::activeWindow() == options; }));
    settleOnTheDesktop();
    ASSERT_TRUE(x11::minimise(idOf(options)));
    // The window manager has hidden them, or refused.
    settleOnTheDesktop();
    ASSERT_TRUE(lookUntil([&] {
      return !x11::minimised(idOf(options)) && !options->isMinimized() && QApplication::activeWindow() == options;
    })) << "General Options stayed hidden";
    settleOnTheDesktop();
    ASSERT_TRUE(x11::key(QStringLiteral("Escape")));
    ASSERT_TRUE(lookUntil([&] { return !optionsStand(); })) << "the first Escape did not close General Options";
    ASSERT_TRUE(lookUntil([&] { return QApplication::activeWindow() == panel; })) << "the panel did not take the keys";
    settleOnTheDesktop();
  }
}

// Picture Properties closed by a close request (a task bar's Close) while the
// player uses another program: the keys stay with that program. The player's
// click on the panel then gives the panel the keys.
void keysStayWithTheOtherProgramAsPicturePropertiesCloses(Playdesk& desk) {
  reach(Screen::PictureProperties, desk);
  editors::GameTypePanel* panel = editors::gametypeForm();
  const QPointer<QWidget> properties = sstabForm();
  ASSERT_TRUE(panel && properties);
  ASSERT_TRUE(lookUntil([&] { return managed({panel, properties}) && QApplication::activeWindow() == properties; }));
  settleOnTheDesktop();
  std::optional<quint64> other;
  ASSERT_NO_FATAL_FAILURE(turnToTheOtherProgram(other));

  ASSERT_TRUE(x11::askToClose(idOf(properties)));
  ASSERT_TRUE(lookUntil([&] { return !properties || !properties->isVisible(); }))
      << "the close request did not close Picture Properties";
  // Past the hand-on a closing window may start (timers fire in the order they are due).
  QEventLoop pastTheHandOn;
  QTimer::singleShot(1000, &pastTheHandOn, &QEventLoop::quit);
  pastTheHandOn.exec();
  settleOnTheDesktop();
  EXPECT_EQ(x11::activeWindow(), other) << "the game took the keys from the other program";
  EXPECT_EQ(QGuiApplication::focusWindow(), nullptr);

  const std::optional<QPoint> spot = bareSpotOf({panel});
  ASSERT_TRUE(spot.has_value());
  ASSERT_TRUE(x11::click(*spot));
  ASSERT_TRUE(lookUntil([&] { return QApplication::activeWindow() == panel; })) << "the click did not reach the panel";
  settleOnTheDesktop();
  ASSERT_TRUE(x11::key(QStringLiteral("alt+g")));
  EXPECT_TRUE(lookUntil([] { return options::Genopts::instance() && options::Genopts::instance()->isVisible(); }))
      << "Alt+G did not reach the panel";
}

// The Hall of Fame, opened from the statistics page by Alt+H, takes the keys
// as it shows: Escape, which would leave the page, does nothing there. Once
// its OK closes it, the page has the keys again, and Escape leaves it.
void keysReachTheHallOfFame(Playdesk& desk) {
  ASSERT_TRUE(lookUntil([&] { return managed({&desk}) && QApplication::activeWindow() == &desk; }));
  settleOnTheDesktop();
  ASSERT_TRUE(x11::key(QStringLiteral("a")));
  ASSERT_TRUE(lookUntil([] {
    return stats::aboutForm() && managed({stats::aboutForm()}) && QApplication::activeWindow() == stats::aboutForm();
  })) << "the statistics page did not open";
  stats::frmAbout* page = stats::aboutForm();
  settleOnTheDesktop();
  ASSERT_TRUE(x11::key(QStringLiteral("alt+h")));
  ASSERT_TRUE(lookUntil([] { return zhiddenForm() && zhiddenForm()->isVisible() && managed({zhiddenForm()}); }))
      << "Alt+H did not open the Hall of Fame";
  Zhidden* hall = zhiddenForm();
  ASSERT_TRUE(lookUntil([hall] { return QApplication::activeWindow() == hall; }))
      << "the Hall of Fame did not take the keys; active window " << x11::activeWindow().value_or(0);
  settleOnTheDesktop();
  EXPECT_EQ(x11::activeWindow(), idOf(hall));
  ASSERT_TRUE(x11::key(QStringLiteral("Escape")));
  settleOnTheDesktop();
  ASSERT_TRUE(page->isVisible() && hall->isVisible()) << "Escape reached the statistics page behind the Hall of Fame";
  QWidget* ok = hall->okButton();
  ASSERT_TRUE(x11::click(ok->mapToGlobal(ok->rect().center())));
  ASSERT_TRUE(lookUntil([] { return !zhiddenForm() || !zhiddenForm()->isVisible(); })) << "OK did not close it";
  ASSERT_TRUE(lookUntil([page] { return QApplication::activeWindow() == page; }))
      << "the statistics page did not take the keys back";
  settleOnTheDesktop();
  ASSERT_TRUE(x11::key(QStringLiteral("Escape")));
  EXPECT_TRUE(lookUntil([&] { return !stats::aboutForm() && QApplication::activeWindow() == &desk; }))
      << "Escape did not leave the statistics page for the game screen";
}

// The child: the game on the test's desktop, the keys typed after a window in front closed.
TEST_F(WindowsEndToEnd, DISABLED_KeysFollowTheWindowInSight) {
  const QString which = qEnvironmentVariable(kChildVariable);
  if (which.isEmpty()) GTEST_SKIP() << "run by KeysOnADesktopTest";
  // The boxes and dialogs are the real ones.
  WidgetDialogService onScreenDialogs;
  setDialogService(&onScreenDialogs);
  const auto scripted = qScopeGuard([this] { setDialogService(&fileDialogs); });
  Playdesk& desk = start();
  if (which == QLatin1String("FolderDialogOverReelPictures")) keysReachTheFolderDialogsWindow(desk);
  if (which == QLatin1String("PictureInfoOverARestoredGameScreen")) keysReachTheGameScreenAfterPictureInfo(desk);
  if (which == QLatin1String("GeneralOptionsAfterAMinimiseRequest")) keysReachThePanelAfterGeneralOptions(desk);
  if (which == QLatin1String("HallOfFameOverTheStatisticsPage")) keysReachTheHallOfFame(desk);
  if (which == QLatin1String("PicturePropertiesClosedWhileAnotherProgramIsUsed"))
    keysStayWithTheOtherProgramAsPicturePropertiesCloses(desk);
}

// Another program's window on the test's desktop, to which the window
// manager may hand the keys; it stands until the test ends it.
TEST(AnotherProgram, DISABLED_ShowsItsWindowUntilEnded) {
  if (qEnvironmentVariableIsEmpty(kBystanderVariable)) GTEST_SKIP() << "run by KeysOnADesktopTest";
  testApplication();
  QWidget window;
  window.setWindowTitle(kOtherProgramTitle);
  window.setGeometry(kOtherProgramArea.adjusted(10, 30, -50, -50));
  window.show();
  QApplication::exec();
}

class StackingUnderOpenboxTest : public OnADesktop {};

TEST_P(StackingUnderOpenboxTest, TheWindowOverStaysAboveWhenTheWindowBelowIsClicked) {
  runOnTheDesktop("StandsOverOnTheDesktop", GetParam());
}

INSTANTIATE_TEST_SUITE_P(Windows, StackingUnderOpenboxTest,
                         ::testing::Values(Case{"PictureInfo", "PictureInfo", QSize(1024, 768)},
                                           Case{"PictureProperties", "PictureProperties", QSize(1280, 1024)},
                                           Case{"QuoteEditor", "QuoteEditor", QSize(1280, 1024)}),
                         caseName);

class KeysOnADesktopTest : public StackingUnderOpenboxTest {};

TEST_P(KeysOnADesktopTest, TheNextKeyReachesTheWindowInSightOnceTheWindowInFrontCloses) {
  runOnTheDesktop("KeysFollowTheWindowInSight", GetParam());
}

// Under openbox the three guard what already held there; under IceWM, which
// hands the keys to the other program when Picture Info closes, the game
// screen takes them back.
INSTANTIATE_TEST_SUITE_P(
    Windows, KeysOnADesktopTest,
    ::testing::Values(
        Case{"FolderDialogOverReelPictures", "FolderDialogOverReelPictures", QSize(1280, 1024)},
        Case{"PictureInfoOverARestoredGameScreen", "PictureInfoOverARestoredGameScreen", QSize(1024, 768)},
        Case{"GeneralOptionsAfterAMinimiseRequest", "GeneralOptionsAfterAMinimiseRequest", QSize(1280, 1024)},
        Case{"HallOfFameOverTheStatisticsPage", "HallOfFameOverTheStatisticsPage", QSize(1024, 768)},
        Case{"PictureInfoOverARestoredGameScreenUnderIceWM", "PictureInfoOverARestoredGameScreen", QSize(1024, 768),
             WindowManager::IceWM, true},
        Case{"PictureInfoOverARestoredGameScreenUnderFluxbox", "PictureInfoOverARestoredGameScreen",
             QSize(1024, 768), WindowManager::Fluxbox, true},
        Case{"PictureInfoOverARestoredGameScreenUnderXfwm4", "PictureInfoOverARestoredGameScreen", QSize(1024, 768),
             WindowManager::Xfwm4, true},
        Case{"GeneralOptionsAfterAMinimiseRequestUnderXfwm4", "GeneralOptionsAfterAMinimiseRequest",
             QSize(1280, 1024), WindowManager::Xfwm4},
        Case{"PicturePropertiesClosedWhileAnotherProgramIsUsed", "PicturePropertiesClosedWhileAnotherProgramIsUsed",
             QSize(1280, 1024), WindowManager::Openbox, true},
        Case{"PicturePropertiesClosedWhileAnotherProgramIsUsedUnderIceWM",
             "PicturePropertiesClosedWhileAnotherProgramIsUsed", QSize(1280, 1024), WindowManager::IceWM, true}),
    caseName);

}  // namespace
}  // namespace tavlero::screen::test
