// Keys and clicks given while the game changes screens, as a quick player
// gives them: the second is already queued when the first starts its
// command. Whatever the pair, the second command never runs inside the first,
// one screen stands at the end, and the game file is whole.
#include "EndToEndFixture.h"

#include "app/ScreenFlow.h"
#include "app/frmSplsh.h"
#include "app/wiring/WindowWiring.h"
#include "editors/GameTypePanel.h"
#include "platform/DatabaseTestFiles.h"
#include "platform/gui/InputGate.h"
#include "stats/frmAbout.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <optional>

namespace tavlero::screen::test {
namespace {

enum class Screen { Game, Panel, Statistics };

const char* nameOf(Screen screen) {
  switch (screen) {
    case Screen::Game: return "the game screen";
    case Screen::Panel: return "the configuration panel";
    case Screen::Statistics: return "the statistics page";
  }
  return "";
}

QWidget* windowOf(Screen screen) {
  switch (screen) {
    case Screen::Game: return playdeskForm();
    case Screen::Panel: return editors::gametypeForm();
    case Screen::Statistics: return stats::aboutForm();
  }
  return nullptr;
}

// What stands: every visible top-level window, by its object name.
QStringList standing() {
  QStringList names;
  for (QWidget* window : QApplication::topLevelWidgets())
    if (window->isVisible()) names << window->objectName();
  names.sort();
  return names;
}

void makeActive(QWidget& window) {
  window.raise();
  window.activateWindow();
  for (int i = 0; i < 50 && QApplication::activeWindow() != &window; ++i) QCoreApplication::processEvents();
}

void postKey(QWidget& window, int key) {
  QWidget* target = window.focusWidget() ? window.focusWidget() : &window;
  QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier));
  QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier));
}

void postClick(QWidget& button) {
  const QPointF centre = QRectF(button.rect()).center();
  const QPointF global = button.mapToGlobal(centre);
  QCoreApplication::postEvent(&button, new QMouseEvent(QEvent::MouseButtonPress, centre, global, Qt::LeftButton,
                                                       Qt::LeftButton, Qt::NoModifier));
  QCoreApplication::postEvent(&button, new QMouseEvent(QEvent::MouseButtonRelease, centre, global, Qt::LeftButton,
                                                       Qt::NoButton, Qt::NoModifier));
}

// One input: a key on the screen, or a click on a panel's command button.
struct Input {
  int key = 0;
  int panelCommand = -1;
};

constexpr Input kEnter{Qt::Key_Return};
constexpr Input kEscape{Qt::Key_Escape};
constexpr Input kAbout{Qt::Key_A};
constexpr Input kChangeDirectory{Qt::Key_D};
constexpr Input kSaveAndQuit{0, 0};
constexpr Input kCancel{0, 1};

struct Pair {
  const char* name;
  Screen from;
  Input first;
  Input second;
  Screen standsAtEnd;
};

class ScreenChangeInputTest : public DeskEndToEnd, public ::testing::WithParamInterface<Pair> {
 protected:
  void SetUp() override {
    DeskEndToEnd::SetUp();
    if (IsSkipped()) return;
    wireWindows();
    // As the program has it from its start.
    gate.emplace();
  }

  void TearDown() override {
    editors::unloadGameTypePanel();
    stats::unloadAboutForm();
    unloadSplash();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    clearWindowHandlers();
    gate.reset();
    DeskEndToEnd::TearDown();
  }

  void give(QWidget& window, const Input& input) {
    if (input.key != 0) return postKey(window, input.key);
    auto* panel = qobject_cast<editors::GameTypePanel*>(&window);
    ASSERT_NE(panel, nullptr);
    postClick(*panel->cmdgametype[static_cast<std::size_t>(input.panelCommand)]);
  }

  // Runs until nothing queued is left: every input given has been handled or dropped.
  static void settle() {
    for (int i = 0; i < 20; ++i) {
      QCoreApplication::sendPostedEvents();
      QCoreApplication::processEvents();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
  }

  std::optional<gui::InputGate> gate;
};

TEST_P(ScreenChangeInputTest, TheSecondInputNeverRunsInsideTheFirstCommand) {
  const Pair& pair = GetParam();
  Playdesk& desk = start();
  // The statistics page stands when the game is left, so that leaving leaves one screen too.
  game().gameSettings[slot::showStatsOnExit] = 1;
  QWidget* from = &desk;
  if (pair.from == Screen::Panel) {
    desk.Configurationn();
    settle();
    from = editors::gametypeForm();
    ASSERT_NE(from, nullptr);
  }
  makeActive(*from);
  ASSERT_EQ(QApplication::activeWindow(), from);

  give(*from, pair.first);
  give(*from, pair.second);
  settle();

  QWidget* expected = windowOf(pair.standsAtEnd);
  ASSERT_NE(expected, nullptr) << nameOf(pair.standsAtEnd) << " is not loaded; standing: "
                               << standing().join(QStringLiteral(", ")).toStdString();
  EXPECT_EQ(standing(), QStringList{expected->objectName()})
      << "only " << nameOf(pair.standsAtEnd) << " should stand";
  EXPECT_EQ(splashForm(), nullptr) << "the loading banner is gone";

  const QString file = QDir::current().filePath(QStringLiteral("Slotdata.kvx"));
  const QList<QVariantList> check = tavlero::test::rawQuery(file, "PRAGMA integrity_check");
  ASSERT_EQ(check.size(), 1);
  EXPECT_EQ(check[0][0].toString(), QStringLiteral("ok"));
  const QList<QVariantList> shipped =
      tavlero::test::rawQuery(kShipped + QStringLiteral("/Default/Slotdata.kvx"), "SELECT COUNT(*) FROM Inpoot");
  const QList<QVariantList> saved = tavlero::test::rawQuery(file, "SELECT COUNT(*) FROM Inpoot");
  ASSERT_EQ(saved.size(), 1);
  EXPECT_EQ(saved, shipped) << "every row of the game is in its file";
}

const Pair kPairs[] = {
    {"EnterTwice", Screen::Game, kEnter, kEnter, Screen::Panel},
    {"EnterThenEscape", Screen::Game, kEnter, kEscape, Screen::Panel},
    {"AboutThenEnter", Screen::Game, kAbout, kEnter, Screen::Statistics},
    {"EnterThenAbout", Screen::Game, kEnter, kAbout, Screen::Panel},
    {"ChangeDirectoryThenEnter", Screen::Game, kChangeDirectory, kEnter, Screen::Game},
    {"EscapeThenEnter", Screen::Game, kEscape, kEnter, Screen::Statistics},
    {"CancelTwice", Screen::Panel, kCancel, kCancel, Screen::Game},
    {"CancelThenEscape", Screen::Panel, kCancel, kEscape, Screen::Game},
    {"SaveAndQuitThenCancel", Screen::Panel, kSaveAndQuit, kCancel, Screen::Game},
};

INSTANTIATE_TEST_SUITE_P(Pairs, ScreenChangeInputTest, ::testing::ValuesIn(kPairs),
                         [](const ::testing::TestParamInfo<Pair>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tavlero::screen::test
