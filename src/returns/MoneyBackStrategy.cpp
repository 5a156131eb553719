#include "returns/MoneyBackStrategy.h"

#include "store/SettingSlots.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace tavlero {

namespace {

// The no-prize chance as a probability; a figure outside 0..100 (a layout
// count gone negative) would make the powers below meaningless.
double NoPrizeProbability(float noPrizeChance) {
  return std::clamp(static_cast<double>(noPrizeChance) / 100.0, 0.0, 1.0);
}

}  // namespace

void MoneyBackStrategy::LoadBetTotals(const SettingsArray& settings, BetTotals& betTotalsOut) {
  betTotals_.fill(0);
  for (auto& row : betSequences_) row.fill(0);
  spins_ = std::clamp(settings[slot::moneyBackSpins], 0, kMaxMoneyBackSpins);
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

void MoneyBackStrategy::PrepareFirstWinChances() {
  const double p = NoPrizeProbability(noWinPercent_);
  const double noWinRun = 1.0 - std::pow(p, spins_);
  for (int i = 1; i <= spins_; ++i)
    firstWinProb_[i] = static_cast<float>(std::pow(p, i - 1) * (1.0 - p) / noWinRun);
}

bool MoneyBackStrategy::OptimiseMoneyBack(float returnPct, float noWinPct, float& ratio,
                                          BetSequenceTable& sequences, int budget) {
  const int n = spins_;
  budget_ = budget;
  returnPercent_ = returnPct;
  noWinPercent_ = noWinPct;
  sequenceCount_ = 0;
  bestSequenceValue_ = 0;
  // With no run, or no spin that ever wins, the first-win chances do not exist.
  if (n < 1 || NoPrizeProbability(noWinPct) >= 1.0) return false;
  PrepareFirstWinChances();
  if (returnPercent_ >= 100) {
    for (int i = 1; i <= n; ++i) betSequences_[i][0] = sequences[i][0];
  } else {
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
  }
  if (betSequences_[n][0] < 1) return false;
  const float best = RatioOfBestSequence();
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
  const float value = SequenceValue();
  // Bets that are not strictly increasing can repeat sequences; the table keeps the first 126.
  if (sequenceCount_ < kMaxBetSequences) {
    ++sequenceCount_;
    for (int i = 1; i <= spins_; ++i) betSequences_[i][sequenceCount_] = currentSequence_[i];
  }
  if (value > bestSequenceValue_) {
    bestSequenceValue_ = value;
    for (int i = 1; i <= spins_; ++i) betSequences_[i][0] = currentSequence_[i];
  }
  return false;
}

float MoneyBackStrategy::SequenceValue() const {
  const int n = spins_;
  const double r = returnPercent_ / 100.0;
  const double p = NoPrizeProbability(noWinPercent_);
  float value = 0;
  for (int i = 1; i < n; ++i) {
    int later = 0;
    for (int j = i + 1; j <= n; ++j) later += currentSequence_[j];
    value = static_cast<float>(value + firstWinProb_[i] * (r * currentSequence_[i] + later));
  }
  const int last = currentSequence_[n];
  return static_cast<float>(value + firstWinProb_[n] * (r * last + last + p * budget_));
}

float MoneyBackStrategy::RatioOfBestSequence() const {
  const int n = spins_;
  const double r = returnPercent_ / 100.0;
  const double p = NoPrizeProbability(noWinPercent_);
  float d = 0;
  for (int i = 1; i < n; ++i) d = static_cast<float>(d + firstWinProb_[i] * r * betSequences_[i][0]);
  const double last = betSequences_[n][0];
  const double winsBack = firstWinProb_[n] * (1.0 - p) * r * last;
  const double denominator = d + winsBack;
  // A return of 0 leaves nothing for money back to improve on.
  if (!(denominator > 0)) return std::numeric_limits<float>::quiet_NaN();
  return static_cast<float>((d + firstWinProb_[n] * ((1.0 - p) * r * last + p * budget_)) / denominator);
}

float BestMoneyBackRatio(float returnPct, float noPrizeChance, MoneyBackStrategy& strategy,
                         BetSequenceTable& sequences) {
  const int n = strategy.spins();
  if (n <= 0) return 0;
  const int largest = strategy.betTotals()[5];
  float best = 0;
  float ratio = 0;
  if (returnPct < 100) {
    for (int budget = n - 1 + largest; budget <= n * largest; ++budget)
      if (strategy.OptimiseMoneyBack(returnPct, noPrizeChance, ratio, sequences, budget) && ratio > best)
        best = ratio;
  } else {
    for (int i = 1; i <= n; ++i) sequences[i][0] = largest;
    if (strategy.OptimiseMoneyBack(returnPct, noPrizeChance, ratio, sequences, n * largest)) best = ratio;
  }
  return best;
}

double MoneyBackExponent(double spinsPerCount, std::int64_t thresholdCount) {
  if (thresholdCount <= 0) return std::numeric_limits<double>::infinity();
  return std::fabs(spinsPerCount) / static_cast<double>(thresholdCount);
}

float MoneyBackReturn(float returnPct, float noPrizeChance, float ratio, bool active, double exponent) {
  if (!active) return returnPct * ratio;
  const double chanceOfNoWinRun = std::pow(NoPrizeProbability(noPrizeChance), exponent);
  return static_cast<float>((chanceOfNoWinRun * 2.0 * ratio + (1.0 - 2.0 * chanceOfNoWinRun)) * returnPct);
}

}  // namespace tavlero
