#include "returns/MoneyBackStrategy.h"
#include "store/SettingSlots.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

using namespace tavlero;

namespace {

SettingsArray MoneyBackSettings(int spins, std::vector<int> bets) {
  SettingsArray settings{};
  settings[slot::moneyBackSpins] = spins;
  for (size_t i = 0; i < bets.size(); ++i) settings[slot::betMultiplierChoices + static_cast<int>(i)] = bets[i];
  return settings;
}

std::vector<int> Column(const BetSequenceTable& table, int column, int spins) {
  std::vector<int> bets;
  for (int i = 1; i <= spins; ++i) bets.push_back(table[i][column]);
  return bets;
}

// Every sequence of offered bets with the largest last, the others
// non-decreasing, spending exactly `budget`, in ascending lexicographic order.
std::vector<std::vector<int>> SequencesByBruteForce(const std::vector<int>& bets, int spins, int budget) {
  std::vector<std::vector<int>> found;
  std::vector<int> current;
  std::function<void(size_t, int)> extend = [&](size_t from, int sum) {
    if (static_cast<int>(current.size()) == spins - 1) {
      if (sum + bets.back() == budget) {
        found.push_back(current);
        found.back().push_back(bets.back());
      }
      return;
    }
    for (size_t k = from; k < bets.size(); ++k) {
      current.push_back(bets[k]);
      extend(k, sum + bets[k]);
      current.pop_back();
    }
  };
  extend(0, 0);
  return found;
}

}  // namespace

TEST(LoadBetTotals, RightAlignsTheOfferedBets) {
  MoneyBackStrategy strategy;
  BetTotals totals{};
  strategy.LoadBetTotals(MoneyBackSettings(6, {1, 2, 5, 0, 0}), totals);
  EXPECT_EQ(totals, (BetTotals{0, 0, 0, 1, 2, 5}));
  strategy.LoadBetTotals(MoneyBackSettings(6, {1, 2, 3, 4, 5}), totals);
  EXPECT_EQ(totals, (BetTotals{0, 1, 2, 3, 4, 5}));
  strategy.LoadBetTotals(MoneyBackSettings(6, {3, 0, 0, 0, 0}), totals);
  EXPECT_EQ(totals, (BetTotals{0, 0, 0, 0, 0, 3}));
  EXPECT_EQ(strategy.betTotals(), totals);
}

TEST(OptimiseMoneyBack, SixSpinsOfBetsOneToFiveWithBudgetTwenty) {
  MoneyBackStrategy strategy;
  BetTotals totals{};
  strategy.LoadBetTotals(MoneyBackSettings(6, {1, 2, 3, 4, 5}), totals);
  BetSequenceTable table{};
  float ratio = -1;
  ASSERT_TRUE(strategy.OptimiseMoneyBack(90.0f, 70.0f, ratio, table, 20));
  EXPECT_EQ(strategy.sequenceCount(), 12);
  EXPECT_EQ(Column(table, 1, 6), (std::vector<int>{1, 1, 3, 5, 5, 5}));
  EXPECT_EQ(Column(table, 12, 6), (std::vector<int>{3, 3, 3, 3, 3, 5}));
  EXPECT_GT(ratio, 1.0f);
}

TEST(OptimiseMoneyBack, TenSpinsOfBetsOneTwoFive) {
  MoneyBackStrategy strategy;
  BetTotals totals{};
  strategy.LoadBetTotals(MoneyBackSettings(10, {1, 2, 5}), totals);
  BetSequenceTable table{};
  float ratio = 7.5f;
  EXPECT_FALSE(strategy.OptimiseMoneyBack(90.0f, 70.0f, ratio, table, 45));
  EXPECT_EQ(ratio, 7.5f);  // untouched by a budget without sequence
  ASSERT_TRUE(strategy.OptimiseMoneyBack(90.0f, 70.0f, ratio, table, 14));
  EXPECT_EQ(strategy.sequenceCount(), 1);
  EXPECT_EQ(Column(table, 0, 10), (std::vector<int>{1, 1, 1, 1, 1, 1, 1, 1, 1, 5}));
}

struct EnumerationCase {
  std::vector<int> bets;
  int spins;
};

class EnumerationMatchesBruteForce : public ::testing::TestWithParam<EnumerationCase> {};

TEST_P(EnumerationMatchesBruteForce, EverySequenceOnceInLexicographicOrder) {
  const EnumerationCase c = GetParam();
  MoneyBackStrategy strategy;
  BetTotals totals{};
  strategy.LoadBetTotals(MoneyBackSettings(c.spins, c.bets), totals);
  const int largest = c.bets.back();
  for (int budget = c.spins - 1 + largest; budget <= c.spins * largest; ++budget) {
    const auto expected = SequencesByBruteForce(c.bets, c.spins, budget);
    BetSequenceTable table{};
    float ratio = 0;
    const bool found = strategy.OptimiseMoneyBack(80.0f, 60.0f, ratio, table, budget);
    ASSERT_EQ(found, !expected.empty()) << "budget " << budget;
    ASSERT_EQ(strategy.sequenceCount(), static_cast<int>(expected.size())) << "budget " << budget;
    for (size_t k = 0; k < expected.size(); ++k)
      ASSERT_EQ(Column(table, static_cast<int>(k) + 1, c.spins), expected[k]) << "budget " << budget;
  }
}

INSTANTIATE_TEST_SUITE_P(BetSets, EnumerationMatchesBruteForce,
                         ::testing::Values(EnumerationCase{{1, 2, 3, 4, 5}, 2}, EnumerationCase{{1, 2, 3, 4, 5}, 5},
                                           EnumerationCase{{1, 2, 5}, 7}, EnumerationCase{{2, 3, 7, 10}, 4},
                                           EnumerationCase{{1, 10}, 15}, EnumerationCase{{4}, 3},
                                           EnumerationCase{{1, 2, 3, 4, 5}, 15}));

