/*
 * Feeds hand-made win records to ScoreSpinResult() and checks the payment, the statistics, the
 * meter's text and the timer that carries the game on. No reels turn: the tests fill lineWins and
 * lineWinCount themselves, as a stopped spin would have left them. Prizes and limits are set
 * before the load, the bet multiplier after it. Jackpot and money back are off, so the cash moves
 * by the line prizes alone.
 */
#include "DeskFixture.h"

#include "screen/PrizeScoring.h"

#include <QLabel>

namespace tavlero::screen::test {
namespace {

class DeskScoring : public DeskFixture {
 protected:
  void SetUp() override {
    DeskFixture::SetUp();
    game().gameSettings[slot::jackpotEnabled] = 0;
    game().gameSettings[slot::moneyBackSpins] = 0;
  }
  // Scores the given records of the middle line as a stopped spin would.
  void score(std::initializer_list<WinRecord> records) {
    desk->v.lineWinCount = {};
    int e = 0;
    // Records start at index 1, since e is raised before it is used. The count stored afterwards
    // is therefore also the index of the last record.
    for (const WinRecord& r : records) desk->v.lineWins[0][++e] = r;
    desk->v.lineWinCount[0] = e;
    // Emptied first, so the text checked afterwards comes from this scoring.
    desk->ui.lblprizemeter[1]->setToolTip(QString());
    desk->scoring().ScoreSpinResult();
  }
  int& setting(int slotNumber) { return game().gameSettings[slotNumber]; }
};

TEST_F(DeskScoring, NaturalLineWinUpdatesItsStatisticsRow) {
  game().prizeTable[1][threeOfAKindColumn] = 25;
  loadIdle(true);
  desk->v.betMultiplier = 2;
  setting(slot::paidSpinsPlayed) = 7;
  const int cash = desk->v.cash;
  score({{0, threeOfAKindColumn, 1, 0}});
  // The sum is kept before the bet multiplier: 25 here, while the cash receives 25 * 2 = 50.
  EXPECT_EQ(desk->v.linePrizeSum, 25);
  EXPECT_EQ(desk->v.cash, cash + 50);
  EXPECT_EQ(setting(slot::linesPlayedSum), 1);
  EXPECT_EQ(setting(slot::winningLineBetSum), 2);
  EXPECT_EQ(setting(65), 50);  // row 2: naturals outside free features
  // Slots 65 and 67 take the 50 paid, 66 the paid-spin count of 7, 68 the multiplier of 2, and 124
  // counts the win.
  EXPECT_EQ(setting(66), 7);
  EXPECT_EQ(setting(67), 50);
  EXPECT_EQ(setting(68), 2);
  EXPECT_EQ(setting(124), 1);
  EXPECT_EQ(desk->ui.lblprizemeter[1]->toolTip(), QStringLiteral("*Middle*:  Pic 1: (50) "));
  // Picture 1 sits in slot 0: three of a kind lights label 28.
  EXPECT_EQ(desk->v.wonPrizeLabelCount, 1);
  EXPECT_EQ(desk->v.wonPrizeLabels[1], 28);
  EXPECT_TRUE(desk->timers.Prizemeter.isActive());
}

TEST_F(DeskScoring, NaturalsMultiplierShowsTheBetTimesThePrize) {
  setting(slot::substituteMultiplier) = 0;
  setting(slot::naturalsMultiplier) = 2;
  game().prizeTable[3][threeOfAKindColumn] = 10;
  loadIdle(true);
  desk->v.betMultiplier = 3;
  score({{0, threeOfAKindColumn, 3, 1}});
  // The naturals multiplier is already in this sum: 10 * 2 = 20, and times the bet of 3 gives the
  // 60 below. The meter shows the factor apart, as 2 X beside 10 * 3 = 30.
  EXPECT_EQ(desk->v.linePrizeSum, 20);
  EXPECT_EQ(setting(67), 60);
  EXPECT_EQ(desk->ui.lblprizemeter[1]->toolTip(), QStringLiteral("*Middle*:  Pic 3: 2 X (30) "));
  EXPECT_EQ(desk->ui.lblmisc[9]->text(), QStringLiteral("Naturals multiplier : 2X"));
  EXPECT_EQ(desk->v.lineWins[0][1][multiplierMarkField], 2);
}

TEST_F(DeskScoring, SpinWithoutWinsWritesEachLineAndContinuesAtOnce) {
  // Two lines are played, middle and top. Each gets its own zero in the text, and linesPlayedSum
  // grows by 2.
  setting(slot::linesBetMinusOne) = 1;
  loadIdle(true);
  GameTimer::setPace(1.0);
  score({});
  EXPECT_EQ(desk->ui.lblprizemeter[1]->toolTip(), QStringLiteral("*Middle*: 0 *Top*: 0 "));
  EXPECT_EQ(desk->v.linePrizeSum, 0);
  EXPECT_TRUE(desk->timers.waitimer.isActive());
  EXPECT_FALSE(desk->timers.Prizemeter.isActive());
  EXPECT_EQ(setting(slot::linesPlayedSum), 2);
}

// A statistic passing the limit is held at it; the whole spin is still paid
// and the game ends when the meter arrives, named by that statistic.
TEST_F(DeskScoring, StatisticPassingTheLimitEndsTheGameAfterThePayment) {
  setting(slot::gameLimit) = 100000;
  // Adding 20 would give 100010, which is past the limit, so the slot is held at 100000. The cash
  // still grows by the full 20 + 3.
  setting(63) = 99990;  // substitute prizes paid so far
  game().prizeTable[2][threeOfAKindColumn] = 20;
  game().prizeTable[4][twoOfAKindColumn] = 3;
  setting(slot::linesBetMinusOne) = 1;
  loadIdle(true);
  desk->v.betMultiplier = 1;
  desk->v.lineWinCount = {1, 1, 0};
  desk->v.lineWins[0][1] = {1, threeOfAKindColumn, 2, 0};
  desk->v.lineWins[1][1] = {0, twoOfAKindColumn, 4, 0};
  const int cash = desk->v.cash;
  desk->scoring().ScoreSpinResult();
  EXPECT_EQ(setting(63), 100000);
  EXPECT_EQ(desk->v.limitReached, kTrue);
  EXPECT_EQ(desk->v.cash, cash + 23);  // both lines are paid
  // The end of the game comes through timers, so the event loop has to run before gameOver and the
  // saved cash can be checked.
  ASSERT_TRUE(RunUntil([&] { return setting(slot::gameOver) == 1; }));
  EXPECT_EQ(desk->ui.lblmisc[4]->text(), QStringLiteral("Substitute prize limit!"));
  EXPECT_EQ(setting(slot::savedCash), cash + 23);
}

}  // namespace
}  // namespace tavlero::screen::test
