// A game played on the game screen with its real rules, then the statistics
// page opened from it: the page's figures are those of the spins played.
#include "screen/DeskFixture.h"

#include "platform/Clock.h"
#include "screen/DeskCommands.h"
#include "stats/DecimalFigures.h"
#include "stats/StatisticsRows.h"
#include "stats/frmAbout.h"
#include "store/GameDatabase.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

namespace tavlero::stats {
namespace {

using screen::test::DeskIdle;
using screen::test::RunUntil;

const QDateTime kNow(QDate(2025, 11, 20), QTime(9, 0, 0));

class PlayedGame : public screen::test::DeskFixture {
 protected:
  void SetUp() override {
    DeskFixture::SetUp();
    setClockForTesting([] { return kNow; });
    fillDesign(8, {8});
    SettingsArray& s = game().gameSettings;
    for (int i = slot::statisticsBlock; i <= 151; ++i) s[i] = 0;
    s[slot::savedCash] = 20000;
    s[slot::randomSeed] = 31337;
    s[slot::reseedPeriod] = 5;
    s[slot::lastReseedYear] = kNow.date().year();
    s[slot::jackpotEnabled] = 0;
    s[slot::moneyBackSpins] = 0;
    s[slot::showStatsOnExit] = 0;
    storeState().decimalSeparator = QStringLiteral(".");
  }
  void TearDown() override {
    unloadAboutForm();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    setClockForTesting({});
    DeskFixture::TearDown();
  }

  struct Played {
    std::int64_t spins = 0, bets = 0, wins = 0, lines = 0;
  };

  // Spins with the bet and lines changed now and then; each spin's win is
  // read from the cash.
  Played play(int count) {
    Played played;
    for (int i = 0; i < count; ++i) {
      if (i % 25 == 10) desk->commands().BetButton();
      const int before = desk->v.cash;
      desk->commands().SpinButton();
      EXPECT_TRUE(RunUntil([&] { return DeskIdle(*desk); })) << "spin " << i;
      // The stake of the spin just played; a changed bet takes effect at the spin.
      const int bet = desk->v.totalBet;
      const int lines = game().gameSettings[slot::linesBetMinusOne] + 1;
      played.spins += 1;
      played.bets += bet;
      played.lines += lines;
      played.wins += desk->v.cash - before + bet;
    }
    return played;
  }

  QString figure(float value, bool allowBelowOne = false) {
    SettingsArray scratch{};
    return DecimalFigureText(value, allowBelowOne, scratch, QStringLiteral("."));
  }
  static QLabel* lbl(int index) { return aboutForm()->lblstats(index); }
};

TEST_F(PlayedGame, PageShowsTheFiguresOfTheSpinsPlayed) {
  loadIdle(true);
  const Played played = play(120);
  ASSERT_GT(played.wins, 0) << "nothing was won; the check would prove little";

  QKeyEvent about(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
  QApplication::sendEvent(desk, &about);
  ASSERT_NE(aboutForm(), nullptr);
  EXPECT_TRUE(desk->isHidden());

  EXPECT_EQ(lbl(16)->text(), "000120");  // padded to the limit of 100000
  EXPECT_EQ(lbl(118)->text(), figure(100.0f * static_cast<float>(static_cast<double>(played.wins) / played.bets)));
  EXPECT_EQ(lbl(116)->text(), figure(static_cast<float>(static_cast<double>(played.bets) / played.spins), true));
  EXPECT_EQ(lbl(110)->text(), figure(static_cast<float>(static_cast<double>(played.lines) / played.spins)));
  // Every payout is in exactly one row, so the rows' shares make the whole.
  double shares = 0;
  for (const StatisticsRow& row : kStatisticsRows)
    if (!lbl(row.base + 4)->isHidden()) shares += lbl(row.base + 4)->text().toDouble();
  EXPECT_NEAR(shares, 100.0, 0.01);
  EXPECT_EQ(game().gameSettings[slot::totalPaidAtLastView], played.wins);
  EXPECT_EQ(game().gameSettings[slot::totalBetAtLastView], played.bets);

  aboutForm()->cmdfrmabout(1)->click();
  EXPECT_EQ(aboutForm(), nullptr);
  EXPECT_TRUE(desk->isVisible());
  EXPECT_TRUE(desk->isEnabled());

  // More play, then the page again from the menu: the sampled value moved with it.
  const Played more = play(60);
  desk->commands().PopUpMenu();
  zhiddenForm()->OptionZ()->hide();
  zhiddenForm()->entry(QStringLiteral("About"))->trigger();
  ASSERT_TRUE(RunUntil([] { return aboutForm() != nullptr; }, 1000));
  EXPECT_EQ(lbl(16)->text(), "000180");
  const double sampled = static_cast<double>(played.wins + more.wins) / (played.bets + more.bets);
  EXPECT_EQ(lbl(118)->text(), figure(100.0f * static_cast<float>(sampled)));
  const float before = static_cast<float>(static_cast<double>(played.wins) / played.bets);
  const float ratio = static_cast<float>(sampled) / before;
  if (ratio >= 1.001f) {
    EXPECT_EQ(lbl(119)->text(), "Up by ");
  } else if (ratio <= 0.999f) {
    EXPECT_EQ(lbl(119)->text(), "Down by");
  } else {
    EXPECT_EQ(lbl(119)->text(), "No change");
  }
}

TEST_F(PlayedGame, QuittingWithStatisticsOnExitShowsTheExitScreen) {
  game().gameSettings[slot::showStatsOnExit] = 1;
  loadIdle(true);
  play(5);
  ASSERT_FALSE(CreateGameDatabase(profile.filePath(QStringLiteral("Slotdata.kvx")), game()).pending());
  desk->Quitt();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  desk = nullptr;
  ASSERT_NE(aboutForm(), nullptr);
  EXPECT_TRUE(aboutForm()->exitScreen());
  EXPECT_EQ(aboutForm()->cmdfrmabout(1)->text(), "Quit Game");
  EXPECT_EQ(lbl(16)->text(), "000005");
  // The game is saved before the page opens; the page leaves the saved last view alone.
  EXPECT_EQ(game().gameSettings[slot::totalBetAtLastView], 0);
  aboutForm()->cmdfrmabout(1)->click();
  EXPECT_EQ(aboutForm(), nullptr);
  EXPECT_EQ(screen::playdeskForm(), nullptr);
}

}  // namespace
}  // namespace tavlero::stats
