#pragma once
// The program's screens as a player reaches them from the game screen, what
// stands on each (a window opened over the panel leaves the panel standing
// beneath it), and the way to put them all away again after a test.

#include "EndToEndFixture.h"

#include "app/ScreenFlow.h"
#include "app/frmSplsh.h"
#include "app/wiring/WindowWiring.h"
#include "editors/GameTypePanel.h"
#include "editors/Sstab.h"
#include "options/Genopts.h"
#include "pictures/Cfgthumb.h"
#include "platform/DatabaseTestFiles.h"
#include "platform/gui/InputGate.h"
#include "quotes/Quotebrs.h"
#include "reels/Cornfig.h"
#include "stats/Zhidden.h"
#include "stats/frmAbout.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QEventLoop>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <optional>
#include <vector>

namespace tavlero::screen::test {

enum class Screen {
  Game,
  Panel,
  PanelWithReturnCurrent,  // the panel once its return has been recalculated: Save & Quit leaves
  Statistics,
  HallOfFame,
  Options,
  PictureProperties,
  ReelConfiguration,
  ReelPictures,
};

inline const char* nameOf(Screen screen) {
  switch (screen) {
    case Screen::Game: return "the game screen";
    case Screen::Panel: return "the configuration panel";
    case Screen::PanelWithReturnCurrent: return "the configuration panel, its return recalculated";
    case Screen::Statistics: return "the statistics page";
    case Screen::HallOfFame: return "the Hall of Fame over the statistics page";
    case Screen::Options: return "the general options over the panel";
    case Screen::PictureProperties: return "the picture properties over the panel";
    case Screen::ReelConfiguration: return "the reel configuration";
    case Screen::ReelPictures: return "the reel pictures window";
  }
  return "";
}

// The window of the screen that takes the player's keys.
inline QWidget* frontWindowOf(Screen screen) {
  switch (screen) {
    case Screen::Game: return playdeskForm();
    case Screen::Panel:
    case Screen::PanelWithReturnCurrent: return editors::gametypeForm();
    case Screen::Statistics: return stats::aboutForm();
    case Screen::HallOfFame: return zhiddenForm();
    case Screen::Options: return options::Genopts::instance();
    case Screen::PictureProperties: return sstabForm();
    case Screen::ReelConfiguration: return reels::cornfigForm();
    case Screen::ReelPictures: return pictures::cfgthumbForm();
  }
  return nullptr;
}

// Every window that stands on the screen.
inline std::vector<QWidget*> windowsOf(Screen screen) {
  std::vector<QWidget*> windows{frontWindowOf(screen)};
  if (screen == Screen::Options || screen == Screen::PictureProperties) windows.push_back(editors::gametypeForm());
  if (screen == Screen::HallOfFame) windows.push_back(stats::aboutForm());
  return windows;
}

// What stands: every visible top-level window.
inline std::vector<QWidget*> standing() {
  std::vector<QWidget*> windows;
  for (QWidget* window : QApplication::topLevelWidgets())
    if (window->isVisible()) windows.push_back(window);
  std::sort(windows.begin(), windows.end());
  return windows;
}

inline std::string namesOf(const std::vector<QWidget*>& windows) {
  std::string names;
  for (const QWidget* window : windows)
    names += (names.empty() ? "" : ", ") + (window ? window->objectName().toStdString() : std::string("(none)"));
  return names;
}

inline bool anyButtonDown() {
  for (QWidget* window : QApplication::topLevelWidgets())
    for (const QAbstractButton* button : window->findChildren<QAbstractButton*>())
      if (button->isDown()) return true;
  return false;
}

// Runs the event loop until the condition holds, however long the machine
// takes; the guard only ends a test that would otherwise hang.
template <typename Condition>
void waitUntil(Condition condition) {
  if (condition()) return;
  QEventLoop loop;
  QTimer look;
  QObject::connect(&look, &QTimer::timeout, &loop, [&] {
    if (condition()) loop.quit();
  });
  look.start(5);
  QTimer guard;
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, &loop, &QEventLoop::quit);
  guard.start(120000);
  loop.exec();
}

// Runs until everything given has been handled or dropped: a button's
// shortcut clicks it a moment later, so its delayed click is waited for.
inline void settle() {
  for (int round = 0; round < 3; ++round) {
    waitUntil([] { return !anyButtonDown(); });
    for (int i = 0; i < 20; ++i) {
      QCoreApplication::sendPostedEvents();
      QCoreApplication::processEvents();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
  }
}

inline void makeActive(QWidget& window) {
  window.raise();
  window.activateWindow();
  for (int i = 0; i < 50 && QApplication::activeWindow() != &window; ++i) QCoreApplication::processEvents();
}

// From the game screen to `screen`, as a player's clicks lead there.
inline void reach(Screen screen, Playdesk& desk) {
  if (screen == Screen::Game) return;
  if (screen == Screen::Statistics || screen == Screen::HallOfFame) {
    desk.Frmaboutt();
    settle();
    stats::frmAbout* page = stats::aboutForm();
    ASSERT_NE(page, nullptr);
    if (screen == Screen::HallOfFame) page->cmdfrmabout(5)->click();
    settle();
    return;
  }
  desk.Configurationn();
  settle();
  editors::GameTypePanel* panel = editors::gametypeForm();
  ASSERT_NE(panel, nullptr);
  switch (screen) {
    case Screen::PanelWithReturnCurrent:
      panel->cmdgametype[4]->click();
      ASSERT_TRUE(RunUntil([panel] { return !panel->recalculating(); })) << "the recalculation did not end";
      break;
    case Screen::Options: panel->cmdgametype[5]->click(); break;
    case Screen::PictureProperties: panel->imgsymbolsel[0]->click(); break;
    case Screen::ReelConfiguration: panel->cmdgametype[2]->click(); break;
    case Screen::ReelPictures: panel->cmdgametype[3]->click(); break;
    default: break;
  }
  settle();
}

// Puts away every window a test may have left standing.
inline void unloadEveryWindow() {
  if (options::Genopts* window = options::Genopts::instance()) window->close();
  if (Sstab* window = sstabForm()) {
    window->hide();
    window->deleteLater();
  }
  quotes::unloadQuotebrs();
  reels::unloadCornfig();
  pictures::unloadCfgthumb();
  editors::unloadGameTypePanel();
  stats::unloadAboutForm();
  unloadZhidden();
  unloadSplash();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The game file passes SQLite's own check, with every row of the game in it.
inline void expectGameFileWhole() {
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

// The game with every window wired and the input gate standing, as the
// program has them from its start; every window is put away afterwards.
class WindowsEndToEnd : public DeskEndToEnd {
 protected:
  void SetUp() override {
    DeskEndToEnd::SetUp();
    if (IsSkipped()) return;
    wireWindows();
    gate.emplace();
  }

  void TearDown() override {
    setMessageService(&boxes);
    unloadEveryWindow();
    clearWindowHandlers();
    gate.reset();
    DeskEndToEnd::TearDown();
  }

  std::optional<gui::InputGate> gate;
};

}  // namespace tavlero::screen::test
