// Time of the whole exact return calculation on 14-picture designs.
//   build/bench/bench_exact_return

#include "returns/ExactReturn.h"
#include "store/SettingSlots.h"

#include <benchmark/benchmark.h>

using namespace tavlero;

namespace {

enum class Rules { AnyPosition, LeftToRight, Mixed, MixedWithScatters, MixedWithBothWaysScatters };

// Fourteen pictures with prizes for one to five of a kind, spread over the
// reels so that every picture stands on every reel; money back on.
GameDefinition FourteenPictures(Rules rules) {
  GameDefinition game;
  game.pictureCount = 14;
  for (int p = 1; p <= 14; ++p) {
    auto& row = game.prizeTable[p];
    const int kind = rules == Rules::AnyPosition ? 4 : rules == Rules::LeftToRight ? 0 : p % 5;
    row[paysLeftToRightColumn] = kind == 4 ? 0 : 1;
    row[paysRightToLeftColumn] = kind == 1 || kind == 3 ? 1 : 0;
    row[paysMiddleThreesColumn] = kind == 2 || kind == 3 ? 1 : 0;
    row[paysAnyPositionColumn] = kind == 4 ? 1 : 0;
    row[fiveOfAKindColumn] = 1000 - 50 * p;
    row[fourOfAKindColumn] = 200 - 10 * p;
    row[threeOfAKindColumn] = 40 - 2 * p;
    row[twoOfAKindColumn] = 16 - p;
    row[oneOfAKindColumn] = 15 - p;
  }
  for (int r = 1; r <= 5; ++r) {
    int left = 24;
    for (int p = 1; p <= 14; ++p) {
      const int stops = p == 14 ? left : 1 + (p + r) % 2;
      game.reelPictureCounts[r][p] = stops;
      left -= stops;
    }
  }
  game.gameSettings[slot::allWinsPay] = 1;
  game.gameSettings[slot::moneyBackSpins] = 10;
  game.gameSettings[slot::moneyBackThreshold] = 3;
  game.gameSettings[slot::betMultiplierChoices] = 1;
  game.gameSettings[slot::betMultiplierChoices + 1] = 2;
  game.gameSettings[slot::betMultiplierChoices + 2] = 5;
  // Pictures 13 and 14 made scatters: one any position and one paying on
  // runs of reels, or two paying runs from both ends (the most window states).
  if (rules == Rules::MixedWithScatters || rules == Rules::MixedWithBothWaysScatters) {
    const bool bothWays = rules == Rules::MixedWithBothWaysScatters;
    for (int p = 13; p <= 14; ++p) {
      auto& row = game.prizeTable[p];
      row[scatterColumn] = 1;
      row[paysAnyPositionColumn] = !bothWays && p == 13 ? 1 : 0;
      row[paysRightToLeftColumn] = bothWays ? 1 : 0;
      row[paysMiddleThreesColumn] = 0;
    }
  }
  return game;
}

void ExactReturn(benchmark::State& state, Rules rules) {
  const GameDefinition game = FourteenPictures(rules);
  for (auto _ : state) {
    ExactReturnResult result = CalculateExactReturn(game, game.reelPictureCounts, game.pictureCount);
    benchmark::DoNotOptimize(result);
    if (!result.completed) state.SkipWithError("the calculation stopped");
  }
}

}  // namespace

BENCHMARK_CAPTURE(ExactReturn, AnyPosition, Rules::AnyPosition)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ExactReturn, LeftToRight, Rules::LeftToRight)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ExactReturn, MixedRules, Rules::Mixed)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ExactReturn, MixedWithScatters, Rules::MixedWithScatters)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ExactReturn, MixedWithBothWaysScatters, Rules::MixedWithBothWaysScatters)
    ->Unit(benchmark::kMillisecond);
