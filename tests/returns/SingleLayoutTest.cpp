// The single-prize layout: the single of a picture with nothing else paying
// (filler pictures on one reel each).

#include "DesignSketch.h"

#include "returns/ExactReturn.h"

#include <gtest/gtest.h>

using namespace tavlero;
using namespace tavlero::testing;

TEST(SingleLayout, LeftToRightSingleOnReelOneOnly) {
  const TestDesign d = DesignSketch(1).Pays(1, "LR", {0, 0, 0, 0, 2}).Stops(1, {3, 0, 0, 0, 0}).Build();
  EXPECT_EQ(LinesOf(d, 1, 16).at(2), 3 * 24 * 24 * 24 * 24);
}

TEST(SingleLayout, AnyPositionSingleTakesEachReelOnce) {
  const TestDesign d = DesignSketch(1).Pays(1, "AP", {0, 0, 0, 0, 1}).Stops(1, 2).Build();
  EXPECT_EQ(LinesOf(d, 1, 16).at(1), 5 * 2 * 22 * 22 * 22 * 22);
}

TEST(SingleLayout, BothWaysSingleOnBothEndsPaysTwiceOnce) {
  const TestDesign d = DesignSketch(1).Pays(1, "LR RL", {0, 0, 0, 1, 3}).Stops(1, {2, 0, 0, 0, 2}).Build();
  const LayoutLines lines = LinesOf(d, 1, 16);
  EXPECT_EQ(lines.at(6), 2 * 2 * 24 * 24 * 24);
  EXPECT_EQ(lines.at(3), 2 * 2 * 22 * 24 * 24 * 24);  // one end only, each way
}
