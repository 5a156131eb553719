/*
 * Draws numbers under fixed seeds and checks that reseeding repeats a sequence exactly, that seeds
 * 1 to 200 differ within their first four values, and that values lie evenly in [0, 1).
 */
#include "platform/RandomSource.h"

#include <gtest/gtest.h>
#include <set>

using tavlero::RandomSource;

TEST(RandomSource, RestartAndReseedRepeatTheSequence) {
  RandomSource a, b;
  a.reseed(12345);
  for (int i = 0; i < 17; ++i) a.next();
  // The 17 draws before this must leave no trace in what the new seed gives.
  a.restart();
  a.reseed(777);
  b.reseed(777);
  for (int i = 0; i < 1000; ++i) {
    const float x = a.next();
    ASSERT_EQ(x, b.next());
    ASSERT_GE(x, 0.0f);
    ASSERT_LT(x, 1.0f);
  }
}

TEST(RandomSource, DistinctSeedsGiveDistinctSequences) {
  std::set<std::vector<float>> seen;
  for (int seed = 1; seed <= 200; ++seed) {
    RandomSource r;
    r.reseed(seed);
    std::vector<float> first(4);
    for (float& x : first) x = r.next();
    seen.insert(first);
  }
  EXPECT_EQ(seen.size(), 200u);
}

TEST(RandomSource, ValuesAreUniform) {
  RandomSource r;
  r.reseed(42);
  int buckets[10] = {};
  const int n = 100000;
  for (int i = 0; i < n; ++i) buckets[static_cast<int>(r.next() * 10)]++;
  // Each bucket should hold 10000 of the 100000 draws, give or take 1000.
  for (int count : buckets) EXPECT_NEAR(count, n / 10, n / 100);
}
