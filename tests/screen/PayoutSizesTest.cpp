/*
 * Checks how a win, measured in multiples of the bet, picks the speed, rays, sound, caption and
 * fanfare of its payout display, and how far a feature meter moves per tick. Each table row goes
 * through PayoutSizeFor and FanfareFor together; the meter step is tested apart, needing only an
 * amount.
 */
#include "screen/PayoutSizes.h"

#include <gtest/gtest.h>

namespace tavlero::screen {
namespace {

// Inputs first, then the expected results, filled by position, so a reordered field silently
// changes every row.
struct SizeCase {
  int amount;
  int bet;
  bool feature;
  int size, interval, rays, wave, caption, fanfare;
};

// Found by GoogleTest through the type's namespace, so a failing row is named by its win instead
// of raw bytes.
void PrintTo(const SizeCase& c, std::ostream* os) {
  *os << c.amount << " won at bet " << c.bet << (c.feature ? " in a free sequence" : "");
}

class PayoutSizes : public ::testing::TestWithParam<SizeCase> {};

// FanfareFor isn't told of the feature, so a feature payment's fanfare still follows the multiple
// of the bet.
TEST_P(PayoutSizes, SizeSpeedRaysSoundCaptionAndFanfare) {
  const SizeCase& c = GetParam();
  const PayoutSize p = PayoutSizeFor(c.amount, c.bet, c.feature);
  EXPECT_EQ(p.size, c.size);
  EXPECT_EQ(p.meterIntervalMs, c.interval);
  EXPECT_EQ(p.raysLit, c.rays);
  EXPECT_EQ(p.waveSlot, c.wave);
  EXPECT_EQ(p.captionSlot, c.caption);
  EXPECT_EQ(FanfareFor(c.amount, c.bet), c.fanfare);
}

// Neighbouring rows pin the band edges: 4 x 3 at bet 3 is size 1, 5 x 3 is size 2.
INSTANTIATE_TEST_SUITE_P(
    Sizes, PayoutSizes,
    ::testing::Values(SizeCase{5000, 5, false, 8, 18, 48, 37, 24, 43},  // 1000 x the bet
                      SizeCase{999 * 5, 5, false, 7, 36, 40, 36, 23, 42},
                      SizeCase{250 * 2, 2, false, 7, 36, 40, 36, 23, 42},
                      SizeCase{249, 1, false, 6, 54, 32, 35, 22, 41},
                      SizeCase{1, 1, false, 1, 288, 4, 30, 17, 0},
                      SizeCase{4 * 3, 3, false, 1, 288, 4, 30, 17, 0},
                      SizeCase{5 * 3, 3, false, 2, 216, 8, 31, 18, 0},
                      SizeCase{10, 1, false, 3, 162, 16, 32, 19, 0},
                      SizeCase{25, 1, false, 4, 108, 24, 33, 20, 40},
                      SizeCase{99, 1, false, 5, 72, 28, 34, 21, 40},
                      SizeCase{5000, 1, false, 9, 10, 48, 38, 25, 43},
                      // Jackpot or money back: the absolute amount, no wave, no caption.
                      SizeCase{12, 1, true, 0, 162, 16, 0, 0, 0},
                      SizeCase{199, 2, true, 0, 54, 32, 0, 0, 0},  // x = 99.5: no fanfare
                      SizeCase{7000, 1, true, 0, 18, 48, 0, 0, 43},
                      SizeCase{0, 1, false, 0, 0, 0, 0, 0, 0}));

// The division rounds up to count a last, partial tick: 10001 at step 101 takes 100 ticks.
TEST(FeatureMeter, LargePaymentsFinishInAFewHundredTicks) {
  EXPECT_EQ(FeatureMeterStep(12), 1);
  EXPECT_EQ(FeatureMeterStep(100), 1);
  EXPECT_EQ(FeatureMeterStep(10000), 100);
  EXPECT_EQ(FeatureMeterStep(10001), 101);
  for (int amount : {101, 999, 12345, 2000000}) {
    const int step = FeatureMeterStep(amount);
    EXPECT_LE((amount + step - 1) / step, kFeatureMeterTicks) << amount;
  }
}

}  // namespace
}  // namespace tavlero::screen
