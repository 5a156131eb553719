#pragma once
// What the tests of the game on a real desktop share: the game runs in a
// child test on an X server of the test's own with a window manager (and,
// for some cases, another program's window beside it); the child clicks and
// types as the player does and reads what the window manager says.

#include "ScreenRoutes.h"

#include "screen/ClickableImage.h"
#include "support/DesktopTools.h"
#include "support/TestDesktop.h"

#include <QDialog>
#include <QProcess>
#include <QScopeGuard>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tavlero::screen::test {

inline constexpr char kChildVariable[] = "TAVLERO_STACKING_CHILD";
inline constexpr char kBystanderVariable[] = "TAVLERO_OTHER_PROGRAM";
// Where another program's window stands, with its frame.
inline const QRect kOtherProgramArea(0, 0, 300, 200);
inline const QString kOtherProgramTitle = QStringLiteral("Another program");

using tavlero::test::lookUntil;
namespace x11 = tavlero::test::x11;

inline quint64 idOf(const QWidget* window) { return window ? static_cast<quint64>(window->winId()) : 0; }

inline bool managed(const std::vector<QWidget*>& windows) {
  const QList<quint64> stacked = x11::stacking();
  return std::all_of(windows.begin(), windows.end(),
                     [&](const QWidget* window) { return window && stacked.contains(idOf(window)); });
}

// Lets the program and the window manager answer each other until both are
// done with what is on its way: the program handles what came (a focus, an
// activation) and asks what follows of it, the window manager handles that.
inline void settleOnTheDesktop() {
  for (int round = 0; round < 3; ++round) {
    settle();
    ASSERT_TRUE(x11::syncWithWindowManager()) << "the window manager did not answer";
  }
}

// A window's name for a message: a box of the toolkit has no name of the
// program's, and its class stands for it.
inline std::string nameOf(const QWidget* window) {
  if (!window) return "none";
  return (window->objectName().isEmpty() ? QString::fromLatin1(window->metaObject()->className())
                                         : window->objectName())
      .toStdString();
}

// Where each window stands in the window manager's order, bottom first.
inline std::string orderOf(const std::vector<QWidget*>& windows) {
  const QList<quint64> stacked = x11::stacking();
  std::string order;
  for (const QWidget* window : windows)
    order += nameOf(window) + " at " + std::to_string(stacked.indexOf(idOf(window))) + "; ";
  return order;
}

// Shown, and neither the toolkit nor the window manager has it down.
inline bool inSight(const QWidget* window) {
  return window->isVisible() && !window->isMinimized() && !x11::minimised(idOf(window));
}

inline bool noneInSight(const std::vector<QWidget*>& windows) {
  return std::none_of(windows.begin(), windows.end(), inSight);
}

// Whether the window is down, or has been minimised since the object was
// made: a window manager puts windows down one by one.
class WentDown : public QObject {
 public:
  explicit WentDown(QWidget& window) : seen(window.isMinimized()), window_(window) { window.installEventFilter(this); }
  ~WentDown() override { window_.removeEventFilter(this); }
  bool seen;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::WindowStateChange && window_.isMinimized()) seen = true;
    return false;
  }

 private:
  QWidget& window_;
};

// Runs `action` once, from the event loop of the first modal dialog that
// shows: that loop runs until the dialog closes, so what the player does
// while it stands is done from there. A dialog the action left standing
// (it failed half-way) is closed, so the test ends.
class OnceAModalStands : public QObject {
 public:
  explicit OnceAModalStands(std::function<void(QDialog&)> action) : action_(std::move(action)) {
    connect(&look_, &QTimer::timeout, this, [this] {
      auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (!dialog || !dialog->isVisible()) return;
      look_.stop();
      action_(*dialog);
      if (dialog->isVisible()) dialog->reject();
      done_ = true;
    });
    look_.start(10);
  }
  bool done() const { return done_; }

 private:
  std::function<void(QDialog&)> action_;
  QTimer look_;
  bool done_ = false;
};

// While a modal dialog stands, the button that opened it stays down: the
// desktop is waited for, not the program's buttons.
inline bool syncWithTheDesktop() {
  QCoreApplication::processEvents();
  return x11::syncWithWindowManager();
}

inline bool stackedInOrder(const std::vector<QWidget*>& windows) {
  const QList<quint64> stacked = x11::stacking();
  for (std::size_t i = 1; i < windows.size(); ++i)
    if (stacked.indexOf(idOf(windows[i - 1])) >= stacked.indexOf(idOf(windows[i]))) return false;
  return true;
}

