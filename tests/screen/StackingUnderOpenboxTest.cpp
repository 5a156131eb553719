// Under a real window manager, openbox, which raises the window clicked, a
// window shown over another stays above it when the player clicks the window
// beneath: Picture Info over the game screen, Picture Properties over the
// panel, the quote editor over the options over the panel. A click on the
// panel, greyed under Picture Properties, leaves the keys with Picture
// Properties. The game runs in a child process on an X server of the test's
// own; the child clicks and types as the player does and reads the window
// manager's stacking order.
#include "ScreenRoutes.h"

#include "screen/ClickableImage.h"
#include "support/DesktopTools.h"
#include "support/OpenboxDesktop.h"

#include <QProcess>
#include <QWindow>

namespace tavlero::screen::test {
namespace {

constexpr char kChildVariable[] = "TAVLERO_STACKING_CHILD";

using tavlero::test::lookUntil;
namespace x11 = tavlero::test::x11;

quint64 idOf(const QWidget* window) { return window ? static_cast<quint64>(window->winId()) : 0; }

bool managed(const std::vector<QWidget*>& windows) {
  const QList<quint64> stacked = x11::stacking();
  return std::all_of(windows.begin(), windows.end(),
                     [&](const QWidget* window) { return window && stacked.contains(idOf(window)); });
}

// Lets the program and the window manager answer each other until both are
// done with what is on its way: the program handles what came (a focus, an
// activation) and asks what follows of it, the window manager handles that.
void settleOnTheDesktop() {
  for (int round = 0; round < 3; ++round) {
    settle();
    ASSERT_TRUE(x11::syncWithWindowManager()) << "the window manager did not answer";
  }
}

// Where each window stands in the window manager's order, bottom first.
std::string orderOf(const std::vector<QWidget*>& windows) {
  const QList<quint64> stacked = x11::stacking();
  std::string order;
  for (const QWidget* window : windows)
    order += window->objectName().toStdString() + " at " + std::to_string(stacked.indexOf(idOf(window))) + "; ";
  return order;
}

bool stackedInOrder(const std::vector<QWidget*>& windows) {
  const QList<quint64> stacked = x11::stacking();
  for (std::size_t i = 1; i < windows.size(); ++i)
    if (stacked.indexOf(idOf(windows[i - 1])) >= stacked.indexOf(idOf(windows[i]))) return false;
  return true;
}

// A point of the bottom window that no window above covers and that holds
// none of its controls: a click there is a click on the window itself.
std::optional<QPoint> bareSpotOf(const std::vector<QWidget*>& windows) {
  QWidget* bottom = windows.front();
  const QRect area = bottom->geometry();
  for (int y = area.top() + 10; y < area.bottom(); y += 15) {
    for (int x = area.left() + 10; x < area.right(); x += 15) {
      const QPoint point(x, y);
      const bool covered = std::any_of(windows.begin() + 1, windows.end(), [&](const QWidget* above) {
        return above->frameGeometry().adjusted(-10, -10, 10, 10).contains(point);
      });
      if (!covered && !bottom->childAt(bottom->mapFromGlobal(point))) return point;
    }
  }
  return std::nullopt;
}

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

// The windows of each case as they stand, bottom first.
std::vector<QWidget*> openOnTheDesktop(const QString& which, Playdesk& desk) {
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

// After the click on the greyed panel, the player's keys still reach Picture
// Properties in front of it: Escape accepts there and closes it, and the
// panel then takes keys again (Alt+G opens General Options).
void keysReachTheWindowInFront() {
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

struct Case {
  const char* name;
  // The game screen fills a screen of the size it is laid out for (the
  // tests' 1024 x 768), as it fills the player's: the window manager then
  // keeps it in the layer above other windows while it is active.
  QSize screen;
};

class StackingUnderOpenboxTest : public ::testing::TestWithParam<Case> {
 protected:
  void SetUp() override { testApplication(); }
};

TEST_P(StackingUnderOpenboxTest, TheWindowOverStaysAboveWhenTheWindowBelowIsClicked) {
  const QStringList missing = tavlero::test::OpenboxDesktop::missingTools();
  ASSERT_TRUE(missing.isEmpty()) << "missing " << missing.join(QStringLiteral(", ")).toStdString()
                                 << " (scripts/deps.sh --tests installs them)";
  tavlero::test::OpenboxDesktop desktop(GetParam().screen);
  ASSERT_TRUE(desktop.ready()) << "the X server with openbox did not start: " << desktop.state();

  QProcess child;
  QProcessEnvironment environment = desktop.environmentFor();
  environment.insert(QString::fromLatin1(kChildVariable), QString::fromLatin1(GetParam().name));
  environment.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("dummy"));
  child.setProcessEnvironment(environment);
  child.setProcessChannelMode(QProcess::MergedChannels);
  child.start(QCoreApplication::applicationFilePath(),
              {QStringLiteral("--gtest_filter=WindowsEndToEnd.DISABLED_StandsOverOnTheDesktop"),
               QStringLiteral("--gtest_also_run_disabled_tests")});
  ASSERT_TRUE(child.waitForStarted(60000));
  const bool ended = child.waitForFinished(240000);
  if (!ended) {
    child.kill();
    child.waitForFinished();
  }
  const std::string output = child.readAll().toStdString();
  ASSERT_TRUE(ended) << "the game on the desktop did not end\n" << output;
  EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << output;
  EXPECT_EQ(child.exitCode(), 0) << output;
  EXPECT_NE(output.find("[  PASSED  ] 1 test"), std::string::npos) << output;
}

INSTANTIATE_TEST_SUITE_P(Windows, StackingUnderOpenboxTest,
                         ::testing::Values(Case{"PictureInfo", QSize(1024, 768)},
                                           Case{"PictureProperties", QSize(1280, 1024)},
                                           Case{"QuoteEditor", QSize(1280, 1024)}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tavlero::screen::test
