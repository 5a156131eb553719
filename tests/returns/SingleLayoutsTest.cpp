// The layouts of several singles: which lines each takes on small designs
// where nothing else pays (filler pictures on one reel each), and at which prize.

#include "DesignSketch.h"

#include "returns/ExactReturn.h"

#include <gtest/gtest.h>

using namespace tavlero;
using namespace tavlero::testing;


TEST(SingleLayouts, FiveAnyPositionSinglesOnceForTheLowest) {
  DesignSketch sketch(6);
  for (int p = 1; p <= 5; ++p) sketch.Pays(p, "AP", {0, 0, 0, 0, p}).Stops(p, 2);
  const TestDesign d = sketch.Build();
  EXPECT_EQ(LinesOf(d, 1, 12).at(15), 120 * 32);
  EXPECT_EQ(LinesOf(d, 2, 12).lines(), 0);
}

TEST(SingleLayouts, FourAnyPositionSinglesAndABreaker) {
  DesignSketch sketch(5);
  for (int p = 1; p <= 4; ++p) sketch.Pays(p, "AP", {0, 0, 0, 0, p}).Stops(p, 2);
  EXPECT_EQ(LinesOf(sketch.Build(), 1, 13).at(10), 120 * 16 * 16);
}

TEST(SingleLayouts, ThreeAnyPositionSinglesAndTwoFreeReels) {
  DesignSketch sketch(4);
  sketch.Pays(1, "AP", {0, 0, 0, 0, 1}).Stops(1, 2);
  sketch.Pays(2, "AP", {0, 0, 0, 0, 2}).Stops(2, 2);
  sketch.Pays(3, "AP", {0, 0, 0, 0, 3}).Stops(3, 4);
  EXPECT_EQ(LinesOf(sketch.Build(), 1, 14).at(6), 60 * 2 * 8 * 16 * 16);
}

TEST(SingleLayouts, TwoAnyPositionSinglesAndThreeFreeReels) {
  const TestDesign d =
      DesignSketch(2).Pays(1, "AP", {0, 0, 0, 0, 1}).Stops(1, 2).Pays(2, "AP", {0, 0, 0, 0, 2}).Stops(2, 2).Build();
  EXPECT_EQ(LinesOf(d, 1, 15).at(3), 20 * 4 * 20 * 20 * 20);
}
