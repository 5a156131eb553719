/*
 * Checks the random draws that fill the spin parameter table: step sizes, turn counts, first step
 * row and background track. Values are tested against the range or set they may come from. The
 * number of draws is tested by running two equally seeded sources side by side, since one draw
 * more or less would shift every later value of the sequence.
 */
#include "screen/SpinParameters.h"

#include "platform/RandomSource.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tavlero::screen {
namespace {

TEST(SpinParameters, StepSizesAreThePitchOverTheDrawnDivisors) {
  RandomSource random;
  random.reseed(3);
  SpinParameterTable table{};
  const int pitch = 1851;
  DrawStepSizes(table, pitch, random);
  // Accepts the pitch divided by any whole divisor from low to high, rounded to nearest. For 1851,
  // divisors 2 and 3 allow 926 (from 925.5) and 617; cutting off the fraction would give 925 and
  // fail.
  auto isQuotient = [pitch](int value, int low, int high) {
    for (int d = low; d <= high; ++d) {
      if (value == static_cast<int>(std::nearbyint(double(pitch) / d))) return true;
    }
    return false;
  };
  for (int i = 0; i <= 24; ++i) {
    EXPECT_TRUE(isQuotient(table[1][i], 2, 3)) << i;
    EXPECT_TRUE(isQuotient(table[2][i], 1, 2)) << i;
    EXPECT_TRUE(isQuotient(table[3][i], 3, 4)) << i;
    EXPECT_TRUE(isQuotient(table[4][i], 4, 5)) << i;
  }
  for (int r = 0; r < 5; ++r) EXPECT_TRUE(table[0][r] == 4 || table[0][r] == 5);
}

TEST(SpinParameters, DrawsComeInTheirFixedOrder) {
  // 100 step-size draws and 5 turn counts, then one row draw: the 107th
  // value of the sequence is the first background draw.
  RandomSource a, b;
  a.reseed(11);
  b.reseed(11);
  SpinParameterTable table{};
  DrawStepSizes(table, 1000, a);
  DrawFirstStepRow(table, 0, a);
  for (int i = 0; i < 106; ++i) b.next();
  EXPECT_EQ(a.next(), b.next());
}

TEST(SpinParameters, BackgroundTrackByTheMusicOrder) {
  RandomSource random;
  SpinParameterTable table{};
  DrawBackgroundTrack(table, 3, 5, random);
  EXPECT_EQ(table[0][kNextTrackEntry], 46);
  DrawBackgroundTrack(table, 3, 0, random);
  EXPECT_EQ(table[0][kNextTrackEntry], -1);
  DrawBackgroundTrack(table, -1, 0, random);
  EXPECT_EQ(table[0][kNextTrackEntry], 44);
  for (int i = 0; i < 50; ++i) {
    DrawBackgroundTrack(table, -2, 7, random);
    EXPECT_GE(table[0][kNextTrackEntry], 44);
    EXPECT_LE(table[0][kNextTrackEntry], 50);
  }
  // Order 0: the background never steps, and no win fanfare is taken for it.
  DrawBackgroundTrack(table, 0, 7, random);
  EXPECT_EQ(table[0][kNextTrackEntry], -1);
}

TEST(SpinParameters, BackgroundDrawCounts) {
  for (int order : {-3, 0, 2}) {
    RandomSource a, b;
    a.reseed(5);
    b.reseed(5);
    SpinParameterTable table{};
    DrawBackgroundTrack(table, order, 4, a);
    // A negative order costs two draws; zero or a positive order still costs one, though the
    // resulting track is fixed.
    const int draws = order < 0 ? 2 : 1;
    for (int i = 0; i < draws; ++i) b.next();
    EXPECT_EQ(a.next(), b.next()) << order;
  }
}

TEST(SpinParameters, FirstStepRowReadsTheTableBeforeItsRenewal) {
  RandomSource random;
  SpinParameterTable table{};
  // The row comes from entries selector + 1 to selector + 3, so selector 4 can reach entry 7, the
  // last one filled. Selector 2, for example, may give 103, 104 or 105.
  for (int i = 0; i <= 7; ++i) table[0][i] = 100 + i;
  for (int selector = 0; selector <= 4; ++selector) {
    const int row = DrawFirstStepRow(table, selector, random);
    EXPECT_GE(row, 101 + selector);
    EXPECT_LE(row, 103 + selector);
  }
}

}  // namespace
}  // namespace tavlero::screen
