#pragma once
// The best betting sequence of a money-back run and the ratio by which money
// back improves the return for it. Shared by the exact and the sampled return
// and by the statistics page, which lists strategies per bet total.
//
// A sequence is valued by the long-run return of playing it through the run
// exactly as the game screen walks it (one line, bets in multiples of the
// bet): a win of at least the threshold lights step 1 with an empty pot, a
// smaller win puts the run out, a losing spin on step k collects that step's
// bet and moves to step k + 1, and a losing spin on the last step pays the
// run's bets back. With a threshold of 0 a losing spin with no run on lights
// step 1 without collecting, every win restarts the run, and a payment starts
// the next run at once. While no run is on the smallest offered bet is played.
// The chance of a step is then a Markov chain's steady state, so the value is
// exact for the chances it is given.

#include "store/GameRecords.h"

#include <array>

namespace tavlero {

constexpr int kMaxMoneyBackSpins = 15;
constexpr int kMaxBetSequences = 126;  // bets 1..5 and 15 spins share one budget at most this often

// Offered bets per spin, right-aligned in entries 1..5 (entry 5 the largest).
using BetTotals = std::array<int, 6>;
// [spin 0..15][column 0..126]: column 0 the best sequence, 1..126 those evaluated.
using BetSequenceTable = std::array<std::array<int, kMaxBetSequences + 1>, kMaxMoneyBackSpins + 1>;

// What moves a run on: the chance that a spin wins nothing and the chance
// that its win reaches the threshold, both 0..1.
struct MoneyBackChances {
  double noWin = 0;
  double qualifying = 0;
};

// The long-run return in percent of playing bets[1..spins] on the steps of
// every run and idleBet while no run is on, a spin returning spinReturnPct
// on average.
double MoneyBackRunReturn(double spinReturnPct, const MoneyBackChances& chances, int threshold,
                          const std::array<int, kMaxMoneyBackSpins + 1>& bets, int spins, int idleBet);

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

  // The chance in percent that a spin's win reaches the threshold and starts
  // a run again. Until it is set (and after LoadBetTotals) every win counts,
  // as it does with a threshold of 0 or 1.
  void SetQualifyingChance(float percent) { qualifyingPercent_ = percent; }

  int spins() const { return spins_; }
  const BetTotals& betTotals() const { return betTotals_; }
  int sequenceCount() const { return sequenceCount_; }

 private:
  void EnumerateBetSequences(int position);
  bool EvaluateBetSequence(int length);
  MoneyBackChances chances() const;

  int spins_ = 0;  // n
  int threshold_ = 0;
  float qualifyingPercent_ = -1;  // below 0: every win qualifies
  BetTotals betTotals_{};
  BetSequenceTable betSequences_{};
  std::array<int, kMaxMoneyBackSpins + 1> currentSequence_{};
  float returnPercent_ = 0;
  float noWinPercent_ = 0;
  int budget_ = 0;
  int sequenceCount_ = 0;
  double bestSequenceValue_ = 0;
};

// The best ratio over the budgets a run of the largest bet allows (from
// spins - 1 + largest to spins x largest). 0 when money back is off or no
// budget has a sequence; `sequences` then holds the best budget's sequences,
// column 0 the best way to bet. LoadBetTotals (and SetQualifyingChance, where a
// threshold above 1 lets small wins put a run out) must have run on `strategy`.
float BestMoneyBackRatio(float returnPct, float noPrizeChance, MoneyBackStrategy& strategy,
                         BetSequenceTable& sequences);

// The return with money back: the plain return times the best ratio.
float MoneyBackReturn(float returnPct, float ratio);

// The chance in percent that a spin's win reaches the threshold, from the
// count of such wins among `spins` spins; -1 (every win) for a threshold of
// 0 or 1, where every win starts a run again.
float QualifyingChancePercent(int threshold, double thresholdCount, double spins);

}  // namespace tavlero