// A point of the bottom window that no window above covers and that holds
// none of its controls: a click there is a click on the window itself. Where
// a modal window blocks the bottom one, any uncovered point of it will do.
// Another program's window may stand on the desktop too.
inline std::optional<QPoint> bareSpotOf(const std::vector<QWidget*>& windows, bool blocked = false) {
  QWidget* bottom = windows.front();
  const QRect area = bottom->geometry();
  for (int y = area.top() + 10; y < area.bottom(); y += 15) {
    for (int x = area.left() + 10; x < area.right(); x += 15) {
      const QPoint point(x, y);
      const bool covered = kOtherProgramArea.contains(point) ||
                           std::any_of(windows.begin() + 1, windows.end(), [&](const QWidget* above) {
                             return above->frameGeometry().adjusted(-10, -10, 10, 10).contains(point);
                           });
      if (!covered && (blocked || !bottom->childAt(bottom->mapFromGlobal(point)))) return point;
    }
  }
  return std::nullopt;
}


// The player's keys reach Picture Properties in front of the panel (after a
// click on the greyed panel too): Escape accepts there and closes it, and the
// panel then takes keys again (Alt+G opens General Options).
inline void keysReachTheWindowInFront() {
  ASSERT_TRUE(x11::key(QStringLiteral("Escape")));
  const bool closed = lookUntil([] { return !sstabForm() || !sstabForm()->isVisible(); });
  ASSERT_TRUE(closed) << "Escape did not reach Picture Properties; active window " << x11::activeWindow().value_or(0)
                      << ", the panel is " << idOf(editors::gametypeForm());
  editors::GameTypePanel* panel = editors::gametypeForm();
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(lookUntil([panel] { return panel->isEnabled() && QApplication::activeWindow() == panel; }))
      << "the panel did not take the keys back";
  settleOnTheDesktop();
  ASSERT_TRUE(x11::key(QStringLiteral("alt+g")));
  EXPECT_TRUE(lookUntil([] { return options::Genopts::instance() && options::Genopts::instance()->isVisible(); }))
      << "Alt+G did not reach the panel";
}


// The player turns to the other program's window, as a task bar activates
// it: it takes the keys, and no window of the game holds them. `other` names it.
inline void turnToTheOtherProgram(std::optional<quint64>& other) {
  other = x11::windowTitled(kOtherProgramTitle);
  ASSERT_TRUE(other.has_value()) << "the other program's window is not on the desktop";
  ASSERT_TRUE(x11::activate(*other));
  ASSERT_TRUE(lookUntil([&] { return x11::activeWindow() == other && !QGuiApplication::focusWindow(); }))
      << "the other program did not take the keys";
  settleOnTheDesktop();
}

// The windows of each case as they stand, bottom first.
inline std::vector<QWidget*> openOnTheDesktop(const QString& which, Playdesk& desk) {
  if (which == QLatin1String("PictureInfo")) {
    // Opened as the player opens it, by a click on a prize thumbnail: the
    // click that opens it also raises the game screen.
    if (!lookUntil([&] { return managed({&desk}); })) return {};
    settleOnTheDesktop();
    QWidget* thumbnail = desk.ui.imgprizethumb[0];
    x11::click(thumbnail->mapToGlobal(thumbnail->rect().center()));
    lookUntil([] { return zhiddenForm() && zhiddenForm()->isVisible(); });
    return {playdeskForm(), zhiddenForm()};
  }
  if (which == QLatin1String("PictureProperties")) {
    reach(Screen::PictureProperties, desk);
    return {editors::gametypeForm(), sstabForm()};
  }
  reach(Screen::Options, desk);
  options::Genopts* options = options::Genopts::instance();
  if (!options) return {};
  if (auto* configure = options->findChild<QPushButton*>(QStringLiteral("cmdgenopts_5"))) configure->click();
  settle();
  // The quote editor covers the middle of the screen, where the other two
  // stand: the player has moved the panel to a corner by its title bar.
  if (editors::GameTypePanel* panel = editors::gametypeForm()) panel->move(0, 0);
  return {editors::gametypeForm(), options, quotes::quotebrsForm()};
}

// With Picture Info in front of the game screen: a click on Picture Info
// closes it, the game screen takes the keys, and Space spins.
inline void keysReachTheGameScreenOncePictureInfoCloses(Playdesk& desk) {
  QWidget* information = zhiddenForm();
  ASSERT_NE(information, nullptr);
  ASSERT_TRUE(x11::click(information->mapToGlobal(information->rect().center())));
  ASSERT_TRUE(lookUntil([] { return !zhiddenForm() || !zhiddenForm()->isVisible(); }))
      << "the click did not close Picture Info; " << orderOf({&desk, information}) << "active window "
      << x11::activeWindow().value_or(0) << ", Picture Info is " << idOf(information);
  ASSERT_TRUE(lookUntil([&] { return QApplication::activeWindow() == &desk; }))
      << "the game screen did not take the keys";
  settleOnTheDesktop();
  const int spins = game().gameSettings[slot::paidSpinsPlayed];
  ASSERT_TRUE(x11::key(QStringLiteral("space")));
  EXPECT_TRUE(lookUntil([&] { return game().gameSettings[slot::paidSpinsPlayed] > spins; })) << "Space did not spin";
}

