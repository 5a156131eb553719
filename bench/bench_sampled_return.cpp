// Speed of the sampled return.
//   build-*/bench/bench_sampled_return
// Spins per second on one thread for a design without features (its prizes
// looked up by stops) and for one with free games, free spins, a scatter and
// a wild substitute (ordinary spins looked up with their win records, free
// spins evaluated; and, as for a design too large for the lookup, every spin
// evaluated); then whole 50,000,000-spin runs on eight threads. Each run's
// time includes building its lookup table.

#include "returns/SampledReturn.h"
#include "store/SettingSlots.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <initializer_list>
#include <random>
#include <vector>

using namespace tavlero;

namespace {

void setPrizes(GameDefinition& def, int p, std::initializer_list<int> fiveToOne) {
  int column = fiveOfAKindColumn;
  for (int prize : fiveToOne) def.prizeTable[p][column++] = prize;
}

// Ten pictures with every pay rule, a scatter (5), a wild (6); pictures 7
// and 8 own free games and free spins when `features` is set.
GameDefinition benchDesign(bool features, int spins) {
  GameDefinition def;
  def.pictureCount = 10;
  def.auxPictureCount = 10;
  setPrizes(def, 1, {500, 100, 25, 5, 1});
  setPrizes(def, 2, {200, 50, 10, 3, 0});
  setPrizes(def, 3, {100, 20, 5, 2, 0});
  setPrizes(def, 4, {80, 16, 4, 2, 0});
  setPrizes(def, 5, {50, 10, 3, 1, 0});
  setPrizes(def, 9, {40, 8, 3, 0, 0});
  setPrizes(def, 10, {30, 6, 2, 0, 0});
  for (int p = 1; p <= 10; ++p) def.prizeTable[p][paysLeftToRightColumn] = 1;
  def.prizeTable[2][paysRightToLeftColumn] = 1;
  def.prizeTable[3][paysAnyPositionColumn] = 1;
  def.prizeTable[4][paysMiddleThreesColumn] = 1;
  def.prizeTable[5][scatterColumn] = 1;
  for (int p : {1, 2, 3, 4, 9, 10}) def.substitutesFor[6][p] = kTrue;
  for (int r = 1; r <= kReels; ++r) def.substituteReels[6][r] = kTrue;
  if (features) {
    def.featurePictures = {7, 0, 8, 0};
    def.featurePictureOrder = {7, 8, 0, 0};
    def.featurePictureSlotsUsed = 2;
    def.freeGamesParams[0][1] = 2;
    def.freeGamesParams[0][5] = 1;
    def.freeGamesParams[0][6] = 2;
    def.freeGamesParams[0][8] = 10;
    def.freeGamesParams[0][9] = 3;
    def.freeSpinsParams[0][4] = 1;
    def.freeSpinsParams[0][12] = 3;
    def.freeSpinsParams[0][14] = 5;
    def.freeSpinsParams[0][15] = 2;
  }
  std::mt19937 random(3);
  const int stops[] = {2, 2, 3, 3, 1, 2, 2, 2, 3, 4};
  for (int r = 0; r < kReels; ++r) {
    std::vector<int> strip;
    for (int p = 1; p <= 10; ++p) {
      strip.insert(strip.end(), stops[p - 1], p);
      def.reelPictureCounts[r + 1][p] = stops[p - 1];
    }
    std::shuffle(strip.begin(), strip.end(), random);
    for (int stop = 1; stop <= kStops; ++stop) def.reelStrips[r][stop] = strip[stop - 1];
  }
  def.gameSettings[slot::monteCarloSpins] = spins;
  def.gameSettings[slot::allWinsPay] = 1;
  def.gameSettings[slot::substituteMultiplier] = 2;
  def.gameSettings[slot::gameLimit] = 100000000;
  return def;
}

void Simulate(benchmark::State& state, bool features, int threads, bool lookup = true) {
  const int spins = static_cast<int>(state.range(0));
  const GameDefinition def = benchDesign(features, spins);
  SampledReturnOptions options;
  options.seed = 42;
  options.threads = threads;
  options.useTable = lookup;
  bool usedTable = false;
  for (auto _ : state) {
    const SampledReturnResult result = SimulateReturn(def, options);
    usedTable = result.usedTable;
    benchmark::DoNotOptimize(result.returnPercent);
  }
  state.counters["spins/s"] =
      benchmark::Counter(static_cast<double>(spins) * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["lookup"] = usedTable ? 1 : 0;
}

void BM_SampledReturn_NoFeatures_OneThread(benchmark::State& state) { Simulate(state, false, 1); }
void BM_SampledReturn_FeaturesAndSubstitutes_OneThread(benchmark::State& state) { Simulate(state, true, 1); }
void BM_SampledReturn_FeaturesAndSubstitutes_OneThread_EverySpinEvaluated(benchmark::State& state) {
  Simulate(state, true, 1, false);
}
void BM_SampledReturn_NoFeatures_EightThreads(benchmark::State& state) { Simulate(state, false, 8); }
void BM_SampledReturn_FeaturesAndSubstitutes(benchmark::State& state) {
  Simulate(state, true, static_cast<int>(state.range(1)));
}
void BM_SampledReturn_FeaturesAndSubstitutes_EightThreads(benchmark::State& state) { Simulate(state, true, 8); }

}  // namespace

BENCHMARK(BM_SampledReturn_NoFeatures_OneThread)->Arg(20000000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SampledReturn_FeaturesAndSubstitutes_OneThread)->Arg(5000000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SampledReturn_FeaturesAndSubstitutes_OneThread_EverySpinEvaluated)
    ->Arg(2000000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_SampledReturn_NoFeatures_EightThreads)->Arg(50000000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);
BENCHMARK(BM_SampledReturn_FeaturesAndSubstitutes_EightThreads)->Arg(50000000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_SampledReturn_FeaturesAndSubstitutes)
    ->ArgsProduct({{100000, 1000000}, {1, 0}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_SampledReturn_FeaturesAndSubstitutes)
    ->ArgsProduct({{50000000}, {1, 0}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);
