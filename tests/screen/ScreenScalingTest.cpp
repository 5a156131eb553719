/*
 * Checks how a work area becomes two scale factors, and how a row number becomes a vertical offset
 * on the reels. The factor tests call ComputeScaleFactors directly, while the pitch tests run one
 * body over a table of PitchCase values.
 */
#include "screen/ScreenScaling.h"

#include <gtest/gtest.h>

namespace tavlero::screen {
namespace {

TEST(ScreenScaling, WorkAreaStretchesTheDesign) {
  // Pixels times 15, over the design size: 1920 x 15 / 12060 = 2.388 and 1040 x 15 / 8775 = 1.778.
  const ScaleFactors f = ComputeScaleFactors(1920, 1040, 15, 15);
  EXPECT_NEAR(f.x, 2.388, 0.001);
  EXPECT_NEAR(f.y, 1.778, 0.001);
}

TEST(ScreenScaling, VeryWideWorkAreaNarrowsTheHorizontalFactor) {
  const ScaleFactors f = ComputeScaleFactors(5120, 1400, 15, 15);
  EXPECT_NEAR(f.y, 2.393, 0.001);
  // The plain factor 6.368 is 2.66 times the vertical one, above 20/9, so it is cut by 16/21.
  EXPECT_NEAR(f.x, 6.368 * 16 / 21, 0.001);
  EXPECT_NEAR(f.x, 4.852, 0.001);
}

TEST(ScreenScaling, RatioOfExactlyTwentyNinthsKeepsTheFactor) {
  // 20/9 of the design's proportions: x / y == 20/9 exactly is not above it.
  const ScaleFactors f = ComputeScaleFactors(12060 * 20, 8775 * 9, 1, 1);
  EXPECT_FLOAT_EQ(f.x, 20.0f);
  EXPECT_FLOAT_EQ(f.y, 9.0f);
}

struct PitchCase {
  int pw;
  double areaHeight;
  float scale;
  bool big;
  int expectedPitch;
};

// GoogleTest finds this by its name and namespace, and prints a failing case with it.
void PrintTo(const PitchCase& c, std::ostream* os) {
  *os << "pitch " << c.pw << ", area " << c.areaHeight << ", scale " << c.scale << (c.big ? ", big pictures" : "");
}

class ReelPitch : public ::testing::TestWithParam<PitchCase> {};

TEST_P(ReelPitch, RowOneIsThePitch) {
  const PitchCase& c = GetParam();
  EXPECT_EQ(ReelRowOffset(1, c.pw, c.areaHeight, c.scale, c.big), c.expectedPitch);
  // The pitch is rounded before it is multiplied: 1851.5 becomes 1852, so row 3 lies at 5556.
  EXPECT_EQ(ReelRowOffset(3, c.pw, c.areaHeight, c.scale, c.big), 3 * c.expectedPitch);
  EXPECT_EQ(ReelRowOffset(0, c.pw, c.areaHeight, c.scale, c.big), 0);
  EXPECT_EQ(ReelRowOffset(-1, c.pw, c.areaHeight, c.scale, c.big), -c.expectedPitch);
}

// Areas of 3000 and 4000 keep a third below the cell, so the scale alone picks the pitch; 1.27 and
// 1.28 straddle the first step for big pictures.
INSTANTIATE_TEST_SUITE_P(
    Bands, ReelPitch,
    ::testing::Values(
        // A third of the area above the cell: the third less 7 x scale.
        PitchCase{1080, 3195 * 1.75, 1.75f, false, 1852},  // 1851.5, half to even
        PitchCase{1080, 3195, 1.0f, false, 1080},          // third 1065 is not above 1080
        PitchCase{1080, 3000, 1.28f, false, 1380},         // 1080 x 23/18
        PitchCase{1080, 3000, 1.4f, false, 1500},          // 1080 x 25/18
        PitchCase{1080, 3000, 1.52f, false, 1680},         // 1080 x 28/18
        PitchCase{1080, 3000, 1.6f, false, 1860},          // 1080 x 31/18
        PitchCase{1560, 4000, 1.28f, true, 1980},          // 1560 x 99/78
        PitchCase{1560, 4000, 1.4f, true, 2220},           // 1560 x 111/78
        PitchCase{1560, 4000, 1.52f, true, 2520},          // 1560 x 21/13
        PitchCase{1560, 4000, 1.6f, true, 2880},           // 1560 x 144/78
        PitchCase{1560, 4000, 1.27f, true, 1560}));

}  // namespace
}  // namespace tavlero::screen
