// The exact return from the design to the stored figures.

#include "DesignSketch.h"
#include "LineWinOracle.h"

#include "returns/ExactReturn.h"
#include "returns/SpinOutcomeCount.h"
#include "store/SettingSlots.h"

#include <gtest/gtest.h>

#include <limits>

using namespace tavlero;
using namespace tavlero::testing;

namespace {

// Four left-to-right pictures with 2, 4, 7 and 11 stops on every reel.
GameDefinition WorkedDesign() {
  // The stops add up to 24 on each reel (2 + 4 + 7 + 11), which the calculation demands. Money
  // back stays off until a test sets moneyBackSpins.
  GameDefinition game;
  game.pictureCount = 4;
  const int stops[] = {0, 2, 4, 7, 11};
  // Entry 0 is empty because pictures count from 1. Each row runs from five of a kind down to one,
  // the order of the prize columns, so picture 1 alone pays for a single.
  const std::array<int, 5> prizes[] = {{}, {1000, 100, 20, 5, 1}, {100, 30, 10, 2, 0}, {30, 10, 5, 1, 0}, {10, 5, 2, 0, 0}};
  for (int p = 1; p <= 4; ++p) {
    game.prizeTable[p][paysLeftToRightColumn] = 1;
    for (int k = 0; k < 5; ++k) game.prizeTable[p][fiveOfAKindColumn + k] = prizes[p][k];
    for (int r = 1; r <= 5; ++r) game.reelPictureCounts[r][p] = stops[p];
  }
  game.gameSettings[slot::allWinsPay] = 1;
  game.gameSettings[slot::moneyBackThreshold] = 3;
  game.gameSettings[slot::betMultiplierChoices] = 1;
  game.gameSettings[slot::betMultiplierChoices + 1] = 2;
  game.gameSettings[slot::betMultiplierChoices + 2] = 3;
  return game;
}

// Passes the design's own counts and picture count, so a test that edits reelPictureCounts changes
// what is calculated.
ExactReturnResult Calculate(const GameDefinition& game) {
  return CalculateExactReturn(game, game.reelPictureCounts, game.pictureCount);
}

// Relies on the fraction standing in the slot right after the whole part; the slot for the zeros
// is given separately.
std::array<int, 3> Figure(const SettingsArray& s, int whole, int zeros) { return {s[whole], s[whole + 1], s[zeros]}; }

}  // namespace

TEST(CalculateExactReturn, WorkedDesignFigures) {
  GameDefinition game = WorkedDesign();
  const ExactReturnResult result = Calculate(game);
  ASSERT_TRUE(result.completed);
  EXPECT_FALSE(result.negativeCount);
  // Over the 24^5 = 7962624 stop combinations this is a return of 93.30898 percent, stored below
  // as 93 and 309.
  EXPECT_EQ(result.lineWinSum, 7429843);
  // By hand, the lines that pay at least 1 are those starting with one of picture 1, two of
  // picture 2 or 3, or three of picture 4: 2 x 24^4 + (4^2 + 7^2) x 24^3 + 11^3 x 24^2 = 663552 +
  // 898560 + 766656 = 2328768. No line is in two groups, since its first reel shows one picture.
  EXPECT_EQ(result.winCount[1], 2328768);
  EXPECT_EQ(result.winCount[2], 1240704);
  EXPECT_EQ(result.winCount[3], 641112);
  ASSERT_TRUE(StoreExactReturn(result, game.gameSettings));
  const SettingsArray& s = game.gameSettings;
  EXPECT_EQ(Figure(s, slot::returnWhole, slot::returnFractionZeros), (std::array<int, 3>{93, 309, 0}));
  // 1 - 2328768 / 7962624 is 70.75376 percent, rounded to three places.
  EXPECT_EQ(Figure(s, slot::noPrizeChanceWhole, slot::noPrizeChanceFractionZeros), (std::array<int, 3>{70, 754, 0}));
  // Money back off: ratio 0, stored in the below-one form.
  EXPECT_EQ(Figure(s, slot::moneyBackReturnWhole, slot::moneyBackReturnFractionZeros), (std::array<int, 3>{0, 9999, 0}));
}

