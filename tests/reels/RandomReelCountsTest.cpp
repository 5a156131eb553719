/*
 * Checks the random columns of picture counts that fill a reel of 24 stops. A column is a run of
 * random counts, drawn in batches of 100 and searched for neighbouring values with the wanted sum,
 * followed by a fixed tail that depends on the number of pictures. Tests with RandomSource try
 * many seeds for rules that hold for every column, while those with ScriptedDraws feed exact
 * values to pin down the search, the exchange of tail counts and the number of draws used. Refused
 * requests must leave the draws untouched.
 */
#include "reels/RandomReelCounts.h"

#include "ScriptedDraws.h"
#include "platform/RandomSource.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

namespace tavlero::reels {
namespace {

// Counts are stored from index 1, one per picture, so index 0 is skipped and picture p ends up at
// p - 1.
std::vector<int> CountsOf(const RandomReelCounts& result, int n) {
  return {result.generatedCounts.begin() + 1, result.generatedCounts.begin() + 1 + n};
}

TEST(RandomReelCounts, TheLargestRandomCountFollowsThePictureCount) {
  const std::map<int, int> expected = {{3, 9},  {4, 8},  {5, 7},  {6, 6},  {7, 5},  {8, 4}, {9, 4},
                                       {10, 4}, {11, 3}, {12, 3}, {13, 3}, {14, 2}, {2, 0}, {15, 0}};
  // The largest count is 0 for 2 and 15 pictures, which lie outside the allowed range.
  for (const auto& [n, max] : expected) EXPECT_EQ(MaxRandomCountFor(n), max) << n;
}

// The fixed tail of each picture count, as the counts it adds.
const std::map<int, std::vector<int>> kFixedTails = {
    {8, {5, 1}},          {9, {1, 1, 5}},       {10, {2, 1, 1, 1, 5}},   {11, {1, 4}},
    {12, {1, 1, 4}},      {13, {1, 1, 1, 4}},   {14, {1, 1, 1, 1, 3}},
};

TEST(RandomReelCounts, EveryColumnFillsTheReelFromItsTailAndARandomRun) {
  RandomSource random;
  for (int n = 3; n <= kMaxPictures; ++n) {
    // Up to seven pictures the tail is one count: five pictures end with 13 - 5 = 8, which leaves
    // 16 stops for a run of four.
    std::vector<int> tail = n <= 7 ? std::vector<int>{13 - n} : kFixedTails.at(n);
    std::map<int, int> fivesAt;
    for (int seed = 1; seed <= 400; ++seed) {
      // The step of 31 is larger than any picture count, so no two picture counts share a seed.
      random.reseed(seed * 31 + n);
      const bool ordered = seed % 2 == 0;
      const RandomReelCounts result = GenerateRandomReelCounts(n, ordered, random);
      ASSERT_TRUE(result.ok()) << n;
      const std::vector<int> counts = CountsOf(result, n);
      const std::string what = "n " + std::to_string(n) + " seed " + std::to_string(seed);
      EXPECT_EQ(result.maxRandomCount, MaxRandomCountFor(n)) << what;
      int sum = 0;
      for (int c : counts) sum += c;
      ASSERT_EQ(sum, kStops) << what;
      for (int p = n + 1; p <= kMaxPictures; ++p) ASSERT_EQ(result.generatedCounts[p], 0) << what;
      // Take the tail away: what is left is the run, each 1..max.
      std::vector<int> run = counts;
      // Takes out one match per tail count, because the run may hold the same number. Removing all
      // equal values would eat into the run.
      for (int t : tail) {
        const auto at = std::find(run.begin(), run.end(), t);
        ASSERT_NE(at, run.end()) << what << " misses its fixed count " << t;
        run.erase(at);
      }
      for (int c : run) ASSERT_TRUE(c >= 1 && c <= result.maxRandomCount) << what << " run count " << c;
      // Sorting moves the tail count, so its place can be checked just for unordered columns. From
      // eight pictures on the tail counts change places, and finding them in the column has to do.
      if (ordered) {
        ASSERT_TRUE(std::is_sorted(counts.begin(), counts.end())) << what;
      } else if (n <= 7) {
        ASSERT_EQ(counts.back(), 13 - n) << what;
      }
      // The run goes up to 4 with eight pictures, so the one 5 in the column is the tail's.
      if (n == 8 && !ordered) ++fivesAt[std::find(counts.begin(), counts.end(), 5) - counts.begin() + 1];
    }
    // With eight pictures the fixed 5 can land on any of them.
    if (n == 8) {
      EXPECT_EQ(fivesAt.size(), 8u);
    }
  }
}

TEST(RandomReelCounts, ThreePicturesShareFourteenStopsBeforeTheLastTakesTen) {
  RandomSource random;
  for (int seed = 1; seed <= 300; ++seed) {
    random.reseed(seed);
    const std::vector<int> counts = CountsOf(GenerateRandomReelCounts(3, false, random), 3);
    // Two counts of at most 9 must make 14, so the first cannot be below 14 - 9 = 5.
    ASSERT_TRUE(counts[0] >= 5 && counts[0] <= 9) << counts[0];
    ASSERT_EQ(counts[0] + counts[1], 14);
    ASSERT_EQ(counts[2], 10);
  }
}

// The tail 1, 1, 1, 1, 3 takes 7 stops and leaves 17 for nine counts of at most 2. That can be
// made in one way, eight twos and a one, so just the order varies.
TEST(RandomReelCounts, FourteenPicturesAlwaysGetEightTwosFiveOnesAndAThree) {
  RandomSource random;
  std::vector<int> expected = {1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 3};
  for (int seed = 1; seed <= 200; ++seed) {
    random.reseed(seed);
    std::vector<int> counts = CountsOf(GenerateRandomReelCounts(14, seed % 2 == 0, random), 14);
    if (seed % 2 == 0) {
      ASSERT_EQ(counts, expected);
    }
    std::sort(counts.begin(), counts.end());
    ASSERT_EQ(counts, expected);
  }
}

TEST(RandomReelCounts, TheFirstWindowOfABatchWithTheTargetSumIsTaken) {
  ScriptedDraws draws;
  // Three pictures: runs of two counts 1..9 that make 14. The first batch
  // makes 14 only with its last draw, which no window holds.
  std::vector<int> first(98, 1);
  first.push_back(5);
  first.push_back(9);
  draws.addWhole(first, 9, 1);
  // 2 + 9 = 11 misses and 9 + 5 = 14 fits. The later 5 + 9 would fit too, but the search stops at
  // the first match, hence 9, 5 and the fixed 10.
  draws.addWhole({2, 9, 5, 9}, 9, 1);  // windows 2+9, 9+5: the second fits
  draws.add(0.0f, 96);
  const RandomReelCounts result = GenerateRandomReelCounts(3, false, draws);
  ASSERT_TRUE(result.ok());
  EXPECT_EQ(CountsOf(result, 3), (std::vector<int>{9, 5, 10}));
  // Two whole batches of 100: the second is drawn to its end although the match lies near its
  // start.
  EXPECT_EQ(draws.taken(), 200);
  EXPECT_EQ(draws.left(), 0u);
}

// Before the exchanges the column is 4 1 2 4 3 4 5 1. Picture 7 changes with 4, giving 4 1 2 5 3 4
// 4 1, then picture 8 with 1, giving 1 1 2 5 3 4 4 4. Rounding 4.5 up would have put the 5 at
// picture 5. The ordered column uses the same draws and is sorted afterwards.
TEST(RandomReelCounts, TailCountsChangePlaceWithHalvesRoundedToEven) {
  for (const bool ordered : {false, true}) {
    ScriptedDraws draws;
    draws.addWhole({4, 1, 2, 4, 3, 4}, 4, 1);  // eight pictures: a run of six making 18
    draws.add(0.0f, 94);
    draws.add(0.5f);  // picture 7 with 0.5 x 7 + 1 = 4.5: picture 4
    draws.add(0.0f);  // picture 8 with picture 1
    const RandomReelCounts result = GenerateRandomReelCounts(8, ordered, draws);
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(draws.left(), 0u);
    const std::vector<int> expected =
        ordered ? std::vector<int>{1, 1, 2, 3, 4, 4, 4, 5} : std::vector<int>{1, 1, 2, 5, 3, 4, 4, 4};
    EXPECT_EQ(CountsOf(result, 8), expected);
  }
}

// The picture count is checked before anything is drawn, so a refused call does not shift the
// results of later ones.
TEST(RandomReelCounts, PictureCountsOutsideThreeToFourteenAreRefused) {
  for (const int n : {0, 2, 15}) {
    ScriptedDraws draws;
    const RandomReelCounts result = GenerateRandomReelCounts(n, false, draws);
    EXPECT_FALSE(result.ok());
    EXPECT_EQ(result.failure, RandomReelCounts::Failure::pictureCount);
    EXPECT_EQ(result.reason(n).toStdString(), "A game needs 3 to 14 pictures, not " + std::to_string(n) + ".");
    EXPECT_EQ(draws.taken(), 0);
  }
}

TEST(RandomReelCounts, ARunThatCannotBeMadeIsRefusedWithoutDrawing) {
  CountColumn counts{};
  // Filled with 7 so that any write to the column, even a 0, shows in the comparison at the end.
  counts.fill(7);
  ScriptedDraws draws;
  EXPECT_FALSE(PickCountRun(counts, 3, 2, 2, 5, 0, draws));  // two counts of at most 2 never make 5
  EXPECT_FALSE(PickCountRun(counts, 3, 9, 2, 1, 0, draws));  // nor of at least 1 make 1
  EXPECT_FALSE(PickCountRun(counts, 8, 4, 6, 18, 8, draws));  // the exchange would pass picture 8
  EXPECT_EQ(draws.taken(), 0);
  CountColumn untouched{};
  untouched.fill(7);
  EXPECT_EQ(counts, untouched);
}

}  // namespace
}  // namespace tavlero::reels
