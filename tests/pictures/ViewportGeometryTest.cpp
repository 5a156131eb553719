/*
 * Checks where a picture's viewport and scroll bars are placed, and how file patterns and listed
 * paths are put together. The layout takes a host, the picture's size and the two screen scales.
 * It shrinks the viewport to a small picture, or caps it at the host's size and shows a bar on
 * each axis that overflows. The bar ranges and the margins follow from that overflow.
 */
#include "pictures/ViewportGeometry.h"

#include "pictures/FilePatterns.h"

#include <gtest/gtest.h>

namespace tavlero::pictures {
namespace {

// The bar figures derive from the overflow, rounded up to a multiple of 16. For a width of 1000 in
// 448 that is 552, so 560; the large change is 560 / 8 = 70, the small one 560 / 16 = 35, and the
// margin 36. The quote editor divides by 6 and 12 instead: 1000 - 336 = 664 goes up to 672, giving
// 112 and 56.
struct ViewportCase {
  const char* name;
  bool quoteEditor;
  int pw, ph;
  int left, top, width, height;
  bool hShown;
  int hTop, hLength, hMax, hLarge, hSmall;
  bool vShown;
  int vLeft, vLength, vMax, vLarge, vSmall;
  int marginX, marginY;
};

class ViewportTable : public ::testing::TestWithParam<ViewportCase> {};

TEST_P(ViewportTable, ViewportAndBarsAtScaleOne) {
  const ViewportCase& c = GetParam();
  const CropViewerHost& host = c.quoteEditor ? quoteEditorHost() : reelPictureHost();
  const ViewportGeometry g = layoutViewport(host, c.pw, c.ph, 1.0, 1.0);
  EXPECT_TRUE(g.rangesFit);
  EXPECT_EQ(g.left, c.left);
  EXPECT_EQ(g.top, c.top);
  EXPECT_EQ(g.width, c.width);
  EXPECT_EQ(g.height, c.height);
  EXPECT_EQ(g.horizontal.shown, c.hShown);
  // The horizontal bar starts at the viewport's left edge and lies directly under it, so a picture
  // 300 high puts it at 16 + 300 = 316. The vertical bar follows the right edge in the same way.
  EXPECT_EQ(g.horizontal.left, c.left);
  EXPECT_EQ(g.horizontal.top, c.hTop);
  EXPECT_EQ(g.horizontal.length, c.hLength);
  EXPECT_EQ(g.vertical.shown, c.vShown);
  EXPECT_EQ(g.vertical.top, c.top);
  EXPECT_EQ(g.vertical.left, c.vLeft);
  EXPECT_EQ(g.vertical.length, c.vLength);
  if (c.hShown) {
    EXPECT_EQ(g.horizontal.maximum, c.hMax);
    EXPECT_EQ(g.horizontal.largeChange, c.hLarge);
    EXPECT_EQ(g.horizontal.smallChange, c.hSmall);
  } else {
    // A hidden bar needs only a maximum of 0 or less. The zeros in its row are not compared, nor
    // are its step sizes.
    EXPECT_LE(g.horizontal.maximum, 0);
  }
  if (c.vShown) {
    EXPECT_EQ(g.vertical.maximum, c.vMax);
    EXPECT_EQ(g.vertical.largeChange, c.vLarge);
    EXPECT_EQ(g.vertical.smallChange, c.vSmall);
  } else {
    EXPECT_LE(g.vertical.maximum, 0);
  }
  // One overflowing axis sets both margins: the tall picture has only a vertical bar, with a small
  // change of 29, yet expects 30 on each axis.
  EXPECT_EQ(g.marginX, c.marginX);
  EXPECT_EQ(g.marginY, c.marginY);
}

// A single pixel too many already costs a whole unit: 449 in 448 overflows by 1, which becomes a
// maximum of 16, while exactly 448 shows no bar.
INSTANTIATE_TEST_SUITE_P(
    Pictures, ViewportTable,
    ::testing::Values(
        ViewportCase{"wide", false, 1000, 300, 144, 16, 448, 300, true, 316, 448, 560, 70, 35, false, 592, 300, 0, 0, 0, 36, 36},
        ViewportCase{"justOver", false, 460, 460, 144, 16, 448, 448, true, 464, 448, 16, 2, 1, true, 592, 448, 16, 2, 1, 2, 2},
        ViewportCase{"tall", false, 300, 900, 144, 16, 300, 448, false, 464, 300, 0, 0, 0, true, 444, 448, 464, 58, 29, 30, 30},
        ViewportCase{"exact", false, 448, 448, 144, 16, 448, 448, false, 464, 448, 0, 0, 0, false, 592, 448, 0, 0, 0, 0, 0},
        ViewportCase{"onePixelOver", false, 449, 449, 144, 16, 448, 448, true, 464, 448, 16, 2, 1, true, 592, 448, 16, 2, 1, 2, 2},
        ViewportCase{"small", false, 100, 50, 144, 16, 100, 50, false, 66, 100, 0, 0, 0, false, 244, 50, 0, 0, 0, 0, 0},
        ViewportCase{"quoteEditor", true, 1000, 1000, 118, 12, 336, 336, true, 348, 336, 672, 112, 56, true, 454, 336, 672, 112, 56, 57, 57}),
    [](const ::testing::TestParamInfo<ViewportCase>& info) { return std::string(info.param.name); });

TEST(ViewportGeometryTest, ScaledScreenScalesTheViewportAndTheScrollUnit) {
  // At 1.5 x 1.25 the reel-picture viewport is 672 x 560 at (216, 20); the
  // units are 24 and 20 pixels.
  const ViewportGeometry g = layoutViewport(reelPictureHost(), 1000, 1000, 1.5, 1.25);
  EXPECT_EQ(g.left, 216);
  EXPECT_EQ(g.top, 20);
  EXPECT_EQ(g.width, 672);
  EXPECT_EQ(g.height, 560);
  EXPECT_EQ(g.horizontal.maximum, 336);  // 328 up to a multiple of 24
  EXPECT_EQ(g.vertical.maximum, 440);    // 440 is a multiple of 20
  EXPECT_EQ(g.horizontal.top, 580);      // (16 + 448) x 1.25
  EXPECT_EQ(g.vertical.left, 888);       // (144 + 448) x 1.5
}

TEST(FilePatternsTest, EntriesGiveThePatternBetweenTheirParentheses) {
  // The entries are picked by index below, so their order counts as well as their number.
  ASSERT_EQ(patternEntries().size(), 8);
  EXPECT_EQ(patternOfEntry(patternEntries().at(0)), "*.bmp;*.ico;*.wmf;*.gif;*.jpg;*.jpeg;*.png");
  EXPECT_EQ(patternOfEntry(patternEntries().at(3)), "*.wmf");
  EXPECT_EQ(patternOfEntry(patternEntries().at(5)), "*.jpg;*.jpeg");
  EXPECT_EQ(patternOfEntry(patternEntries().at(6)), "*.png");
  EXPECT_EQ(patternOfEntry(patternEntries().last()), "*.*");
  EXPECT_EQ(nameFiltersOf("*.bmp;*.ico"), (QStringList{"*.bmp", "*.ico"}));
  // As a Qt name filter, "*.*" would match only names with a dot in them, so the pattern for all
  // files has to become "*".
  EXPECT_EQ(nameFiltersOf("*.*"), (QStringList{"*"}));
}

TEST(FilePatternsTest, ARootDirectoryIsNotGivenASecondSeparator) {
  EXPECT_EQ(listedFilePath("/", "a.bmp"), "/a.bmp");
  EXPECT_EQ(listedFilePath("/home/pics", "a.bmp"), "/home/pics/a.bmp");
}

}  // namespace
}  // namespace tavlero::pictures
