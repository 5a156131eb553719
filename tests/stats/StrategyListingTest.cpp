#include "stats/StrategyListing.h"

#include "store/DecimalSettings.h"
#include "store/SettingSlots.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace tavlero::stats {
namespace {

class StrategyListingTest : public ::testing::Test {
 protected:
  void design(int spins, std::initializer_list<int> bets) {
    s = SettingsArray{};
    s[slot::moneyBackSpins] = spins;
    s[slot::moneyBackThreshold] = 0;
    int i = 0;
    for (int bet : bets) s[slot::betMultiplierChoices + i++] = bet;
    s[slot::moneyBackReturnWhole] = 97;
    s[slot::moneyBackReturnFraction] = 5;
    listing.LoadBetTotals(s);
  }

  bool list(int first, int last, bool any = false) {
    return listing.List(first, last, any, vog, noPrize, s, QStringLiteral("."));
  }

  // Every run of the total: non-decreasing offered bets, the largest bet last.
  QStringList bruteForceSequences(int total) const {
    QStringList found;
    const int n = listing.spins();
    const BetTotals& bets = listing.betTotals();
    std::vector<int> run(n);
    std::function<void(int, int, int)> walk = [&](int position, int from, int sum) {
      if (position == n - 1) {
        if (sum + bets[5] != total) return;
        QStringList parts;
        for (int i = 0; i < n - 1; ++i) parts << QString::number(run[i]);
        parts << QString::number(bets[5]);
        found << parts.join(QStringLiteral(" ,"));
        return;
      }
      for (int k = from; k <= 5; ++k) {
        if (bets[k] <= 0) continue;
        run[position] = bets[k];
        walk(position + 1, k, sum + bets[k]);
      }
    };
    walk(0, 1, 0);
    return found;
  }