TEST(CalculateExactReturn, JackpotAddsFivePointsAndItsChanceToTheNoPrizeChance) {
  GameDefinition game = WorkedDesign();
  game.gameSettings[slot::jackpotEnabled] = 1;
  game.gameSettings[slot::jackpotPot] = 100;
  ASSERT_TRUE(StoreExactReturn(Calculate(game), game.gameSettings));
  EXPECT_EQ(game.gameSettings[slot::returnWhole], 98);
  EXPECT_EQ(game.gameSettings[slot::returnFraction], 309);
  // The no-prize chance falls from 70.754, as some spins without another prize now win the pot.
  // The figure agrees with a jackpot chance of 0.05 / 100: 70.75376 x (1 - 0.0005) = 70.71838.
  EXPECT_EQ(game.gameSettings[slot::noPrizeChanceWhole], 70);
  EXPECT_EQ(game.gameSettings[slot::noPrizeChanceFraction], 718);
}

// The jackpot is on but its pot is left at 0. The five points are still added, 93.30898 + 5, while
// the chance without a prize stays equal to the one before the jackpot.
TEST(CalculateExactReturn, AnEmptyJackpotPotAddsNoChanceAndNoDivisionByZero) {
  GameDefinition game = WorkedDesign();
  game.gameSettings[slot::jackpotEnabled] = 1;
  const ExactReturnResult result = Calculate(game);
  ASSERT_TRUE(result.completed);
  EXPECT_FLOAT_EQ(result.noPrizeChance, result.noWinPercent);
  EXPECT_NEAR(result.returnPercent, 98.30898f, 1e-4);
}

// Checks the best ratio against brute force: three spins with three possible bets each give 27
// ways to bet. With threshold 1 the spins that reach the threshold are those with any win, so
// winCount[1] supplies both chances.
TEST(CalculateExactReturn, MoneyBackIsTheReturnOfTheBestWayToBet) {
  GameDefinition game = WorkedDesign();
  game.gameSettings[slot::moneyBackSpins] = 3;
  game.gameSettings[slot::moneyBackThreshold] = 1;
  const ExactReturnResult result = Calculate(game);
  // Every way to bet the three steps with bets 1, 2 and 3.
  const MoneyBackChances chances{1.0 - 2328768.0 / 7962624.0, 2328768.0 / 7962624.0};
  double best = 0;
  for (int a = 1; a <= 3; ++a)
    for (int b = 1; b <= 3; ++b)
      for (int c = 1; c <= 3; ++c)
        best = std::max(best, MoneyBackRunReturn(result.returnPercent, chances, 1, {0, a, b, c}, 3, 1));
  // bestRatio is a factor on the plain return, not a percentage of its own.
  EXPECT_NEAR(result.returnPercent * result.bestRatio, best, 1e-3);
  // Guards against a trivial match: a ratio of 1 would mean that money back had added nothing.
  EXPECT_GT(best, result.returnPercent);
  ASSERT_TRUE(StoreExactReturn(result, game.gameSettings));
  EXPECT_EQ(game.gameSettings[slot::moneyBackReturnWhole], static_cast<int>(best));
  EXPECT_EQ(game.gameSettings[slot::thresholdWinCount], 2328768);
}

TEST(CalculateExactReturn, MoneyBackWithoutAWinAtTheThresholdKeepsThePlainReturn) {
  GameDefinition game = WorkedDesign();
  game.gameSettings[slot::moneyBackSpins] = 3;
  game.gameSettings[slot::moneyBackThreshold] = 10;
  // Capping the prizes at 9 puts the threshold of 10 out of reach while the design still pays, so
  // the plain return is not zero.
  for (int p = 1; p <= 4; ++p)
    for (int c = fiveOfAKindColumn; c <= oneOfAKindColumn; ++c) game.prizeTable[p][c] = std::min(game.prizeTable[p][c], 9);
  game.gameSettings[slot::thresholdWinCount] = 12345;  // another design's count must not be used
  const ExactReturnResult result = Calculate(game);
  // Makes sure the design really has no win at the threshold before the stored figures are judged.
  ASSERT_EQ(result.winCount[10], 0);
  ASSERT_TRUE(StoreExactReturn(result, game.gameSettings));
  EXPECT_EQ(game.gameSettings[slot::moneyBackReturnWhole], game.gameSettings[slot::returnWhole]);
  EXPECT_EQ(game.gameSettings[slot::moneyBackReturnFraction], game.gameSettings[slot::returnFraction]);
  EXPECT_EQ(game.gameSettings[slot::thresholdWinCount], 0);
}