// A worked design: three spins of bets 1, 2, 3 on a
// return of 93.30898 % with a no-prize chance of 70.75376 %.
TEST(BestMoneyBackRatio, PicksTheBudgetWithTheBestRatio) {
  MoneyBackStrategy strategy;
  BetTotals totals{};
  strategy.LoadBetTotals(MoneyBackSettings(3, {1, 2, 3}), totals);
  BetSequenceTable table{};
  const std::vector<float> expected = {1.88412f, 1.79795f, 1.74602f, 1.66569f, 1.61426f};
  for (int budget = 5; budget <= 9; ++budget) {
    float ratio = 0;
    ASSERT_TRUE(strategy.OptimiseMoneyBack(93.30898f, 70.75376f, ratio, table, budget));
    EXPECT_NEAR(ratio, expected[budget - 5], 2e-5) << "budget " << budget;
  }
  EXPECT_NEAR(BestMoneyBackRatio(93.30898f, 70.75376f, strategy, table), 1.88412f, 2e-5);

  const double exponent = MoneyBackExponent(7962624.0, 2328768);
  EXPECT_NEAR(exponent, 3.419243, 1e-6);
  EXPECT_NEAR(MoneyBackReturn(93.30898f, 70.75376f, 1.88412f, true, exponent), 143.859f, 1e-3);
}

TEST(BestMoneyBackRatio, FullReturnValuesTheLargestBetOnEverySpin) {
  MoneyBackStrategy strategy;
  BetTotals totals{};
  strategy.LoadBetTotals(MoneyBackSettings(4, {1, 2, 3}), totals);
  BetSequenceTable table{};
  const float ratio = BestMoneyBackRatio(100.0f, 60.0f, strategy, table);
  EXPECT_GT(ratio, 1.0f);
  EXPECT_EQ(Column(table, 0, 4), (std::vector<int>{3, 3, 3, 3}));
  EXPECT_EQ(strategy.sequenceCount(), 0);  // no enumeration on this road
}

TEST(BestMoneyBackRatio, NoRatioWithoutMoneyBackOrWithoutAnyWin) {
  MoneyBackStrategy strategy;
  BetTotals totals{};
  BetSequenceTable table{};
  strategy.LoadBetTotals(MoneyBackSettings(0, {1, 2, 3}), totals);
  EXPECT_EQ(BestMoneyBackRatio(90.0f, 60.0f, strategy, table), 0.0f);
  // Nothing ever wins: the first-win chances would divide by zero.
  strategy.LoadBetTotals(MoneyBackSettings(5, {1, 2, 3}), totals);
  EXPECT_EQ(BestMoneyBackRatio(5.0f, 100.0f, strategy, table), 0.0f);
  float ratio = 3.0f;
  EXPECT_FALSE(strategy.OptimiseMoneyBack(5.0f, 100.0f, ratio, table, 9));
  EXPECT_EQ(ratio, 3.0f);
  // A return of 0 leaves nothing to improve: no ratio rather than a NaN.
  EXPECT_FALSE(strategy.OptimiseMoneyBack(0.0f, 80.0f, ratio, table, 9));
  EXPECT_EQ(ratio, 3.0f);
}

TEST(LoadBetTotals, RepeatedOrUnorderedChoicesAreOfferedOnceInOrder) {
  // A hand-edited database may offer the same bet twice (the loader only
  // checks 0..10); repeated bets would make the enumeration explode.
  MoneyBackStrategy strategy;
  BetTotals totals{};
  strategy.LoadBetTotals(MoneyBackSettings(15, {1, 1, 1, 1, 1}), totals);
  EXPECT_EQ(totals, (BetTotals{0, 0, 0, 0, 0, 1}));
  BetSequenceTable table{};
  float ratio = 0;
  EXPECT_TRUE(strategy.OptimiseMoneyBack(90.0f, 60.0f, ratio, table, 15));
  EXPECT_EQ(strategy.sequenceCount(), 1);
  strategy.LoadBetTotals(MoneyBackSettings(4, {5, 2, 0, 2, 3}), totals);
  EXPECT_EQ(totals, (BetTotals{0, 0, 0, 2, 3, 5}));
}

TEST(MoneyBackReturn, FormulaAndItsGuards) {
  // Feature off, or threshold 0: the return times the ratio.
  EXPECT_FLOAT_EQ(MoneyBackReturn(90.0f, 70.0f, 0.0f, false, 2.0), 0.0f);
  EXPECT_FLOAT_EQ(MoneyBackReturn(90.0f, 70.0f, 1.5f, false, 2.0), 135.0f);
  // No win reaches the threshold: money back never pays, the return stays.
  EXPECT_FLOAT_EQ(MoneyBackReturn(90.0f, 70.0f, 1.5f, true, MoneyBackExponent(7962624.0, 0)), 90.0f);
  // A negative no-prize chance is taken as 0, never a NaN.
  EXPECT_FLOAT_EQ(MoneyBackReturn(90.0f, -3.0f, 1.5f, true, 2.5), 90.0f);
  // 90 x (1 + 2 x 0.5^2 x 0.5) = 112.5
  EXPECT_FLOAT_EQ(MoneyBackReturn(90.0f, 50.0f, 1.5f, true, 2.0), 112.5f);
  // A sampled count kept negative while a recalculation is due still gives a positive exponent.
  EXPECT_DOUBLE_EQ(MoneyBackExponent(-1000.0, 250), 4.0);
}
