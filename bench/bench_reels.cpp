// Reel-strip generation: one Generate of a 14-picture design with two
// scatters, and 10,000 of them back to back as a run of retries would.

#include "platform/RandomSource.h"
#include "reels/ReelStripGenerator.h"

#include <benchmark/benchmark.h>

namespace {

using tavlero::GameDefinition;
using tavlero::ReelConfiguration;
using tavlero::RandomSource;

struct Design {
  int n = 14;
  ReelConfiguration::Counts counts{};
  GameDefinition def;
};

// Pictures 1..12 share 19 stops a reel; picture 13 is a scatter with four
// stops a reel and picture 14 one with one stop: pattern (4,1).
Design FourteenPictures() {
  Design d;
  const int plain[12] = {1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2};
  for (int r = 1; r <= 5; ++r) {
    for (int p = 1; p <= 12; ++p) d.counts[p][r] = plain[(p + r) % 12];
    d.counts[13][r] = 4;
    d.counts[14][r] = 1;
  }
  d.def.prizeTable[13][tavlero::scatterColumn] = 1;
  d.def.prizeTable[14][tavlero::scatterColumn] = 1;
  return d;
}

void BM_GenerateOnce(benchmark::State& state) {
  Design d = FourteenPictures();
  RandomSource random;
  random.reseed(1);
  ReelConfiguration::Strips strips{};
  for (auto _ : state) {
    const auto result = tavlero::reels::GenerateReelStrips(d.n, d.counts, strips, d.def, random);
    benchmark::DoNotOptimize(result);
    benchmark::DoNotOptimize(strips);
  }
}
BENCHMARK(BM_GenerateOnce);

void BM_TenThousandGenerations(benchmark::State& state) {
  Design d = FourteenPictures();
  RandomSource random;
  ReelConfiguration::Strips strips{};
  for (auto _ : state) {
    random.reseed(7);
    int failures = 0;
    for (int i = 0; i < 10000; ++i)
      failures += !tavlero::reels::GenerateReelStrips(d.n, d.counts, strips, d.def, random).ok();
    if (failures != 0) state.SkipWithError("a generation failed");
    benchmark::DoNotOptimize(strips);
  }
  state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_TenThousandGenerations)->Unit(benchmark::kMillisecond);

}  // namespace