// The settings start with the 93.309 of a paying design, so a store that skipped a zero return
// would leave those figures standing. Zero is written in the below-one form, 0 and 9999.
TEST(CalculateExactReturn, ADesignThatPaysNothingStoresNoStaleReturn) {
  GameDefinition game = WorkedDesign();
  for (int p = 1; p <= 4; ++p)
    for (int c = fiveOfAKindColumn; c <= oneOfAKindColumn; ++c) game.prizeTable[p][c] = 0;
  game.gameSettings[slot::returnWhole] = 93;
  game.gameSettings[slot::returnFraction] = 309;
  ASSERT_TRUE(StoreExactReturn(Calculate(game), game.gameSettings));
  EXPECT_EQ(game.gameSettings[slot::returnWhole], 0);
  EXPECT_EQ(game.gameSettings[slot::returnFraction], 9999);
  // With the jackpot the return is its five points.
  game.gameSettings[slot::jackpotEnabled] = 1;
  // A pot is set here so that the jackpot has a size; the return is then 0 + 5, stored as a plain
  // 5 and 0.
  game.gameSettings[slot::jackpotPot] = 50;
  ASSERT_TRUE(StoreExactReturn(Calculate(game), game.gameSettings));
  EXPECT_EQ(game.gameSettings[slot::returnWhole], 5);
  EXPECT_EQ(game.gameSettings[slot::returnFraction], 0);
}

// With 24 stops of one picture on each reel, all 24^5 lines are five of a kind and pay 1, a return
// of exactly 100 percent. No spin loses, so the choice of bets cannot improve the ratio, even with
// the multipliers 2 and 5 on offer.
TEST(CalculateExactReturn, MoneyBackAddsNothingWhenEverySpinWins) {
  // One picture on every stop, paying 1 for five of a kind: every line pays 1.
  GameDefinition game;
  game.pictureCount = 1;
  game.prizeTable[1][paysLeftToRightColumn] = 1;
  game.prizeTable[1][fiveOfAKindColumn] = 1;
  for (int r = 1; r <= 5; ++r) game.reelPictureCounts[r][1] = 24;
  game.gameSettings[slot::moneyBackSpins] = 4;
  game.gameSettings[slot::moneyBackThreshold] = 1;
  game.gameSettings[slot::betMultiplierChoices] = 2;
  game.gameSettings[slot::betMultiplierChoices + 1] = 5;
  const ExactReturnResult result = Calculate(game);
  EXPECT_FLOAT_EQ(result.returnPercent, 100.0f);
  EXPECT_FLOAT_EQ(result.noPrizeChance, 0.0f);
  EXPECT_FLOAT_EQ(result.bestRatio, 1.0f);
}

TEST(CalculateExactReturn, DamagedCountsStopTheCalculationAndStoreNothing) {
  GameDefinition game = WorkedDesign();
  // Picture 2 goes from 4 stops to 5, so the reel adds up to 2 + 5 + 7 + 11 = 25.
  game.reelPictureCounts[3][2] = 5;  // reel 3 holds 25 stops
  SettingsArray settings = game.gameSettings;
  // A marker value: it must survive the refused store below, which shows that a failed result
  // leaves the settings untouched.
  settings[slot::returnWhole] = 77;
  const ExactReturnResult result = Calculate(game);
  EXPECT_FALSE(result.completed);
  EXPECT_EQ(result.failure, QStringLiteral("Reel 3 holds 25 stops instead of 24."));
  EXPECT_FALSE(StoreExactReturn(result, settings));
  EXPECT_EQ(settings[slot::returnWhole], 77);
  // The reel's total is wrong here as well (19), yet the message names the picture, so the
  // negative count is reported ahead of the sum.
  game.reelPictureCounts[3][2] = -1;
  EXPECT_EQ(Calculate(game).failure, QStringLiteral("Reel 3 shows picture 2 on -1 stops."));
  EXPECT_FALSE(CalculateExactReturn(game, game.reelPictureCounts, 15).completed);
}

