// Speed of the spin evaluation, the inner loop of the sampled return.
//   build-*/bench/bench_rules
// Three lines bet on a ten-picture design, at random stops; with and
// without a wild picture that substitutes for every other picture.

#include "rules/FeatureTriggers.h"
#include "rules/SpinEvaluation.h"
#include "store/SettingSlots.h"

#include <benchmark/benchmark.h>

#include <array>
#include <random>
#include <vector>

using namespace tavlero;

namespace {

constexpr int kWild = 10;
// The scatter keeps the line prizes and pay rules that the loop below gives every picture; its
// scatter column is set on top of them.
constexpr int kScatter = 9;

// The fixed seed makes every call build the same strips, and the substitute branch draws no random
// numbers, so designs with and without substitutes differ only in their rules.
GameDefinition benchDesign(bool withSubstitutes, int lines) {
  std::mt19937 random(7);
  GameDefinition def;
  def.pictureCount = 10;
  def.auxPictureCount = 10;
  for (int p = 1; p <= 10; ++p) {
    auto& rules = def.prizeTable[p];
    rules[paysLeftToRightColumn] = 1;
    rules[paysRightToLeftColumn] = p % 3 == 0;
    rules[paysMiddleThreesColumn] = p == 4;
    rules[paysAnyPositionColumn] = p == 7;
    // Lower picture numbers pay more: picture 1 has base 11 and pays 550, 110, 22, 5 and 1 from
    // five of a kind down to one; picture 8 has base 4 and pays 200, 40, 8, 0 and 0.
    const int base = 12 - p;
    rules[fiveOfAKindColumn] = base * 50;
    rules[fourOfAKindColumn] = base * 10;
    rules[threeOfAKindColumn] = base * 2;
    rules[twoOfAKindColumn] = p <= 3 ? base / 2 : 0;
    rules[oneOfAKindColumn] = p == 1 ? 1 : 0;
  }
  def.prizeTable[kScatter][scatterColumn] = 1;
  if (withSubstitutes) {
    // Clearing the row leaves the wild no prizes or pay rules of its own. Without substitutes,
    // picture 10 stays an ordinary paying picture.
    def.prizeTable[kWild] = {};
    // The loop ends at 8, so the wild does not stand in for the scatter, picture 9.
    for (int p = 1; p <= 8; ++p) def.substitutesFor[kWild][p] = kTrue;
    for (int r = 1; r <= kReels; ++r) def.substituteReels[kWild][r] = kTrue;
  }
  for (int r = 0; r < kReels; ++r) {
    for (int stop = 1; stop <= kStops; ++stop) def.reelStrips[r][stop] = 1 + static_cast<int>(random() % 10);
    // Strips count reels from 0 but picture counts from 1, hence r + 1; stops count from 1 in both
    // loops.
    for (int stop = 1; stop <= kStops; ++stop) ++def.reelPictureCounts[r + 1][def.reelStrips[r][stop]];
  }
  def.gameSettings[slot::allWinsPay] = 1;
  def.gameSettings[slot::substituteMultiplier] = 2;
  // The slot holds one less than the lines bet: three lines are stored as 2.
  def.gameSettings[slot::linesBetMinusOne] = lines - 1;
  return def;
}

std::vector<std::array<int, kReels>> randomStops(int count) {
  std::mt19937 random(11);
  std::vector<std::array<int, kReels>> stops(count);
  for (auto& spin : stops)
    for (int& stop : spin) stop = 1 + static_cast<int>(random() % kStops);
  return stops;
}

void EvaluateSpin(benchmark::State& state, bool withSubstitutes) {
  const GameDefinition def = benchDesign(withSubstitutes, 3);
  RulesContext ctx(def);
  // Stops are drawn before the timed loop, so random number generation stays out of the
  // measurement.
  const auto stops = randomStops(4096);
  LineWinCounts counts{};
  LineWins wins{};
  std::size_t next = 0;
  for (auto _ : state) {
    // The mask wraps the index at the 4096 prepared spins, which works because 4096 is a power of
    // two: 4095 is followed by 0.
    ctx.reelStops = stops[next++ & 4095];
    EvaluateSpinPrizes(ctx, counts, wins);
    benchmark::DoNotOptimize(counts);
  }
  state.counters["evaluations/s"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                       benchmark::Counter::kIsRate);
}

void BM_EvaluateSpinPrizes_ThreeLines(benchmark::State& state) { EvaluateSpin(state, false); }
void BM_EvaluateSpinPrizes_ThreeLinesWithSubstitutes(benchmark::State& state) { EvaluateSpin(state, true); }

// The simulation's spin: the middle line, then the trigger check.
void BM_EvaluateAndTrigger_MiddleLine(benchmark::State& state) {
  GameDefinition def = benchDesign(true, 1);
  // Picture 5 also keeps its ordinary line prizes, so one spin can both pay on it and count
  // towards the feature.
  def.featurePictures = {5, 0, 0, 0};
  def.featurePictureOrder = {5, 0, 0, 0};
  def.featurePictureSlotsUsed = 1;
  def.freeGamesParams[0][1] = 1;
  def.freeGamesParams[0][8] = 10;
  def.freeGamesParams[0][9] = 1;
  RulesContext ctx(def);
  const auto stops = randomStops(4096);
  LineWinCounts counts{};
  LineWins wins{};
  int game = 0, spin = 0, set = 0;
  Flag isGames = kFalse, gamesQueued = kFalse, spinsQueued = kFalse, started = kFalse;
  std::size_t next = 0;
  for (auto _ : state) {
    ctx.reelStops = stops[next++ & 4095];
    EvaluateSpinPrizes(ctx, counts, wins);
    EvaluateFeatureTriggers(ctx, game, spin, set, isGames, gamesQueued, spinsQueued, started);
    // The next trigger check must start from game 0, whatever this one left there.
    game = 0;
    benchmark::DoNotOptimize(counts);
  }
  state.counters["spins/s"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                 benchmark::Counter::kIsRate);
}

}  // namespace

BENCHMARK(BM_EvaluateSpinPrizes_ThreeLines);
BENCHMARK(BM_EvaluateSpinPrizes_ThreeLinesWithSubstitutes);
BENCHMARK(BM_EvaluateAndTrigger_MiddleLine);
