// The shipped machine played spin by spin through its money-back runs, with
// the play rules scoring each spin and the game screen's own run rule moving
// the run on, against the exact return with money back of the same way to bet.

#include "returns/ShippedMachine.h"

#include "platform/RandomSource.h"
#include "returns/ExactReturn.h"
#include "rules/RulesContext.h"
#include "rules/SpinEvaluation.h"
#include "screen/MoneyBackRun.h"
#include "store/SettingSlots.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iostream>
#include <vector>

namespace tavlero::screen {
namespace {

struct PlayedRuns {
  double moneyBackPerStake = 0;  // money paid back per credit staked
  double standardError = 0;      // of that figure, from batches of spins
  double noPrize = 0;            // share of spins without prize
};

// One line played `spins` times: the smallest bet while no run is on, bets[k]
// on step k. Only the money paid back is counted: the line pays the spin's
// return on every bet whatever the step, so the exact return stands for it
// and the play measures what the run adds.
PlayedRuns Play(const GameDefinition& machine, const std::vector<int>& bets, int spins, double seed) {
  RulesContext rules(machine);
  rules.overrideLinesBet(0);
  RandomSource random;
  random.reseed(seed);
  const MoneyBackRules runRules{machine.gameSettings[slot::moneyBackSpins], machine.gameSettings[slot::moneyBackThreshold], 0};
  constexpr int kBatches = 40;
  std::vector<double> batchShare;
  int step = 0, pot = 0;
  long long none = 0;
  double staked = 0, paidBack = 0;
  for (int batch = 0; batch < kBatches; ++batch) {
    double batchStaked = 0, batchPaid = 0;
    for (int spin = 0; spin < spins / kBatches; ++spin) {
      for (int r = 0; r < 5; ++r) rules.reelStops[r] = 1 + static_cast<int>(random.next() * 24.0f);
      LineWinCounts counts{};
      LineWins wins{};
      EvaluateSpinPrizes(rules, counts, wins);
      int prize = 0;
      for (int e = 1; e <= counts[0]; ++e)
        prize += machine.prizeTable[wins[0][e][winPictureField]][wins[0][e][prizeColumnField]];
      none += prize == 0;
      MoneyBackRules spinRules = runRules;
      spinRules.totalBet = step == 0 ? 1 : bets[static_cast<size_t>(step - 1)];  // the smallest offered bet is 1
      batchStaked += spinRules.totalBet;
      const MoneyBackOutcome out = AdvanceMoneyBackRun(step, pot, prize, spinRules);
      if (out.action == MoneyBackAction::Pay) batchPaid += out.payment;
      step = out.step;
      pot = out.pot;
    }
    batchShare.push_back(batchPaid / batchStaked);
    staked += batchStaked;
    paidBack += batchPaid;
  }
  PlayedRuns played;
  played.moneyBackPerStake = paidBack / staked;
  double spread = 0;
  for (double share : batchShare) spread += (share - played.moneyBackPerStake) * (share - played.moneyBackPerStake);
  played.standardError = std::sqrt(spread / (kBatches - 1) / kBatches);
  played.noPrize = static_cast<double>(none) / (spins / kBatches * kBatches);
  return played;
}

}  // namespace

TEST(MoneyBackPlay, TheShippedMachinePlayedThroughItsRunsReturnsTheExactFigure) {
  GameDefinition machine;
  ASSERT_TRUE(tavlero::testing::LoadShippedMachine(machine));
  const ExactReturnResult exact = CalculateExactReturn(machine, machine.reelPictureCounts, machine.pictureCount);
  ASSERT_TRUE(exact.completed);
  const int steps = machine.gameSettings[slot::moneyBackSpins];
  std::vector<int> best;
  for (int k = 1; k <= steps; ++k) best.push_back(exact.betSequences[k][0]);
  const double withMoneyBack = exact.returnPercent * exact.bestRatio;

  const PlayedRuns played = Play(machine, best, 2000000, 20261215);
  EXPECT_NEAR(played.noPrize * 100, exact.noPrizeChance, 0.15);
  const double playedReturn = exact.returnPercent + 100 * played.moneyBackPerStake;
  EXPECT_NEAR(playedReturn, withMoneyBack, 4 * 100 * played.standardError + 0.01)
      << "standard error " << 100 * played.standardError << " points";

  // The largest bet on every step, which the page used to name, returns less
  // in play as well.
  const PlayedRuns fives = Play(machine, std::vector<int>(static_cast<size_t>(steps), 5), 2000000, 20261216);
  EXPECT_LT(exact.returnPercent + 100 * fives.moneyBackPerStake, playedReturn - 2.0);
  std::cout << "exact " << withMoneyBack << " %, played " << playedReturn << " % (standard error "
            << 100 * played.standardError << "), five on every step played "
            << exact.returnPercent + 100 * fives.moneyBackPerStake << " %\n";
}

}  // namespace tavlero::screen
