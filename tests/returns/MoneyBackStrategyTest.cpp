/*
 * Checks the money-back optimiser against two independent models: a brute-force list of bet
 * sequences and the state-by-state chain in ChainReturn. A strategy must go through LoadBetTotals
 * first, because the later calls take a budget or the strategy itself but no spin count, bets or
 * threshold. OptimiseMoneyBack then fills the table and the ratio for one budget, while
 * BestMoneyBackRatio covers all budgets. The ratio is relative to the plain return, so comparisons
 * with the chain multiply it by that return. Chances are percentages for the strategy and
 * fractions for the chain and MoneyBackRunReturn.
 */
#include "MoneyBackChain.h"

#include "returns/MoneyBackStrategy.h"
#include "store/SettingSlots.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <tuple>
#include <vector>

using namespace tavlero;
using tavlero::testing::ChainReturn;

namespace {

// The array starts zeroed, so bet slots beyond the given bets stay 0, which counts as no bet
// offered. The threshold also stays 0 unless a test sets it afterwards.
SettingsArray MoneyBackSettings(int spins, std::vector<int> bets) {
  SettingsArray settings{};
  settings[slot::moneyBackSpins] = spins;
  for (size_t i = 0; i < bets.size(); ++i) settings[slot::betMultiplierChoices + static_cast<int>(i)] = bets[i];
  return settings;
}

// Rows of the table are the spins, counted from 1, and each column is one sequence. Columns 1 to
// sequenceCount() hold the sequences in order.
std::vector<int> Column(const BetSequenceTable& table, int column, int spins) {
  std::vector<int> bets;
  for (int i = 1; i <= spins; ++i) bets.push_back(table[i][column]);
  return bets;
}

// Every sequence of offered bets with the largest last, the others
// non-decreasing, spending exactly `budget`, in ascending lexicographic order.
std::vector<std::vector<int>> SequencesByBruteForce(const std::vector<int>& bets, int spins, int budget) {
  // Needs the bets ascending: bets.back() must be the largest, and the order of the result follows
  // the order of the bets.
  std::vector<std::vector<int>> found;
  std::vector<int> current;
  std::function<void(size_t, int)> extend = [&](size_t from, int sum) {
    // Only the first spins - 1 bets are chosen freely; the last is fixed to the largest, so the
    // budget can be tested once the others are placed.
    if (static_cast<int>(current.size()) == spins - 1) {
      if (sum + bets.back() == budget) {
        found.push_back(current);
        found.back().push_back(bets.back());
      }
      return;
    }
    for (size_t k = from; k < bets.size(); ++k) {
      current.push_back(bets[k]);
      // Passing k rather than k + 1 lets a bet repeat, while starting at k keeps the sequence from
      // ever going down.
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
  // Index 0 stays 0 even when all five bets are offered, so the largest bet is at index 5 whatever
  // the number of bets.
  EXPECT_EQ(totals, (BetTotals{0, 0, 0, 1, 2, 5}));
  strategy.LoadBetTotals(MoneyBackSettings(6, {1, 2, 3, 4, 5}), totals);
  EXPECT_EQ(totals, (BetTotals{0, 1, 2, 3, 4, 5}));
  strategy.LoadBetTotals(MoneyBackSettings(6, {3, 0, 0, 0, 0}), totals);
  EXPECT_EQ(totals, (BetTotals{0, 0, 0, 0, 0, 3}));
  EXPECT_EQ(strategy.betTotals(), totals);
}

// The last bet is 5, so the first five must add up to 15. The smallest start that can still reach
// it is 1, 1, 3, 5, 5, and the last in order is five threes, which gives twelve sequences in all.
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
  // With 5 on the last spin, nine bets would have to make 40. Nine fives make 45, and swapping one
  // for a 2 or a 1 gives 42 or 41, swapping two at most 39, so 40 can't be reached.
  EXPECT_FALSE(strategy.OptimiseMoneyBack(90.0f, 70.0f, ratio, table, 45));
  EXPECT_EQ(ratio, 7.5f);  // untouched by a budget without sequence
  // The lowest possible budget: nine bets of 1 and the final 5.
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
  // The range runs from a bet of 1 on all but the last spin to the largest bet throughout. Where 1
  // is not offered it starts too low on purpose of no sequence: bets 2, 3, 7, 10 over four spins
  // start at 13, but the cheapest sequence costs 16.
  for (int budget = c.spins - 1 + largest; budget <= c.spins * largest; ++budget) {
    const auto expected = SequencesByBruteForce(c.bets, c.spins, budget);
    BetSequenceTable table{};
    float ratio = 0;
    const bool found = strategy.OptimiseMoneyBack(80.0f, 60.0f, ratio, table, budget);
    ASSERT_EQ(found, !expected.empty()) << "budget " << budget;
    // Also holds for a budget without a sequence, where the count must be back at 0 and not left
    // from the previous budget, since one strategy serves the whole loop.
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

namespace {

// MoneyBackRunReturn takes the steps counted from 1, so element 0 is left at 0 and the bets move
// up by one.
std::array<int, kMaxMoneyBackSpins + 1> Bets(const std::vector<int>& bets) {
  std::array<int, kMaxMoneyBackSpins + 1> a{};
  for (size_t i = 0; i < bets.size(); ++i) a[i + 1] = bets[i];
  return a;
}

// Chances are fractions per spin. What noWin and qualifying leave over is the chance of a win
// below the threshold: 0.7 and 0.1 leave 0.2.
struct ChainCase {
  double noWin, qualifying;
  int threshold;
  std::vector<int> bets;
};

}  // namespace

TEST(MoneyBackRunReturn, EqualsTheChainWalkedStateByState) {
  const ChainCase cases[] = {
      {0.55, 0.45, 1, {1, 1, 1, 1, 1, 5, 5, 5, 5, 5}},
      {0.55, 0.45, 1, {5, 5, 5, 5, 5, 5, 5, 5, 5, 5}},
      {0.7, 0.1, 3, {1, 2, 5}},           // small wins put the run out
      {0.7, 0.0, 10, {2, 2, 7}},          // nothing reaches the threshold: no run ever starts
      {0.6, 0.4, 0, {1, 1, 3, 5}},        // threshold 0: losing spins start runs
      {0.9, 0.05, 2, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 10}},
  };
  for (const ChainCase& c : cases) {
    const int n = static_cast<int>(c.bets.size());
    // The final 1 is the bet while no run is lit, the same idle bet the chain is given below.
    const double exact = MoneyBackRunReturn(91.0, {c.noWin, c.qualifying}, c.threshold, Bets(c.bets), n, 1);
    EXPECT_NEAR(exact, ChainReturn(91.0, c.noWin, c.qualifying, c.threshold, c.bets, 1), 1e-6)
        << "threshold " << c.threshold << ", " << n << " steps";
  }
}

// Every way to bet the steps (any order, any of the offered bets): none
// returns more than the best sequence the strategy finds over all budgets.
TEST(BestMoneyBackRatio, NoWayToBetReturnsMoreThanTheBestSequence) {
  const std::vector<int> offered = {1, 2, 5};
  for (const auto& [noWin, qualifying, threshold] :
       std::vector<std::tuple<double, double, int>>{{0.55, 0.45, 1}, {0.7, 0.2, 2}, {0.35, 0.65, 0}}) {
    const int n = 5;
    SettingsArray settings = MoneyBackSettings(n, offered);
    settings[slot::moneyBackThreshold] = threshold;
    MoneyBackStrategy strategy;
    BetTotals totals{};
    strategy.LoadBetTotals(settings, totals);
    // At a threshold of 0 or 1 every win qualifies, so the chance follows from noWin. Above that
    // it has to be supplied, as a percentage.
    if (threshold > 1) strategy.SetQualifyingChance(static_cast<float>(qualifying * 100));
    BetSequenceTable table{};
    const float ratio = BestMoneyBackRatio(90.0f, static_cast<float>(noWin * 100), strategy, table);
    double best = 0;
    std::vector<int> bets(n, 0);
    // Tries all 3^5 = 243 ways to bet, including those that go down or don't end on the largest
    // bet. That tests whether restricting the search to non-decreasing sequences loses anything.
    std::function<void(int)> all = [&](int k) {
      if (k == n) {
        best = std::max(best, ChainReturn(90.0, noWin, threshold <= 1 ? 1 - noWin : qualifying, threshold, bets, 1));
        return;
      }
      for (int b : offered) {
        bets[static_cast<size_t>(k)] = b;
        all(k + 1);
      }
    };
    all(0);
    // The strategy works in float, so the tolerance is wider than in the comparison of
    // MoneyBackRunReturn with the chain.
    EXPECT_NEAR(90.0 * ratio, best, 1e-3) << "threshold " << threshold;
  }
}

// The machine of the statistics page's example: ten steps, bets 1, 2 and 5,
// every win starting a run again. Betting low while a win is likely to end
// the run and high on the late steps beats the largest bet on every step.
TEST(OptimiseMoneyBack, LateLargeBetsBeatTheLargestBetThroughout) {
  MoneyBackStrategy strategy;
  BetTotals totals{};
  SettingsArray settings = MoneyBackSettings(10, {1, 2, 5});
  settings[slot::moneyBackThreshold] = 1;
  strategy.LoadBetTotals(settings, totals);
  BetSequenceTable table{};
  const float ratio = BestMoneyBackRatio(80.0f, 50.0f, strategy, table);
  const double allFives = MoneyBackRunReturn(80.0, {0.5, 0.5}, 1, Bets(std::vector<int>(10, 5)), 10, 1);
  // The gain must be at least half a percentage point of return, well beyond rounding.
  EXPECT_GT(80.0 * ratio, allFives + 0.5);
  float atFifty = 0;
  ASSERT_TRUE(strategy.OptimiseMoneyBack(80.0f, 50.0f, atFifty, table, 50));
  EXPECT_NEAR(80.0 * atFifty, allFives, 1e-3);  // the budget of fifty has that sequence only
}

TEST(BestMoneyBackRatio, NoRatioWithoutMoneyBackOrWithoutAnyWin) {
  MoneyBackStrategy strategy;
  BetTotals totals{};
  BetSequenceTable table{};
  strategy.LoadBetTotals(MoneyBackSettings(0, {1, 2, 3}), totals);
  // With no spins there is no run to optimise, and 0 stands for no figure.
  EXPECT_EQ(BestMoneyBackRatio(90.0f, 60.0f, strategy, table), 0.0f);
  // Nothing ever wins: the first-win chances would divide by zero.
  strategy.LoadBetTotals(MoneyBackSettings(5, {1, 2, 3}), totals);
  EXPECT_EQ(BestMoneyBackRatio(5.0f, 100.0f, strategy, table), 0.0f);
  float ratio = 3.0f;
  // A budget of 9 does have sequences here, such as 1, 1, 2, 2, 3, so the refusal comes from the
  // chance of 100 percent and not from the budget.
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
  // Fifteen bets of 1 can be written one way only once the five equal choices have become one.
  EXPECT_EQ(strategy.sequenceCount(), 1);
  // The zero in the middle is dropped, the two 2s merge and the rest is sorted, leaving 2, 3, 5.
  strategy.LoadBetTotals(MoneyBackSettings(4, {5, 2, 0, 2, 3}), totals);
  EXPECT_EQ(totals, (BetTotals{0, 0, 0, 2, 3, 5}));
}

TEST(MoneyBackReturn, IsTheReturnTimesTheRatio) {
  EXPECT_FLOAT_EQ(MoneyBackReturn(90.0f, 0.0f), 0.0f);  // feature off: no figure
  EXPECT_FLOAT_EQ(MoneyBackReturn(90.0f, 1.5f), 135.0f);
}

TEST(QualifyingChancePercent, CountsOnlyAboveAThresholdOfOne) {
  // -1 means that no separate chance applies, which differs from 0, a threshold that no win
  // reaches.
  EXPECT_FLOAT_EQ(QualifyingChancePercent(0, 10, 100), -1.0f);
  EXPECT_FLOAT_EQ(QualifyingChancePercent(1, 10, 100), -1.0f);
  EXPECT_FLOAT_EQ(QualifyingChancePercent(3, 10, 100), 10.0f);
  EXPECT_FLOAT_EQ(QualifyingChancePercent(3, 0, 100), 0.0f);
  // A total of 0 gives 0 instead of a division by zero.
  EXPECT_FLOAT_EQ(QualifyingChancePercent(3, 10, 0), 0.0f);
}
