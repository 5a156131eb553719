// A game that has ended goes on the way its end-of-game message says: Enter
// opens the configuration panel, New Game archives the game and starts the
// next, and Save & Quit returns to a screen that plays it; also when the
// program was started again in between.
#include "EndToEndFixture.h"

#include "app/ScreenFlow.h"
#include "app/wiring/WindowWiring.h"
#include "editors/GameTypePanel.h"
#include "platform/DatabaseConnection.h"
#include "platform/DatabasePassword.h"
#include "store/DatabaseLocations.h"
#include "store/HallOfFame.h"

#include <QKeyEvent>
#include <QPushButton>

namespace tavlero::screen::test {
namespace {

class GameOverRoad : public DeskEndToEnd {
 protected:
  void SetUp() override {
    DeskEndToEnd::SetUp();
    if (IsSkipped()) return;
    wireWindows();
  }
  void TearDown() override {
    editors::unloadGameTypePanel();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    clearWindowHandlers();
    DeskEndToEnd::TearDown();
  }
  // Spins with one bet left until a spin loses it.
  void playDownToNoMoney(Playdesk& desk) {
    for (int i = 0; i < 100 && desk.v.cash != 0; ++i) {
      desk.v.cash = desk.v.totalBet;
      spin(desk);
    }
    ASSERT_EQ(desk.v.cash, 0);
  }
  std::vector<HallRow> hallRows() {
    DatabaseConnection db;
    std::vector<HallRow> rows;
    if (!db.openExclusive(hallOfFameDatabasePath(), databasePassword()).pending()) ReadHallRows(db, 0, 100, rows);
    return rows;
  }
  void click(editors::GameTypePanel& panel, int command) {
    panel.cmdgametype[static_cast<std::size_t>(command)]->click();
  }
  // From an ended game on the screen: Enter, New Game twice, Recalculate,
  // Save & Quit. The screen that plays the next game.
  Playdesk* newGameThroughThePanel(Playdesk& ended) {
    ended.commands().SpinButton();  // refused: the game is over
    EXPECT_TRUE(RunUntil([&] { return DeskIdle(ended); }));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    ended.commands().KeyDown(&enter);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    editors::GameTypePanel* panel = editors::gametypeForm();
    EXPECT_NE(panel, nullptr) << "Enter opens the configuration panel";
    EXPECT_EQ(playdeskForm(), nullptr);
    if (!panel) return nullptr;
    nextCash = panel->model().nextGameStartCash;
    click(*panel, 6);
    click(*panel, 6);
    EXPECT_EQ(panel->cmdgametype[6]->text(), QStringLiteral("New Game Started"));
    click(*panel, 0);
    EXPECT_NE(editors::gametypeForm(), nullptr) << "a new game needs its return first";
    click(*panel, 4);
    EXPECT_TRUE(RunUntil([&] { return !panel->recalculating(); }, 5000000));
    click(*panel, 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(editors::gametypeForm(), nullptr);
    Playdesk* desk = playdeskForm();
    EXPECT_NE(desk, nullptr);
    if (desk) {
      EXPECT_TRUE(RunUntil([&] { return DeskIdle(*desk); }));
    }
    return desk;
  }
  int nextCash = 0;
};

TEST_F(GameOverRoad, NoMoneyLeftThenRestartThenNewGameIsPlayable) {
  Playdesk* desk = &start();
  playDownToNoMoney(*desk);
  desk->commands().SpinButton();
  EXPECT_EQ(desk->ui.lblmisc[4]->text(), QStringLiteral("No Money Left!"));
  quit(*desk);

  // Started again, the game is still over and takes no spin.
  desk = &start();
  EXPECT_EQ(desk->v.cash, 0);
  const int paid = game().gameSettings[slot::paidSpinsPlayed];
  // The user's own Hall of Fame is made from the shipped template when first needed.
  ASSERT_FALSE(QFile::exists(hallOfFameDatabasePath()));
  desk = newGameThroughThePanel(*desk);
  ASSERT_NE(desk, nullptr);
  EXPECT_EQ(game().gameSettings[slot::paidSpinsPlayed], 0);
  const auto rows = hallRows();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].reason, hallMoneyRanOut);
  EXPECT_EQ(rows[0].endCash, 0);
  EXPECT_GE(rows[0].spinTotal, paid);

  EXPECT_EQ(desk->v.cash, nextCash);
  EXPECT_EQ(game().gameSettings[slot::gameOver], 0);
  spin(*desk);
  EXPECT_EQ(game().gameSettings[slot::paidSpinsPlayed], 1);
  const int cash = desk->v.cash;
  quit(*desk);

  // And the next start goes on with it.
  desk = &start();
  EXPECT_EQ(desk->v.cash, cash);
  spin(*desk);
  EXPECT_EQ(game().gameSettings[slot::paidSpinsPlayed], 2);
}

TEST_F(GameOverRoad, GameLimitReachedThenNewGameIsPlayable) {
  Playdesk* desk = &start();
  game().gameSettings[slot::gameLimit] = 3;
  for (int i = 0; i < 5 && game().gameSettings[slot::gameOver] != 1; ++i) spin(*desk);
  ASSERT_EQ(game().gameSettings[slot::gameOver], 1);
  const int keptCash = game().gameSettings[slot::savedCash];
  desk = newGameThroughThePanel(*desk);
  ASSERT_NE(desk, nullptr);
  const auto rows = hallRows();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].endCash, keptCash);
  EXPECT_EQ(rows[0].reason, keptCash > 0 ? hallGameLimitReached : hallMoneyRanOut);
  EXPECT_EQ(game().gameSettings[slot::gameOver], 0);
  EXPECT_EQ(desk->v.cash, nextCash);
  spin(*desk);
  EXPECT_EQ(game().gameSettings[slot::paidSpinsPlayed], 1);
}

}  // namespace
}  // namespace tavlero::screen::test
