/*
 * Checks the drag-to-crop band of a picture viewer without a window, by feeding it pointer
 * positions and reading back its state. A press sets the anchor, moves may enter a scroll zone at
 * the edge, ticks then scroll the bars, and a release fits the rectangle to the picture. Scrolling
 * runs in a loop: tick calls the port, the port stores the new value and calls rebase on the same
 * band. Pointer positions count in picture pixels, so a scrolled view shifts its scroll zones by
 * the bar values.
 */
#include "pictures/RubberBand.h"

#include <gtest/gtest.h>

namespace tavlero::pictures {
namespace {

// Bars that move at once and rebase the band, as the viewer's bars do.
class FakeBars : public ScrollPort {
 public:
  // Keeps only a reference, so the band must outlive the bars; the tests declare the band first
  // for that reason.
  explicit FakeBars(RubberBand& band) : band_(band) {}
  ScrollView view() const override { return v; }
  void setBarValue(ScrollAxis axis, int value) override {
    (axis == ScrollAxis::Horizontal ? v.hValue : v.vValue) = value;
    // Counts calls, not changes of value, so a test that finds 0 here knows that no tick reached
    // the bars at all.
    ++moves;
    band_.rebase(axis, v);
  }
  ScrollView v;
  int moves = 0;

 private:
  RubberBand& band_;
};

// A 1000 x 1000 picture in the reel-picture viewport: both bars shown.
ScrollView bothBars(int hValue = 0, int vValue = 0) {
  // The numbers agree with each other: 1000 - 448 leaves 552 to scroll, which goes up to 560 as a
  // multiple of 16. A small change is 560 / 16 = 35, and the margin is one more. With the bars at
  // 0 the inner area therefore runs from 36 to 448 - 36 = 412 on both axes.
  ScrollView v;
  v.hBarShown = v.vBarShown = true;
  v.marginX = v.marginY = 36;
  v.hValue = hValue;
  v.vValue = vValue;
  v.hMaximum = v.vMaximum = 560;
  v.hSmall = v.vSmall = 35;
  v.width = v.height = 448;
  return v;
}

// The picture's size, the press point, the release point, then the crop expected. The size keeps
// its sign, negative for a drag left or up, and the corner is the anchor plus the size: a press at
// (100, 80) with size (-60, -30) ends at (40, 50).
struct CropCase {
  const char* name;
  bool square;
  int pw, ph;
  int ax, ay, rx, ry;
  int sizeX, sizeY;
  int cornerX, cornerY;
};

class CropTable : public ::testing::TestWithParam<CropCase> {};

TEST_P(CropTable, ReleaseFitsAndSquaresTheRectangle) {
  const CropCase& c = GetParam();
  RubberBand band;
  band.press(c.ax, c.ay);
  const CropRect r = band.release(c.rx, c.ry, c.pw, c.ph, c.square);
  EXPECT_EQ(band.cropSize(), (PixelPoint{c.sizeX, c.sizeY}));
  EXPECT_FALSE(band.dragging());
  // A size of 0 marks the rows without a crop. Their corner is not compared, and the copied
  // rectangle must be empty.
  if (c.sizeX == 0) {
    EXPECT_TRUE(r.empty());
    EXPECT_EQ(band.lines(), BandLines::Hidden);
    return;
  }
  EXPECT_EQ(band.cropCorner(), (PixelPoint{c.cornerX, c.cornerY}));
  EXPECT_EQ(band.lines(), BandLines::Solid);
  // The copied rectangle lies inside the picture.
  EXPECT_GE(r.left, 0);
  EXPECT_GE(r.top, 0);
  EXPECT_LE(r.left + r.width, c.pw);
  EXPECT_LE(r.top + r.height, c.ph);
  EXPECT_EQ(r.width, std::abs(c.sizeX));
  EXPECT_EQ(r.height, std::abs(c.sizeY));
}

// A square takes the shorter side: 60 across and 30 down give 30 by 30. The picture's edge limits
// it too: from x = 180 in a width of 200 only 20 remain, so both sides become 20. A straight drag
// down from (190, 10) still gives a square, cut to the 10 pixels left at the right edge, while the
// same drag upward gives no crop.
INSTANTIATE_TEST_SUITE_P(
    Releases, CropTable,
    ::testing::Values(
        CropCase{"clickWithoutMove", false, 500, 500, 100, 80, 100, 80, 0, 0, 0, 0},
        CropCase{"freeUpLeft", false, 500, 500, 100, 80, 40, 50, -60, -30, 40, 50},
        CropCase{"squareCutsWidth", true, 500, 500, 100, 100, 160, 130, 30, 30, 130, 130},
        CropCase{"squareCutsHeight", true, 500, 500, 100, 100, 40, 180, -60, 60, 40, 160},
        CropCase{"squareFitsToTheRightEdge", true, 200, 500, 180, 100, 260, 150, 20, 20, 200, 120},
        CropCase{"freeClampsToThePicture", false, 250, 200, 50, 40, -15, 300, -50, 160, 0, 200},
        CropCase{"squareStraightDownStaysInside", true, 200, 500, 190, 10, 190, 50, 10, 10, 200, 20},
        CropCase{"squareStraightAcrossStaysInside", true, 500, 100, 10, 90, 60, 90, 10, 10, 20, 100},
        CropCase{"squareStraightUpIsNoCrop", true, 200, 500, 190, 50, 190, 10, 0, 0, 0, 0},
        CropCase{"freeZeroWidthIsNoCrop", false, 500, 500, 100, 100, 100, 180, 0, 0, 0, 0}),
    [](const ::testing::TestParamInfo<CropCase>& info) { return std::string(info.param.name); });

TEST(RubberBandTest, ConsumingTheCropLeavesNoneForTheNextDrop) {
  RubberBand band;
  band.press(10, 10);
  band.release(50, 40, 100, 100, false);
  ASSERT_TRUE(band.hasCrop());
  band.consume();
  EXPECT_FALSE(band.hasCrop());
  // Consuming clears the anchor as well as the size, so no corner of the old crop stays behind.
  EXPECT_EQ(band.cropAnchor(), (PixelPoint{0, 0}));
  EXPECT_EQ(band.lines(), BandLines::Hidden);
}

TEST(RubberBandTest, SectorTangentsAreTheCompassBorders) {
  const RubberBand band;
  EXPECT_NEAR(band.sectorTangents()[0], 0.4142146, 1e-5);
  // The tolerance is tighter than it looks: the exact tangent of 67.5 degrees is 2.4142136, about
  // 1.9e-5 from this value, so exact tangents would fail here and on the next line.
  EXPECT_NEAR(band.sectorTangents()[1], 2.4142325, 1e-5);
  EXPECT_NEAR(band.sectorTangents()[2], -2.4141822, 1e-5);
  EXPECT_NEAR(band.sectorTangents()[3], -0.4142060, 1e-5);
}

TEST(RubberBandTest, RightBandScrollsRightOneSmallChangeUntilTheEnd) {
  // The second start has the bar at its maximum already, so the same drag must leave it at 560
  // instead of going on to 595.
  for (const int start : {0, 560}) {
    RubberBand band;
    FakeBars bars(band);
    bars.v = bothBars(start, 0);
    band.press(start + 300, 200);
    band.move(start + 300, 200, bars.v);
    band.move(start + 430, 210, bars.v);  // enters the right zone
    band.move(start + 440, 212, bars.v);  // slight downward slant: s <= t5
    // Entering the zone at (start + 430, 210) records a point one pixel less on both axes. The
    // slope is later taken from there.
    EXPECT_EQ(band.dragPrevious(), (PixelPoint{start + 429, 209}));
    band.tick(bars);
    // The drag runs 11 right and 3 down from the recorded point. Plain rise over run would be
    // about 0.27, so the slope compared here follows another convention, in which a nearly level
    // drag lies beyond the steep borders.
    EXPECT_LT(band.dragSlope(), band.sectorTangents()[2]);
    EXPECT_EQ(bars.v.hValue, start == 0 ? 35 : 560) << start;
    EXPECT_EQ(bars.v.vValue, 0) << start;
  }
}

TEST(RubberBandTest, LeftBandStepsBySlope) {
  struct Case {
    int enterY, moveY;
    int hValue, vValue;
  };
  // Coming in moving left with a slight downward slant (s > t3): left and
  // down; with a slight upward slant (s <= t5): left only.
  for (const Case c : {Case{302, 305, 65, 135}, Case{298, 296, 65, 100}}) {
    RubberBand band;
    FakeBars bars(band);
    bars.v = bothBars(100, 100);
    band.press(300, 300);
    band.move(300, 300, bars.v);
    // With the bar at 100 and a margin of 36, the left zone ends at x = 136, so 130 lies inside
    // it. One small change left is 100 - 35 = 65, and one down is 100 + 35 = 135.
    band.move(130, c.enterY, bars.v);
    band.move(110, c.moveY, bars.v);
    band.tick(bars);
    EXPECT_EQ(bars.v.hValue, c.hValue) << c.moveY;
    EXPECT_EQ(bars.v.vValue, c.vValue) << c.moveY;
  }
}

TEST(RubberBandTest, ADragInsideTheInnerAreaNeverScrolls) {
  RubberBand band;
  FakeBars bars(band);
  bars.v = bothBars(0, 0);
  band.press(100, 100);
  // The pointer goes from 100 to 280 on both axes, within the inner area of 36 to 412, so no entry
  // point is recorded and the ticks find nothing to scroll.
  for (int x = 100; x < 300; x += 20) {
    band.move(x, x, bars.v);
    band.tick(bars);
  }
  EXPECT_EQ(band.dragPrevious(), (PixelPoint{0, 0}));
  EXPECT_EQ(bars.moves, 0);
}

TEST(RubberBandTest, WithoutShownBarsTicksOnlyRedraw) {
  RubberBand band;
  FakeBars bars(band);
  // Only the size is set; the bar fields keep the defaults of the view.
  bars.v.width = bars.v.height = 200;
  band.press(100, 100);
  band.move(250, 250, bars.v);  // past the edge: the zone is entered
  band.move(260, 255, bars.v);
  band.tick(bars);
  EXPECT_EQ(bars.moves, 0);
  EXPECT_EQ(band.lines(), BandLines::Dashed);
}

}  // namespace
}  // namespace tavlero::pictures
