// Results for a few fixed seeds, written down once: any change to the
// generators' draws or their order shows here first. When a change is
// meant, the new results are checked by the property tests and copied in.

#include "ReelDesigns.h"
#include "platform/RandomSource.h"
#include "reels/RandomReelCounts.h"
#include "reels/ReelStripGenerator.h"

#include <gtest/gtest.h>

namespace tavlero::reels {
namespace {

// Fourteen pictures: 1..12 plain with one or two stops a reel, picture 13 a
// scatter with four stops and picture 14 one with a single stop.
ReelDesign GoldenDesign() {
  ReelDesign d;
  d.n = 14;
  const int plain[12] = {1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2};
  for (int r = 1; r <= kReels; ++r)
    for (int p = 1; p <= 12; ++p) d.counts[p][r] = plain[(p + r) % 12];
  d.setEveryReel(13, 4);
  d.setEveryReel(14, 1);
  d.markScatter(14);
  d.markScatter(13);
  return d;
}

TEST(GoldenGeneration, FourteenPicturesWithTwoScatters) {
  const std::vector<std::pair<int, std::vector<std::string>>> golden = {
      {1,
       {"4 6 9 13 7 1 2 7 13 14 4 10 13 11 5 8 5 13 10 9 12 8 3 6",
        "5 8 6 13 6 12 4 9 13 14 7 8 13 4 11 7 1 13 5 3 2 10 3 9",
        "12 1 7 4 13 8 2 3 7 13 14 3 10 13 4 5 9 6 13 11 2 8 6 5",
        "7 1 2 13 3 12 6 13 11 14 3 13 2 5 10 13 8 4 5 7 4 1 9 6",
        "8 11 2 13 12 5 1 13 14 5 10 9 13 3 6 2 13 12 4 1 7 4 6 3"}},
      {2,
       {"10 1 9 10 13 8 5 4 13 14 3 11 6 13 6 4 5 13 7 2 9 8 12 7",
        "6 9 4 13 5 3 5 6 13 10 14 9 8 13 11 7 2 13 4 12 7 3 1 8",
        "1 5 9 13 8 7 8 3 13 14 4 6 3 13 12 2 4 13 2 5 10 6 11 7",
        "2 12 2 13 9 7 5 1 13 6 14 8 13 10 5 6 13 7 3 4 3 1 4 11",
        "3 1 12 4 13 6 11 3 13 10 14 8 2 13 5 9 4 13 1 6 7 12 2 5"}},
      {3,
       {"12 4 6 13 10 1 5 7 13 5 14 6 13 7 10 11 9 13 2 4 8 3 8 9",
        "10 5 3 13 7 4 3 4 13 14 11 8 13 1 2 5 13 6 8 9 12 9 7 6",
        "7 8 3 12 13 2 5 2 5 13 14 3 7 9 13 1 8 10 13 6 4 11 4 6",
        "10 2 4 7 13 7 3 12 1 13 5 14 1 9 13 3 2 8 11 13 6 5 4 6",
        "1 6 8 9 13 11 2 7 13 14 1 4 3 13 12 5 6 4 13 10 12 5 3 2"}},
  };
  RandomSource random;
  for (const auto& [seed, reels] : golden) {
    ReelDesign d = GoldenDesign();
    random.restart();
    random.reseed(seed);
    ReelConfiguration::Strips strips{};
    ASSERT_TRUE(GenerateReelStrips(d.n, d.counts, strips, d.def, random).ok());
    for (int i = 0; i < kReels; ++i) EXPECT_EQ(Describe(ReelOf(strips, i)), reels[i]) << "seed " << seed;
  }
}

TEST(GoldenGeneration, RandomCountColumns) {
  struct Case {
    int n;
    bool ordered;
    int seed;
    std::vector<int> counts;
  };
  const std::vector<Case> golden = {
      {3, false, 1, {7, 7, 10}},
      {5, false, 2, {4, 2, 3, 7, 8}},
      {8, false, 3, {2, 2, 5, 3, 4, 4, 1, 3}},
      {10, false, 4, {2, 1, 1, 5, 4, 4, 2, 2, 2, 1}},
      {12, true, 5, {1, 1, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4}},
      {13, false, 6, {1, 3, 2, 1, 1, 1, 2, 3, 1, 2, 4, 1, 2}},
  };
  RandomSource random;
  for (const Case& c : golden) {
    random.restart();
    random.reseed(c.seed);
    const RandomReelCounts result = GenerateRandomReelCounts(c.n, c.ordered, random);
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(std::vector<int>(result.generatedCounts.begin() + 1, result.generatedCounts.begin() + 1 + c.n), c.counts)
        << "n " << c.n << " seed " << c.seed;
  }
}

}  // namespace
}  // namespace tavlero::reels
