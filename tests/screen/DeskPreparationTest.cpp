/*
 * Calls Preparetospin() directly on a loaded game screen and checks what one call charges, counts
 * and announces, for paid, free, cheat, refused and ended games. Settings that a load must see are
 * written before loadIdle(), while the running cash and the free spin number live in desk->v and
 * are set after it. The result is then read from three places: the cash, the counters in
 * gameSettings, and spinStage, which stays 0 when no spin starts. The text that the player would
 * read comes from the label lblmisc_4.
 */
#include "DeskFixture.h"

#include "screen/SpinPreparation.h"

#include <QLabel>

namespace tavlero::screen::test {
namespace {

class DeskPreparation : public DeskFixture {
 protected:
  QString status() { return control<QLabel>("lblmisc_4")->text(); }
};

TEST_F(DeskPreparation, BetEqualToTheCashIsAllowedAndLeavesNothing) {
  loadIdle();
  // One line at a multiplier of 1 costs 1, so this is the boundary: 1 - 1 leaves 0 and the spin
  // still starts.
  desk->v.cash = 1;
  desk->preparation().Preparetospin();
  EXPECT_EQ(desk->v.cash, 0);
  EXPECT_EQ(play().spinStage, 1);
  EXPECT_EQ(status(), game().gameStrings[slot::spinPrompt]);
}

TEST_F(DeskPreparation, BetAboveTheCashIsRefusedWithoutCounting) {
  // The slot holds the lines less one, so 2 means three lines. The bet is then 3 and a cash of 2
  // falls one short.
  game().gameSettings[slot::linesBetMinusOne] = 2;
  loadIdle();
  desk->v.cash = 2;
  const int paid = game().gameSettings[slot::paidSpinsPlayed];
  desk->preparation().Preparetospin();
  EXPECT_EQ(status(), QStringLiteral("Bet smaller please"));
  EXPECT_EQ(control<QLabel>("lblmisc_4")->toolTip(), QStringLiteral("Bet smaller or start a new game"));
  EXPECT_EQ(desk->v.cash, 2);
  EXPECT_EQ(game().gameSettings[slot::paidSpinsPlayed], paid);
  EXPECT_EQ(play().spinStage, 0);
  EXPECT_TRUE(desk->v.keyPreview);  // the controls are given back at once
  // With nothing left the refusal has a text of its own, although the bet is still too large in
  // the same way.
  desk->v.cash = 0;
  desk->preparation().Preparetospin();
  EXPECT_EQ(status(), QStringLiteral("No Money Left!"));
}

// A free spin costs nothing: it runs even when the cash is below the bet.
TEST_F(DeskPreparation, FreeSpinRunsWithoutCash) {
  // In this row index 12 holds the multiplier, shown below as 2X, and index 14 the length of the
  // series, shown as "of 5".
  game().freeSpinsParams[0][12] = 2;
  game().freeSpinsParams[0][14] = 5;
  loadIdle();
  desk->v.cash = 0;
  // The number names the spin about to run: the status says "Spin 1 of 5", while the call already
  // moves the field on to 2.
  desk->v.freeSpinNumber = 1;
  desk->v.featureSet = 0;
  const int freeSpins = game().gameSettings[slot::freeSpinsPlayed];
  desk->preparation().Preparetospin();
  EXPECT_EQ(play().spinStage, 3);
  EXPECT_EQ(desk->v.freeSpinNumber, 2);
  EXPECT_EQ(game().gameSettings[slot::freeSpinsPlayed], freeSpins + 1);
  EXPECT_EQ(desk->v.cash, 0);
  EXPECT_TRUE(status().endsWith(QStringLiteral(" Spin 1 of 5")));
  EXPECT_EQ(control<QLabel>("lblmisc_8")->text(), QStringLiteral("Feature multiplier : 2X"));
}

TEST_F(DeskPreparation, EndedGameTakesNoMoreSpins) {
  loadIdle();
  game().gameSettings[slot::gameOver] = 1;
  const int cash = desk->v.cash;
  desk->preparation().Preparetospin();
  EXPECT_EQ(desk->v.cash, cash);
  EXPECT_EQ(play().spinStage, 0);
  EXPECT_EQ(game().gameSettings[slot::paidSpinsPlayed], 0);
}

TEST_F(DeskPreparation, LimitEndsTheGameBeforeTheBetIsTaken) {
  game().gameSettings[slot::gameLimit] = 1000;
  // The limit counts both kinds of play together: 400 + 600 reaches 1000, though neither counter
  // does so alone.
  game().gameSettings[slot::freeGamesPlayed] = 400;
  game().gameSettings[slot::paidSpinsPlayed] = 600;
  loadIdle();
  const int cash = desk->v.cash;
  desk->preparation().Preparetospin();
  EXPECT_EQ(desk->v.cash, cash);
  EXPECT_EQ(game().gameSettings[slot::paidSpinsPlayed], 600);
  EXPECT_EQ(game().gameSettings[slot::freeGamesPlayed], 400);
  EXPECT_EQ(game().gameSettings[slot::gameOver], 1);
  EXPECT_EQ(game().gameSettings[slot::savedCash], cash);
  EXPECT_EQ(status(), QStringLiteral("Spins limit!"));
  ASSERT_FALSE(messageBoxes.shown.empty());
  EXPECT_TRUE(messageBoxes.shown.back().text.contains(QStringLiteral("The specified Spins limit of 1000 in your")));
}

TEST_F(DeskPreparation, CheatSpinTakesNoBetButCountsTheDirection) {
  game().gameSettings[slot::spinUpChance] = 4;  // every spin turns up
  loadIdle();
  // Set after the load so that this spin draws its direction; spinsUpCount could not be expected
  // to reach 1 otherwise.
  play().skipDirectionDraw = kFalse;
  rulesContext().cheatPicture = 2;
  const int cash = desk->v.cash;
  desk->preparation().Preparetospin();
  EXPECT_EQ(status(), QStringLiteral("Go Cheater!"));
  EXPECT_EQ(desk->v.cash, cash);
  EXPECT_EQ(game().gameSettings[slot::paidSpinsPlayed], 0);
  EXPECT_EQ(game().gameSettings[slot::betTotalPlayed], 0);
  EXPECT_EQ(game().gameSettings[slot::spinsUpCount], 1);
  rulesContext().cheatPicture = 0;
}

TEST_F(DeskPreparation, MoneyBackStepPacksTheBet) {
  game().gameSettings[slot::moneyBackSpins] = 5;
  game().gameSettings[slot::moneyBackStep] = 2;
  // The slot is the base plus the current step, 2 here. The expected 503 is 5 * 100 + 3, where the
  // last two digits match the multiplier setting of 3.
  game().gameSettings[slot::moneyBackStepBetSum + 2] = 5;
  game().gameSettings[slot::betMultiplierChoices] = 3;
  loadIdle();
  desk->preparation().Preparetospin();
  EXPECT_EQ(game().gameSettings[slot::moneyBackStepBetSum + 2], 503);
}

}  // namespace
}  // namespace tavlero::screen::test
