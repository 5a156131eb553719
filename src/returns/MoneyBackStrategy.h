#pragma once
// The best betting sequence of a money-back run and the ratio by which money
// back improves the return for it. Shared by the exact and the sampled return
// and by the statistics page, which lists strategies per bet total.

#include "store/GameRecords.h"

#include <array>

namespace tavlero {

constexpr int kMaxMoneyBackSpins = 15;
constexpr int kMaxBetSequences = 126;  // bets 1..5 and 15 spins share one budget at most this often

// Offered bets per spin, right-aligned in entries 1..5 (entry 5 the largest).
using BetTotals = std::array<int, 6>;
// [spin 0..15][column 0..126]: column 0 the best sequence, 1..126 those evaluated.
using BetSequenceTable = std::array<std::array<int, kMaxBetSequences + 1>, kMaxMoneyBackSpins + 1>;

class MoneyBackStrategy {
 public:
  // Reads the offered bets and the run length from the settings, fills
  // betTotalsOut (1..5) and clears the evaluated sequences.
  void LoadBetTotals(const SettingsArray& settings, BetTotals& betTotalsOut);

  // Values every sequence of the run that spends `budget` (the largest bet on
  // the last spin, the others non-decreasing) and sets ratio from the best.
  // With a return of 100 % or more the sequence in column 0 of `sequences` is
  // valued instead. False when no sequence exists or the chances cannot be
  // valued (no spin ever wins); ratio is then left alone.
  bool OptimiseMoneyBack(float returnPct, float noWinPct, float& ratio, BetSequenceTable& sequences,
                         int budget);

  int spins() const { return spins_; }
  const BetTotals& betTotals() const { return betTotals_; }
  int sequenceCount() const { return sequenceCount_; }

 private:
  void PrepareFirstWinChances();
  void EnumerateBetSequences(int position);
  bool EvaluateBetSequence(int length);
  float SequenceValue() const;
  float RatioOfBestSequence() const;

  int spins_ = 0;  // n
  BetTotals betTotals_{};
  BetSequenceTable betSequences_{};
  std::array<int, kMaxMoneyBackSpins + 1> currentSequence_{};
  std::array<float, kMaxMoneyBackSpins + 1> firstWinProb_{};
  float returnPercent_ = 0;
  float noWinPercent_ = 0;
  int budget_ = 0;
  int sequenceCount_ = 0;
  float bestSequenceValue_ = 0;
};

// The best ratio over the budgets a run of the largest bet allows (from
// spins - 1 + largest to spins x largest), or the ratio of the largest bet on
// every spin when the return is already 100 % or more. 0 when money back is
// off or no budget has a sequence.
// LoadBetTotals must have run on `strategy`.
float BestMoneyBackRatio(float returnPct, float noPrizeChance, MoneyBackStrategy& strategy,
                         BetSequenceTable& sequences);

// The exponent E of the money-back formula: wins paying the threshold come E
// times less often than spins. `spinsPerCount` spins for `thresholdCount`
// such wins; no such win gives an infinite exponent (money back never adds).
double MoneyBackExponent(double spinsPerCount, std::int64_t thresholdCount);

// The return with money back: the plain return times the ratio when the
// feature is off or counts every win (`active` false), else
// return x (1 + 2 P^E (ratio - 1)) with P the no-prize chance.
float MoneyBackReturn(float returnPct, float noPrizeChance, float ratio, bool active, double exponent);

}  // namespace tavlero