using tavlero::test::TestDesktop;
using tavlero::test::WindowManager;

struct Case {
  const char* name;
  // What the child does (kChildVariable).
  const char* scenario;
  // The game screen fills a screen of the size it is laid out for (the
  // tests' 1024 x 768), as it fills the player's: the window manager then
  // keeps it in the layer above other windows while it is active.
  QSize screen;
  WindowManager manager = WindowManager::Openbox;
  // Another program's window stands on the desktop, used last before the game's.
  bool anotherProgram = false;
};

// Ends a process the test started, at the latest with the test.
inline void endProcess(QProcess& process) {
  if (process.state() == QProcess::NotRunning) return;
  process.terminate();
  if (!process.waitForFinished(30000)) {
    process.kill();
    process.waitForFinished();
  }
}

// Runs the child test `childTest` for the case on a desktop of its own; the
// child's failures are the test's. `said`, if given, receives what the child wrote.
inline void runOnTheDesktop(const char* childTest, const Case& which, std::string* said = nullptr) {
  const QStringList missing = TestDesktop::missingTools(which.manager);
  ASSERT_TRUE(missing.isEmpty()) << "missing " << missing.join(QStringLiteral(", ")).toStdString()
                                 << " (scripts/deps.sh --tests installs them)";
  TestDesktop desktop(which.screen, which.manager);
  ASSERT_TRUE(desktop.ready()) << "the X server with its window manager did not start: " << desktop.state();

  QProcess bystander;
  const auto ended = qScopeGuard([&] { endProcess(bystander); });
  if (which.anotherProgram) {
    QProcessEnvironment environment = desktop.environmentFor();
    environment.insert(QString::fromLatin1(kBystanderVariable), QStringLiteral("1"));
    bystander.setProcessEnvironment(environment);
    bystander.setProcessChannelMode(QProcess::ForwardedChannels);
    bystander.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--gtest_filter=AnotherProgram.DISABLED_ShowsItsWindowUntilEnded"),
                     QStringLiteral("--gtest_also_run_disabled_tests")});
    ASSERT_TRUE(bystander.waitForStarted(60000));
    // Its window shown and active: a window manager that leaves a new window
    // without the keys (xfwm4 does at times) is asked to activate it, as the
    // player's click on it would. With none, its window shown is all there is.
    const auto shown = [&] {
      return tavlero::test::runDesktopTool(QStringLiteral("xdotool"),
                                           {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                            QStringLiteral("--name"), QLatin1Char('^') + kOtherProgramTitle + '$'},
                                           desktop.environmentFor())
          .has_value();
    };
    ASSERT_TRUE(lookUntil([&] {
      if (which.manager == WindowManager::None) return bystander.state() != QProcess::Running || shown();
      const QList<quint64> active = x11::rootValues("_NET_ACTIVE_WINDOW", desktop.environmentFor());
      if (bystander.state() != QProcess::Running || (!active.isEmpty() && active.front() != 0)) return true;
      tavlero::test::runDesktopTool(QStringLiteral("wmctrl"), {QStringLiteral("-a"), kOtherProgramTitle},
                                    desktop.environmentFor());
      return false;
    }));
    ASSERT_EQ(bystander.state(), QProcess::Running) << "the other program's window did not show";
  }

  QProcess child;
  QProcessEnvironment environment = desktop.environmentFor();
  environment.insert(QString::fromLatin1(kChildVariable), QString::fromLatin1(which.scenario));
  environment.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("dummy"));
  child.setProcessEnvironment(environment);
  child.setProcessChannelMode(QProcess::MergedChannels);
  child.start(QCoreApplication::applicationFilePath(),
              {QStringLiteral("--gtest_filter=WindowsEndToEnd.DISABLED_") + QString::fromLatin1(childTest),
               QStringLiteral("--gtest_also_run_disabled_tests")});
  ASSERT_TRUE(child.waitForStarted(60000));
  const bool done = child.waitForFinished(240000);
  if (!done) endProcess(child);
  const std::string output = child.readAll().toStdString();
  if (said) *said = output;
  ASSERT_TRUE(done) << "the game on the desktop did not end\n" << output;
  EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << output;
  EXPECT_EQ(child.exitCode(), 0) << output;
  EXPECT_NE(output.find("[  PASSED  ] 1 test"), std::string::npos) << output;
}

inline std::string caseName(const ::testing::TestParamInfo<Case>& info) { return info.param.name; }

// A table of cases, each run on a desktop of its own.
class OnADesktop : public ::testing::TestWithParam<Case> {
 protected:
  void SetUp() override { testApplication(); }
};


}  // namespace tavlero::screen::test