  SettingsArray s{};
  StrategyListing listing;
  float vog = 92.5f;
  float noPrize = 70.0f;
};

TEST_F(StrategyListingTest, BetTotalChoicesRunFromTheSmallestRunToTheLargest) {
  design(10, {1, 2, 5});
  const QStringList choices = listing.BetTotalChoices();
  ASSERT_EQ(choices.size(), 38);
  EXPECT_EQ(choices.front(), "ANY");
  EXPECT_EQ(choices[1], "14");
  EXPECT_EQ(choices.back(), "50");
}

TEST_F(StrategyListingTest, DesignsWithoutStrategiesAreUnavailable) {
  struct Case {
    int spins;
    std::initializer_list<int> bets;
    float vog;
  };
  const Case cases[] = {{4, {5}, 92.5f}, {4, {1, 2}, 100.0f}, {4, {1, 2}, 0.0f}, {1, {1, 2}, 92.5f}};
  for (const Case& c : cases) {
    design(c.spins, c.bets);
    vog = c.vog;
    EXPECT_FALSE(list(listing.firstTotal(), listing.lastTotal(), true)) << c.spins << " spins, value " << c.vog;
    EXPECT_TRUE(listing.possible().isEmpty());
  }
}

TEST_F(StrategyListingTest, OneTotalListsEveryRunOfThatTotalAndItsBest) {
  design(6, {1, 2, 3, 4, 5});
  ASSERT_TRUE(list(20, 20));
  const QStringList expected = bruteForceSequences(20);
  ASSERT_EQ(expected.size(), 12);
  EXPECT_EQ(listing.possible(), expected);
  EXPECT_EQ(listing.possible().front(), "1 ,1 ,3 ,5 ,5 ,5");
  EXPECT_EQ(listing.possible().back(), "3 ,3 ,3 ,3 ,3 ,5");
  ASSERT_EQ(listing.optimal().size(), 1);
  EXPECT_TRUE(expected.contains(listing.optimal().front()));
  ASSERT_TRUE(listing.moneyBackFigure().has_value());
  EXPECT_FALSE(listing.moneyBackFigure()->trimmed().isEmpty());
}

TEST_F(StrategyListingTest, ATotalWithoutARunIsNotPossible) {
  design(10, {1, 2, 5});
  ASSERT_TRUE(list(45, 45));
  EXPECT_TRUE(listing.notPossible());
  EXPECT_TRUE(listing.possible().isEmpty());
  EXPECT_TRUE(listing.optimal().isEmpty());
  EXPECT_EQ(listing.moneyBackFigure(), QString(6, QLatin1Char(' ')));
  ASSERT_TRUE(list(14, 14));
  EXPECT_FALSE(listing.notPossible());
  EXPECT_EQ(listing.possible(), QStringList{"1 ,1 ,1 ,1 ,1 ,1 ,1 ,1 ,1 ,5"});
}

TEST_F(StrategyListingTest, AnyTotalKeepsTheBestRunOverAllTotals) {
  design(4, {1, 2, 5});
  // The best total found independently, through the return calculation's own optimiser.
  MoneyBackStrategy strategy;
  BetTotals bets{};
  strategy.LoadBetTotals(s, bets);
  BetSequenceTable table{};
  float bestRatio = 0;
  int bestTotal = 0;
  QString bestText;
  QStringList all;
  for (int t = listing.firstTotal(); t <= listing.lastTotal(); ++t) {
    float ratio = 0;
    all << bruteForceSequences(t);
    if (!strategy.OptimiseMoneyBack(vog, noPrize, ratio, table, t) || !(ratio > bestRatio)) continue;
    bestRatio = ratio;
    bestTotal = t;
    bestText = StrategyText(table, 0, 4);
  }
  ASSERT_GT(bestTotal, 0);
  ASSERT_TRUE(list(listing.firstTotal(), listing.lastTotal(), true));
  EXPECT_EQ(listing.possible(), all);
  ASSERT_FALSE(listing.optimal().isEmpty());
  EXPECT_EQ(listing.optimal().front(), bestText);
  EXPECT_EQ(listing.bestBetTotal(), bestTotal);
  EXPECT_EQ(listing.moneyBackFigure(), "97.5");  // the stored value with money back

  // The best total alone shows the stored figure; another total a figure of its own.
  ASSERT_TRUE(list(bestTotal, bestTotal));
  EXPECT_EQ(listing.moneyBackFigure(), "97.5");
  EXPECT_EQ(listing.optimal(), QStringList{bestText});
  const int other = bestTotal == listing.firstTotal() ? listing.lastTotal() : listing.firstTotal();
  ASSERT_TRUE(list(other, other));
  float ratio = 0;
  ASSERT_TRUE(strategy.OptimiseMoneyBack(vog, noPrize, ratio, table, other));
  float expected = MoneyBackReturn(vog, ratio);
  SettingsArray scratch{};
  StoreDecimalSetting(expected, slot::scratchDecimalPair, slot::scratchFractionZeros, false, scratch);
  EXPECT_EQ(listing.moneyBackFigure(), FormatDecimalSetting(slot::scratchDecimalPair, scratch, QStringLiteral(".")));
}

// The shipped machine's figures: ten steps, bets 1, 2 and 5, every win
// starting a run again. The best way to bet is the least on the first five
// steps and the most on the last five, not the most throughout.
TEST_F(StrategyListingTest, NamesTheBestWayToBetThroughTheRun) {
  design(10, {1, 2, 5});
  s[slot::moneyBackThreshold] = 1;
  listing.LoadBetTotals(s);
  vog = 88.5835f;
  noPrize = 65.7986f;
  ASSERT_TRUE(list(listing.firstTotal(), listing.lastTotal(), true));
  EXPECT_EQ(listing.optimal(), QStringList{"1 ,1 ,1 ,1 ,1 ,5 ,5 ,5 ,5 ,5"});
  EXPECT_EQ(listing.bestBetTotal(), 30);
  ASSERT_TRUE(list(50, 50));
  EXPECT_EQ(listing.moneyBackFigure(), "93.850");  // five on every step of a run
}

// Above a threshold of 1 small wins put a run out: the listing takes the
// chance of a qualifying win from the count the last calculation stored.
TEST_F(StrategyListingTest, SmallWinsBelowTheThresholdShortenTheRuns) {
  design(3, {1, 2, 3});
  s[slot::moneyBackThreshold] = 3;
  s[slot::thresholdWinCount] = 796262;  // a tenth of the stop combinations
  listing.LoadBetTotals(s);
  MoneyBackStrategy strategy;
  BetTotals bets{};
  strategy.LoadBetTotals(s, bets);
  strategy.SetQualifyingChance(10.0f);
  BetSequenceTable table{};
  float ratio = 0;
  ASSERT_TRUE(strategy.OptimiseMoneyBack(vog, noPrize, ratio, table, 6));
  ASSERT_TRUE(list(6, 6));
  SettingsArray scratch{};
  float expected = MoneyBackReturn(vog, ratio);
  StoreDecimalSetting(expected, slot::scratchDecimalPair, slot::scratchFractionZeros, false, scratch);
  EXPECT_EQ(listing.moneyBackFigure(), FormatDecimalSetting(slot::scratchDecimalPair, scratch, QStringLiteral(".")));
  // Counting every win as qualifying would value the run differently.
  strategy.SetQualifyingChance(-1);
  float everyWin = 0;
  ASSERT_TRUE(strategy.OptimiseMoneyBack(vog, noPrize, everyWin, table, 6));
  EXPECT_GT(std::abs(everyWin - ratio), 1e-3f);
}

TEST_F(StrategyListingTest, TotalsOfEqualValueAreAllOptimalTheLowerFirst) {
  // When every spin wins, money back never pays: every total is worth the same.
  design(3, {1, 2});
  noPrize = 0;
  ASSERT_TRUE(list(listing.firstTotal(), listing.lastTotal(), true));
  EXPECT_EQ(listing.optimal(), (QStringList{"1 ,1 ,2", "1 ,2 ,2", "2 ,2 ,2"}));
  EXPECT_EQ(listing.bestBetTotal(), 4);
}

}  // namespace
}  // namespace tavlero::stats