// Prizes are accepted up to an eighth of the int range. Beyond it the calculation must end with
// completed false and a failure text, not with an exception reaching the caller.
TEST(CalculateExactReturn, PrizesNearTheIntLimitStopTheCalculationAsAnOverflow) {
  GameDefinition game = WorkedDesign();
  const int largest = std::numeric_limits<int>::max() / 8;
  for (int p = 1; p <= 4; ++p) game.prizeTable[p][oneOfAKindColumn] = largest;
  ASSERT_TRUE(Calculate(game).completed) << "an eighth of the int range still counts";
  // One step past the limit on either side and both ends of int. Only picture 2 is changed, so one
  // bad prize is enough to stop the calculation.
  for (int bad : {largest + 1, std::numeric_limits<int>::max(), -largest - 1, std::numeric_limits<int>::min()}) {
    game.prizeTable[2][oneOfAKindColumn] = bad;
    const ExactReturnResult result = Calculate(game);
    EXPECT_FALSE(result.completed) << bad;
    EXPECT_EQ(result.failure, QStringLiteral("Overflow in the return calculation")) << bad;
  }
}

TEST(CalculateExactReturn, AScatterOnNineStopsOfEveryReelCountsNothingNegative) {
  // Nine scatter stops a reel: windows show two or three of them. The old
  // estimate took each as seen from three stops, more than a reel has, and
  // its no-prize chance came out negative.
  const TestDesign d = DesignSketch(1).Pays(1, "SC AP", {50, 20, 5, 2, 0}).Stops(1, 9).Build();
  GameDefinition game = d.Definition();
  const ExactReturnResult result = CalculateExactReturn(game, d.counts, d.pictureCount);
  ASSERT_TRUE(result.completed);
  EXPECT_FALSE(result.negativeCount);
  // The independent count needs real strips, not just counts, because what a window shows depends
  // on which stops stand side by side.
  const SpinOutcomeTally oracle =
      EnumerateSpinOutcomes(d.prizes, StripsOfCounts(game.reelStrips, d.counts, d.pictureCount, d.prizes), d.pictureCount);
  EXPECT_EQ(result.scatterWinSum, oracle.scatterSum);
  // winCount[1] covers spins with at least one prize of 1 or more, so the remainder are the spins
  // that pay nothing.
  EXPECT_EQ(kStopCombinations - result.winCount[1], oracle.noPrize);
  EXPECT_GT(result.noWinPercent, 0.0f);
  EXPECT_TRUE(StoreExactReturn(result, game.gameSettings));
}

// The order a, b, a, b matters: anything left behind by one design would show up in the other's
// next run. Each design comes from a fixed seed, so both runs of it start from the same input.
TEST(CalculateExactReturn, NoStateCarriesFromOneCalculationToTheNext) {
  DesignOptions options;
  const TestDesign a = RandomDesign(11, options), b = RandomDesign(12, options);
  const ExactReturnResult a1 = CalculateExactReturn(a.Definition(), a.counts, a.pictureCount);
  const ExactReturnResult b1 = CalculateExactReturn(b.Definition(), b.counts, b.pictureCount);
  const ExactReturnResult a2 = CalculateExactReturn(a.Definition(), a.counts, a.pictureCount);
  const ExactReturnResult b2 = CalculateExactReturn(b.Definition(), b.counts, b.pictureCount);
  EXPECT_EQ(a1.lineWinSum, a2.lineWinSum);
  EXPECT_EQ(a1.winCount, a2.winCount);
  EXPECT_EQ(b1.lineWinSum, b2.lineWinSum);
  EXPECT_EQ(b1.winCount, b2.winCount);
}
