/*
 * Checks where the parts of the game screen land once the horizontal and vertical scale factors
 * are applied. Apart from the last test, which checks plain lookups, each starts from a fresh
 * DesignedGeometry and has placing functions change it in place, through laidOut or directly. The
 * results are compared with the design's numbers times a factor, plus any fixed offset.
 */
#include "screen/ScreenLayout.h"

#include "rules/PrizePanelPlaces.h"

#include <gtest/gtest.h>

namespace tavlero::screen {
namespace {

ScreenGeometry laidOut(float sx, float sy, bool big, bool quotes = true) {
  ScreenGeometry g = DesignedGeometry();
  LayoutGameScreen(g, {{sx, sy}, big, quotes});
  return g;
}

TEST(ScreenLayout, WindowIsTheDesignTimesTheFactors) {
  const ScreenGeometry g = laidOut(1.5f, 1.25f, false);
  EXPECT_DOUBLE_EQ(g.form.width, 12060 * 1.5);
  EXPECT_DOUBLE_EQ(g.form.height, 8775 * 1.25);
}

TEST(ScreenLayout, AtScaleOneTheNormalArrangementKeepsTheDesignedPlaces) {
  const ScreenGeometry designed = DesignedGeometry();
  // The vertical factor is 0.75 so that a kept place and a scaled one differ; with both factors at
  // 1 the two groups of checks below could not be told apart.
  const ScreenGeometry g = laidOut(1.0f, 0.75f, false);
  EXPECT_EQ(g.Lnptr, designed.Lnptr);
  for (int i : {0, 4, 6, 7}) EXPECT_EQ(g.lblmisc[i], designed.lblmisc[i]) << i;
  EXPECT_EQ(g.lblprizemeter[0], designed.lblprizemeter[0]);
  EXPECT_EQ(g.lblmisc[8].top, designed.lblmisc[8].top);
  EXPECT_EQ(g.lblrandom, designed.lblrandom);
  EXPECT_EQ(g.Candy[0].left, designed.Candy[0].left);
  // Still scaled: the reel area, the panel, the caption of money back.
  EXPECT_DOUBLE_EQ(g.frapicarea.height, 3195 * 0.75);
  EXPECT_DOUBLE_EQ(g.frapicarea.top, 3050 * 0.75 - 10);
  EXPECT_DOUBLE_EQ(g.lblprize[20].top, designed.lblprize[20].top * 0.75);
  EXPECT_DOUBLE_EQ(g.Candy[0].height, designed.Candy[0].height * 0.75);
}

// The horizontal factor 2 lies above the 1.4 cap, so Candy[0] is about 3549 wide, not 5070. The
// cap is written as a float division because the double 1.4 differs from it by more than
// EXPECT_DOUBLE_EQ allows.
TEST(ScreenLayout, ScaledUpPointersTouchTheReelArea) {
  const ScreenGeometry g = laidOut(2.0f, 1.5f, false);
  for (int i = 0; i < kLinePointers; ++i) {
    if (i % 2) {
      EXPECT_DOUBLE_EQ(g.Lnptr[i].left, g.frapicarea.left + g.frapicarea.width) << i;
    } else {
      EXPECT_DOUBLE_EQ(g.Lnptr[i].left + g.Lnptr[i].width, g.frapicarea.left) << i;
    }
  }
  // Buttons centred at one and three quarters of the reel area; width capped at 1.4.
  EXPECT_DOUBLE_EQ(g.Candy[0].width, 2535 * double(35.0f / 25.0f));
  EXPECT_DOUBLE_EQ(g.Candy[1].left + g.Candy[1].width / 2, g.frapicarea.left + g.frapicarea.width * 3 / 4);
  EXPECT_DOUBLE_EQ(g.lblrandom[0].top, 130 * 1.5 + 90);
}

TEST(ScreenLayout, BigPicturesUseTheirOwnArrangement) {
  const ScreenGeometry g = laidOut(1.0f, 1.0f, true);
  EXPECT_FALSE(g.quotezVisible);
  // The parentheses keep the preprocessor from splitting the braced list into extra macro
  // arguments.
  EXPECT_EQ(g.frapicarea, (TwipRect{3360, 2525, 7640, 4600}));
  EXPECT_EQ(g.Lnptr[1].left, 11040);
  EXPECT_EQ(g.Lnptr[4].top, 6150);
  EXPECT_EQ(g.moneyBackStatusCaption, MoneyBackStatusCaption(true));
  const ScreenGeometry up = laidOut(1.5f, 1.5f, true);
  // Scaled up, the left pointer gets 30 on top of its product (4815 + 30 = 4845), while the right
  // one is the bare product, 16560.
  EXPECT_DOUBLE_EQ(up.Lnptr[0].left, 3210 * 1.5 + 30);
  EXPECT_DOUBLE_EQ(up.Lnptr[1].left, 11040 * 1.5);
}

TEST(ScreenLayout, QuotePictureHiddenWithoutQuotes) {
  EXPECT_FALSE(laidOut(1.2f, 1.2f, false, false).quotezVisible);
  EXPECT_TRUE(laidOut(1.2f, 1.2f, false, true).quotezVisible);
}

TEST(ScreenLayout, TwoScattersSitBottomLeftInTheNormalArrangement) {
  ScreenGeometry g = DesignedGeometry();
  const ScaleFactors s{1.5f, 2.0f};
  // With 14 slots, the two scatters take the last two, indexes 12 and 13.
  PlaceScatterSlots(g, 2, 14, s, 1.5f, false);
  EXPECT_DOUBLE_EQ(g.imgprizethumb[12].top, 7180 * 2.0);
  EXPECT_DOUBLE_EQ(g.imgprizethumb[13].top, 7980 * 2.0);
  EXPECT_DOUBLE_EQ(g.imgprizethumb[13].left, 120 * 1.5);
  // The labels run column by column, 14 to a column: index 14 * 2 + 13 = 41 is slot 13 of column
  // 2, at 1800 x 1.5 = 2700.
  EXPECT_DOUBLE_EQ(g.lblprize[14 * 2 + 13].left, std::nearbyint(PanelColumnLeft(2) * 1.5));
  EXPECT_DOUBLE_EQ(g.lblprizeamt[14 * 4 + 12].top, 7500 * 2.0);
  EXPECT_DOUBLE_EQ(g.lblmisc[5].width, 1515 * 1.5);
}

TEST(ScreenLayout, BigPictureMoneyBackLightsFormAColumn) {
  ScreenGeometry g = DesignedGeometry();
  PlaceMoneyBackLights(g, 4, {1.0f, 2.0f}, true);
  // The lights count from 1 but are stored from 0; at a vertical factor of 2 their tops are 0,
  // 960, 1920 and 2880.
  for (int n = 1; n <= 4; ++n) {
    EXPECT_DOUBLE_EQ(g.lblmoneyback[n - 1].left, 11540);
    EXPECT_DOUBLE_EQ(g.lblmoneyback[n - 1].top, (n - 1) * 480 * 2.0);
  }
}

TEST(ScreenLayout, FrameAndCellsFollowTheCellSize) {
  ScreenGeometry g = DesignedGeometry();
  PlaceFrameAndCells(g, {2.0f, 1.0f}, false);
  // Cells are stored four to a column, so index 14 is entry 2 of column 3: three cells across
  // (6480) and one cell down (1080).
  EXPECT_DOUBLE_EQ(g.M[4 * 3 + 2].left, 3 * 1080 * 2.0);
  EXPECT_DOUBLE_EQ(g.M[4 * 3 + 2].top, 1 * 1080);
  EXPECT_DOUBLE_EQ(g.M[0].width, 2000);
  EXPECT_DOUBLE_EQ(g.Line2[0].y1, 3035 - 5);   // lengthened above and below when sx > 1
  EXPECT_DOUBLE_EQ(g.Line2[2].y2, 6260 + 10);
  ScreenGeometry big = DesignedGeometry();
  PlaceFrameAndCells(big, {1.0f, 1.0f}, true);
  EXPECT_DOUBLE_EQ(big.M[5].width, 1400);
  EXPECT_DOUBLE_EQ(big.M[5].left, 1560);
  EXPECT_EQ(big.Line2[1], (TwipLine{3350, 7043, 11005, 7043}));
}

TEST(ScreenLayout, AtTheDesignScaleButtonsAndPotKeepTheirDesignedPlaces) {
  const ScreenGeometry designed = DesignedGeometry();
  // Runs the later placing steps after the layout, since each may move the buttons or the pot; at
  // factor 1 none may shift them.
  ScreenGeometry g = laidOut(1.0f, 1.0f, false);
  PlaceFrameAndCells(g, {1.0f, 1.0f}, false);
  KeepButtonsBelowFrame(g);
  PlaceJackpotDisplay(g, {1.0f, 1.0f});
  EXPECT_EQ(g.Candy, designed.Candy);
  EXPECT_EQ(g.lblrandom, designed.lblrandom);
}

TEST(ScreenLayout, ScaledUpPotEndsBeforeItsSeparator) {
  // The first factor is 1024 x 15 / 12060. The two checks bound the gap from both sides: the pot
  // must not reach lblmisc[3], yet stay within 30 x sx of it.
  for (const float sx : {1.2736f, 1.5920f, 2.3881f}) {
    ScreenGeometry g = laidOut(sx, 1.3f, false);
    PlaceJackpotDisplay(g, {sx, 1.3f});
    const TwipRect& pot = g.lblrandom[0];
    EXPECT_LT(pot.left + pot.width, g.lblmisc[3].left) << sx;
    EXPECT_NEAR(pot.left + pot.width, g.lblmisc[3].left, 30 * sx) << sx;
  }
}

TEST(ScreenLayout, TitleBoxRisesWithoutJackpotOrMoneyBack) {
  ScreenGeometry g = DesignedGeometry();
  PlaceTitleBox(g, {1.0f, 1.5f}, false, false);
  EXPECT_DOUBLE_EQ(g.TA.top, 1050 * 1.5);
  ScreenGeometry shown = DesignedGeometry();
  PlaceTitleBox(shown, {1.0f, 1.5f}, false, true);
  EXPECT_DOUBLE_EQ(shown.TA.top, 1320 * 1.5);
  EXPECT_DOUBLE_EQ(shown.TA.height, 1695 * 1.5);
}

TEST(ScreenLayout, PanelColumns) {
  EXPECT_EQ(PanelColumnLeft(0), 600);
  EXPECT_EQ(PanelColumnLeft(2), 1800);
  EXPECT_EQ(PanelColumnLeft(4), 2760);
  EXPECT_FLOAT_EQ(ThumbScale(2.0f), 1.5f);
  // The single scatter takes the last slot, so its index is the slot count less one.
  EXPECT_EQ(SingleScatterSlot(14), 13);
  EXPECT_EQ(SingleScatterSlot(13), 12);
}

}  // namespace
}  // namespace tavlero::screen
