#include "returns/MoneyBackStrategy.h"

#include "store/SettingSlots.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

namespace tavlero {

namespace {

// A figure in percent as a probability; a figure outside 0..100 would make
// the chain's chances meaningless.
double Probability(double percent) { return std::clamp(percent / 100.0, 0.0, 1.0); }

}  // namespace

double MoneyBackRunReturn(double spinReturnPct, const MoneyBackChances& chances, int threshold,
                          const std::array<int, kMaxMoneyBackSpins + 1>& bets, int spins, int idleBet) {
  const double lose = std::clamp(chances.noWin, 0.0, 1.0);
  // With a threshold of 0 or 1 every win reaches it.
  const double restart = threshold <= 1 ? 1.0 - lose : std::clamp(chances.qualifying, 0.0, 1.0 - lose);
  // Steady state: step 1 is lit by every restarting spin (and, with a
  // threshold of 0, by the spin that pays a run back), each later step by a
  // losing spin on the step before. With a threshold of 0 the state without a
  // run is left for good after the first spin.
  std::array<double, kMaxMoneyBackSpins + 1> stepChance{};
  double onRun = 0;
  double chance = 1;
  for (int k = 1; k <= spins; ++k) {
    stepChance[k] = chance;
    onRun += chance;
    chance *= lose;
  }
  double idleChance = 0;
  if (threshold == 0) {
    if (!(onRun > 0)) return spinReturnPct;
    for (int k = 1; k <= spins; ++k) stepChance[k] /= onRun;
  } else {
    for (int k = 1; k <= spins; ++k) stepChance[k] *= restart;
    idleChance = std::max(0.0, 1.0 - restart * onRun);
  }
  double staked = idleChance * idleBet;
  double runBets = 0;
  for (int k = 1; k <= spins; ++k) {
    staked += stepChance[k] * bets[k];
    runBets += bets[k];
  }
  if (!(staked > 0)) return spinReturnPct;
  const double paidBack = stepChance[spins] * lose * runBets;
  return spinReturnPct + 100.0 * paidBack / staked;
}

void MoneyBackStrategy::LoadBetTotals(const SettingsArray& settings, BetTotals& betTotalsOut) {
  betTotals_.fill(0);
  for (auto& row : betSequences_) row.fill(0);
  spins_ = std::clamp(settings[slot::moneyBackSpins], 0, kMaxMoneyBackSpins);
  threshold_ = std::clamp(settings[slot::moneyBackThreshold], 0, 10);
  qualifyingPercent_ = -1;
  // The used choices are those up to the last one above 0. The panel keeps
  // them strictly increasing; a hand-edited database may not, and repeated
  // bets would make the enumeration below grow without bound, so they are
  // sorted and each bet is offered once.
  int used = 5;
  while (used > 1 && settings[slot::betMultiplierChoices + used - 1] <= 0) --used;
  std::vector<int> bets;
  for (int i = 0; i < used; ++i) {
    const int bet = settings[slot::betMultiplierChoices + i];
    if (bet > 0) bets.push_back(bet);
  }
  std::sort(bets.begin(), bets.end());
  bets.erase(std::unique(bets.begin(), bets.end()), bets.end());
  const int offset = 6 - static_cast<int>(bets.size());
  for (size_t i = 0; i < bets.size(); ++i) betTotals_[offset + static_cast<int>(i)] = bets[i];
  betTotalsOut = betTotals_;
}

MoneyBackChances MoneyBackStrategy::chances() const {
  MoneyBackChances c;
  c.noWin = Probability(noWinPercent_);
  c.qualifying = qualifyingPercent_ < 0 ? 1.0 - c.noWin : Probability(qualifyingPercent_);
  return c;
}

bool MoneyBackStrategy::OptimiseMoneyBack(float returnPct, float noWinPct, float& ratio,
                                          BetSequenceTable& sequences, int budget) {
  const int n = spins_;
  budget_ = budget;
  returnPercent_ = returnPct;
  noWinPercent_ = noWinPct;
  sequenceCount_ = 0;
  bestSequenceValue_ = -std::numeric_limits<double>::infinity();
  // With no run, no spin that ever wins or no return there is nothing to value.
  if (n < 1 || Probability(noWinPct) >= 1.0 || !(returnPct > 0)) return false;
  for (int i = 1; i <= n; ++i) {
    betSequences_[i].fill(0);
    sequences[i].fill(0);
  }
  const int largest = betTotals_[5];
  for (int k = 1; k <= 5; ++k) {
    if (betTotals_[k] <= 0) continue;
    for (int i = 1; i < n; ++i) currentSequence_[i] = betTotals_[k];
    currentSequence_[n] = largest;
    EnumerateBetSequences(1);
  }
  if (betSequences_[n][0] < 1) return false;
  const float best = static_cast<float>(bestSequenceValue_ / returnPct);
  if (!std::isfinite(best)) return false;
  ratio = best;
  for (int i = 1; i <= n; ++i) sequences[i] = betSequences_[i];
  return true;
}

// Walks the non-decreasing sequences from `position` on; each complete one is
// valued by EvaluateBetSequence.
void MoneyBackStrategy::EnumerateBetSequences(int position) {
  const int next = position + 1;
  for (int i = 1; i <= 5; ++i) {
    if (currentSequence_[position] != betTotals_[i]) continue;
    for (int j = i; j <= 5; ++j) {
      if (!EvaluateBetSequence(next)) break;
      if (next < spins_) currentSequence_[next] = betTotals_[j];
      EnumerateBetSequences(next);
    }
    if (next < spins_) currentSequence_[next] = betTotals_[i];
  }
}

// True while the first `length` bets leave room for more; a sequence that
// spends the whole budget is valued and recorded, and ends the branch.
bool MoneyBackStrategy::EvaluateBetSequence(int length) {
  if (length > spins_) return false;
  int sum = 0;
  for (int i = 1; i <= length; ++i) sum += currentSequence_[i];
  if (sum > budget_) return false;
  if (length != spins_ || sum != budget_) return true;
  const int smallest = *std::find_if(betTotals_.begin() + 1, betTotals_.end(), [](int bet) { return bet > 0; });
  const double value = MoneyBackRunReturn(returnPercent_, chances(), threshold_, currentSequence_, spins_, smallest);
  // Bets that are not strictly increasing can repeat sequences; the table keeps the first 126.
  if (sequenceCount_ < kMaxBetSequences) {
    ++sequenceCount_;
    for (int i = 1; i <= spins_; ++i) betSequences_[i][sequenceCount_] = currentSequence_[i];
  }
  // Strictly better only: among equal values the first evaluated stays.
  if (value > bestSequenceValue_) {
    bestSequenceValue_ = value;
    for (int i = 1; i <= spins_; ++i) betSequences_[i][0] = currentSequence_[i];
  }
  return false;
}

float BestMoneyBackRatio(float returnPct, float noPrizeChance, MoneyBackStrategy& strategy,
                         BetSequenceTable& sequences) {
  const int n = strategy.spins();
  if (n <= 0) return 0;
  const int largest = strategy.betTotals()[5];
  float best = 0;
  float ratio = 0;
  // The table of the best budget is the one handed back.
  auto bestTable = std::make_unique<BetSequenceTable>();
  for (int budget = n - 1 + largest; budget <= n * largest; ++budget)
    if (strategy.OptimiseMoneyBack(returnPct, noPrizeChance, ratio, sequences, budget) && ratio > best) {
      best = ratio;
      *bestTable = sequences;
    }
  if (best > 0) sequences = *bestTable;
  return best;
}

float MoneyBackReturn(float returnPct, float ratio) { return returnPct * ratio; }

float QualifyingChancePercent(int threshold, double thresholdCount, double spins) {
  if (threshold <= 1) return -1;
  if (!(spins > 0) || !(thresholdCount > 0)) return 0;
  return static_cast<float>(std::clamp(thresholdCount / spins, 0.0, 1.0) * 100.0);
}

}  // namespace tavlero
