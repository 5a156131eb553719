// The shipped machine's figures against independent reckonings: its chance
// of no prize with a picture made a scatter, against every stop combination,
// and its return with money back, against the run's chain walked state by
// state.

#include "LineWinOracle.h"
#include "MoneyBackChain.h"
#include "ShippedMachine.h"

#include "returns/ExactReturn.h"
#include "store/SettingSlots.h"

#include <gtest/gtest.h>

using namespace tavlero;
using namespace tavlero::testing;

namespace {

class ShippedMachine : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(LoadShippedMachine(machine)); }
  ExactReturnResult Calculate() const {
    return CalculateExactReturn(machine, machine.reelPictureCounts, machine.pictureCount);
  }
  GameDefinition machine;
};

std::vector<int> BestSequence(const ExactReturnResult& result, int spins) {
  std::vector<int> bets;
  for (int i = 1; i <= spins; ++i) bets.push_back(result.betSequences[i][0]);
  return bets;
}

}  // namespace

TEST_F(ShippedMachine, PictureOneAsAnAnyPositionScatterCountsEveryStop) {
  machine.prizeTable[1][scatterColumn] = 1;
  machine.prizeTable[1][paysAnyPositionColumn] = 1;
  const ExactReturnResult exact = Calculate();
  ASSERT_TRUE(exact.completed) << exact.failure.toStdString();
  const SpinOutcomeTally oracle = EnumerateSpinOutcomes(machine.prizeTable, machine.reelStrips, machine.pictureCount);
  EXPECT_EQ(kStopCombinations - exact.winCount[1], oracle.noPrize);
  EXPECT_EQ(exact.scatterWinSum, oracle.scatterSum);
  EXPECT_NEAR(exact.noWinPercent, 100.0 * static_cast<double>(oracle.noPrize) / 7962624.0, 1e-4);
  EXPECT_FALSE(exact.negativeCount);
}

TEST_F(ShippedMachine, MoneyBackIsTheChainsReturnOfTheBestSequence) {
  const int spins = machine.gameSettings[slot::moneyBackSpins];
  ASSERT_EQ(spins, 10);
  ASSERT_EQ(machine.gameSettings[slot::moneyBackThreshold], 1);  // every win starts a run again
  const ExactReturnResult exact = Calculate();
  ASSERT_TRUE(exact.completed);
  const double noWin = exact.noPrizeChance / 100.0;
  const std::vector<int> best = BestSequence(exact, spins);
  const double chain = ChainReturn(exact.returnPercent, noWin, 1 - noWin, 1, best, 1);
  EXPECT_NEAR(exact.returnPercent * exact.bestRatio, chain, 1e-3);
  // Low bets while a win is still likely to end the run, the largest late:
  // better than the largest bet throughout.
  const std::vector<int> fives(10, 5);
  EXPECT_GT(chain, ChainReturn(exact.returnPercent, noWin, 1 - noWin, 1, fives, 1) + 1.0);
  EXPECT_EQ(best.front(), 1);
  EXPECT_EQ(best.back(), 5);
  ::testing::Test::RecordProperty("moneyBackReturn", std::to_string(exact.returnPercent * exact.bestRatio));
  std::cout << "shipped machine: return " << exact.returnPercent << " %, no prize " << exact.noPrizeChance
            << " %, money back " << exact.returnPercent * exact.bestRatio << " % betting";
  for (int bet : best) std::cout << ' ' << bet;
  std::cout << '\n';
}
