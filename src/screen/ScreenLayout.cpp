/*
 * Turns the designed twip places in a ScreenGeometry into those for the actual screen, in a normal
 * or a big-picture arrangement. The functions share only that structure and mostly multiply its
 * values in place, so running a step twice scales twice. LayoutGameScreen sets the reel area and
 * the buttons, PlaceFrameAndCells the frame lines, and KeepButtonsBelowFrame reads the results of
 * both. The prize panel goes through ArrangePrizePanel, PlaceScatterSlots and SizePanelLabels, of
 * which the last derives the amount labels' places from the count labels.
 */
#include "screen/ScreenLayout.h"

#include <algorithm>

namespace tavlero::screen {
namespace {

void moveScaled(TwipRect& r, const ScaleFactors& s) {
  r.left *= s.x;
  r.top *= s.y;
}

void resizeScaled(TwipRect& r, const ScaleFactors& s) {
  moveScaled(r, s);
  r.width *= s.x;
  r.height *= s.y;
}

// Buttons centred under the reel area at one and three quarters of its width.
void centreButtons(ScreenGeometry& g, double top) {
  for (int i = 0; i < 2; ++i) {
    TwipRect& b = g.Candy[i];
    // An area at 3360 with width 7640 puts the centres at 5270 and 9090. The button's width must
    // already be scaled, which layoutCommon does before either arrangement calls this.
    b.left = g.frapicarea.left + g.frapicarea.width * (2 * i + 1) / 4.0 - b.width / 2.0;
    b.top = top;
  }
}

void layoutCommon(ScreenGeometry& g, const LayoutInputs& in) {
  const ScaleFactors& s = in.scale;
  // Used as a factor, so the shifts to the left below apply for big pictures and vanish otherwise.
  const double big = in.bigPictures ? 1.0 : 0.0;
  moveScaled(g.lblmisc[1], s);
  g.lblprizemeter[1].left = (g.lblprizemeter[1].left - 200 * big) * s.x;
  g.lblprizemeter[1].top *= s.y;
  for (int i : {8, 9}) g.lblmisc[i].left = (g.lblmisc[i].left - 300 * big) * s.x;
  if (in.quotesShown) {
    resizeScaled(g.Quotez, s);
  } else {
    g.quotezVisible = false;
  }
  for (int i = 0; i < 2; ++i) {
    // Button width stops growing at 1.4 times the designed size, while the height follows the
    // screen without a cap.
    g.Candy[i].width *= std::min(s.x, 35.0f / 25.0f);
    g.Candy[i].height *= s.y;
    if (s.x > 1) {
      g.lblrandom[i].left *= s.x;
      g.lblrandom[i].top = g.lblrandom[i].top * s.y + 90;
    }
  }
}

void layoutBig(ScreenGeometry& g, const ScaleFactors& s) {
  // Most values here are absolute designed twips times the scale, so they replace what
  // layoutCommon computed, including the top of lblprizemeter[1] and the visibility of Quotez.
  g.frapicarea = {3360 * s.x, 2525 * s.y, 7640 * s.x, 4600 * s.y};
  g.quotezVisible = false;
  const std::array<std::pair<double, double>, kLinePointers> fixed = {
      {{3210, 4750}, {11040, 4750}, {3210, 3150}, {11040, 3150}, {3210, 6150}, {11040, 6150}}};
  for (int i = 0; i < kLinePointers; ++i) {
    g.Lnptr[i].left = fixed[i].first;
    g.Lnptr[i].top = fixed[i].second;
  }
  g.moneyBackStatusCaption = MoneyBackStatusCaption(true);
  g.lblmisc[1].width = 7995 * s.x;
  g.lblmisc[7].left = 3480 * s.x;
  g.lblmisc[7].top = 840 * s.y;
  g.lblprizemeter[1].top = 7920 * s.y;
  g.lblmisc[8].top = 7580 * s.y;
  g.lblmisc[9].top = 8260 * s.y;
  g.lblmisc[6].left = 4900 * s.x;
  g.lblmisc[6].top = 8160 * s.y;
  g.lblprizemeter[0].left = 5300 * s.x;
  g.lblprizemeter[0].top = 8160 * s.y;
  g.lblmisc[0].left = 10740 * s.x;
  g.lblmisc[0].top = 1170 * s.y;
  g.lblmisc[4].left = 6000 * s.x;
  g.lblmisc[4].top = 7760 * s.y;
  centreButtons(g, 7080 * s.y);
  if (s.x > 1) {
    for (int i = 0; i < kLinePointers; ++i) {
      // Pointers stay at the fixed twips above unless the screen is wider than designed. Even
      // indexes, the left pointers, also move 30 twips towards the reels.
      g.Lnptr[i].left = g.Lnptr[i].left * s.x + (i % 2 == 0 ? 30 : 0);
      g.Lnptr[i].top *= s.y;
    }
  }
}

void layoutNormal(ScreenGeometry& g, const ScaleFactors& s) {
  TwipRect& area = g.frapicarea;
  area = {area.left * s.x, area.top * s.y - 10, area.width * s.x, area.height * s.y};
  moveScaled(g.lblmisc[5], s);
  for (int k = 0; k < kPanelLabels; ++k) {
    moveScaled(g.lblprize[k], s);
    moveScaled(g.lblprizeamt[k], s);
  }
  // On a screen no wider than designed, the pointers, the buttons' places and the labels below
  // keep their designed values, even if the height is scaled.
  if (s.x <= 1) return;
  for (int i = 0; i < kLinePointers; ++i) {
    TwipRect& p = g.Lnptr[i];
    // The area is already scaled here, so a right pointer starts at its right edge and a left
    // pointer ends at its left edge, whatever the pointer's width.
    p.left = (i % 2) ? area.left + area.width : area.left - p.width;
    p.top *= s.y;
  }
  g.lblmisc[1].width *= s.x;
  for (int i : {7, 6, 0, 4}) moveScaled(g.lblmisc[i], s);
  moveScaled(g.lblprizemeter[0], s);
  g.lblmisc[8].top *= s.y;
  g.lblmisc[9].top *= s.y;
  // Both buttons take the first one's top; the argument is computed before the call changes that
  // top.
  centreButtons(g, g.Candy[0].top * s.y);
}

double col(int c, const ScaleFactors& s) { return PanelColumnLeft(c) * s.x; }

}  // namespace

void LayoutGameScreen(ScreenGeometry& g, const LayoutInputs& in) {
  g.form.width *= in.scale.x;
  g.form.height *= in.scale.y;
  // Must come before the arrangement, which overwrites some of these values and centres the
  // buttons by their scaled widths.
  layoutCommon(g, in);
  if (in.bigPictures) {
    layoutBig(g, in.scale);
  } else {
    layoutNormal(g, in.scale);
  }
}

float ThumbScale(float scaleY) { return (scaleY - 1.0f) / 2.0f + 1.0f; }

void ArrangePrizePanel(ScreenGeometry& g, const ScaleFactors& s, float thumbScale, bool big) {
  for (TwipRect& t : g.imgprizethumb) {
    moveScaled(t, s);
    t.width *= thumbScale;
    t.height *= thumbScale;
  }
  // The sizes set above hold for both arrangements; big pictures replace only the places, in rows
  // 600 twips apart. Slot 13, for instance, has its thumbnail at 7880 before scaling.
  if (!big) return;
  for (int c = 0; c < 5; ++c) {
    for (int i = 0; i < kPanelSlots; ++i) {
      g.imgprizethumb[i].left = 70 * s.x;
      g.imgprizethumb[i].top = (600.0 * i + 80) * s.y;
      g.lblprize[14 * c + i].left = col(c, s);
      g.lblprize[14 * c + i].top = (600.0 * i + 60) * s.y;
      g.lblprizeamt[14 * c + i].left = col(c, s);
      g.lblprizeamt[14 * c + i].top = (600.0 * i + 340) * s.y;
    }
  }
}

void SizePanelLabels(ScreenGeometry& g, const ScaleFactors& s, float thumbScale) {
  for (int c = 0; c < 5; ++c) {
    for (int i = 0; i < kPanelSlots; ++i) {
      TwipRect& label = g.lblprize[14 * c + i];
      label.width *= thumbScale;
      label.height *= thumbScale;
      TwipRect& amount = g.lblprizeamt[14 * c + i];
      amount.height *= thumbScale;
      // The amount's font grows with the screen's height, so its label does
      // too, centred under the count label above it.
      amount.width *= s.y;
      // An amount 600 wide under a label 400 wide at 600 starts at 500, so it sticks out evenly on
      // both sides. PlaceScatterSlots sets this left edge back to the column, so running it
      // afterwards would undo the centring for its slots.
      amount.left = label.left + (label.width - amount.width) / 2;
    }
  }
}

// With 14 pictures the single scatter takes the last slot, 13; with any other number it takes 12.
int SingleScatterSlot(int pictureCount) { return pictureCount == 14 ? 13 : 12; }

namespace {

// Tops in designed twips; placeSlot multiplies them by the vertical scale.
struct SlotPlace {
  double thumbTop;
  double labelTop;
  double amountTop;
};

void placeSlot(ScreenGeometry& g, int slot, const SlotPlace& p, const ScaleFactors& s, bool big) {
  // For big pictures the thumbnail keeps the left edge ArrangePrizePanel gave it.
  if (big) {
    g.imgprizethumb[slot].top = p.thumbTop * s.y;
  } else {
    g.imgprizethumb[slot].left = 120 * s.x;
    g.imgprizethumb[slot].top = p.thumbTop * s.y;
  }
  for (int c = 0; c < 5; ++c) {
    g.lblprize[14 * c + slot].left = std::nearbyint(PanelColumnLeft(c) * s.x);
    g.lblprize[14 * c + slot].top = p.labelTop * s.y;
    g.lblprizeamt[14 * c + slot].left = std::nearbyint(PanelColumnLeft(c) * s.x);
    g.lblprizeamt[14 * c + slot].top = p.amountTop * s.y;
  }
}

}  // namespace

void PlaceScatterSlots(ScreenGeometry& g, int scatterCount, int pictureCount, const ScaleFactors& s,
                       float thumbScale, bool big) {
  if (scatterCount <= 0) return;
  const int single = SingleScatterSlot(pictureCount);
  TwipRect& caption = g.lblmisc[5];
  caption.width *= thumbScale;
  caption.height *= thumbScale;
  if (big) {
    caption.left = 960 * s.x;
    // The caption stands above the first scatter slot in use: 7120 for two scatters, 7700 for one
    // in slot 13, 7080 for one in slot 12.
    caption.top = (scatterCount == 2 ? 7120 : (single == 13 ? 7700 : 7080)) * s.y;
  }
  if (scatterCount == 2) {
    placeSlot(g, 12, big ? SlotPlace{7520, 7500, 7780} : SlotPlace{7180, 7020, 7500}, s, big);
    placeSlot(g, 13, big ? SlotPlace{8100, 8080, 8360} : SlotPlace{7980, 7820, 8300}, s, big);
  } else if (big) {
    placeSlot(g, single,
              single == 13 ? SlotPlace{8070, 8050, 8330} : SlotPlace{7520, 7500, 7780}, s, big);
  } else {
    placeSlot(g, single, SlotPlace{7180, 7040, 7520}, s, big);
  }
}

void PlaceFrameAndCells(ScreenGeometry& g, const ScaleFactors& s, bool big) {
  if (big) {
    const double l = 3350, r = 11005, t = 2510, b = 7043;
    // Left, bottom, right and top edge, still in designed twips, because the loop below scales
    // them like the normal lines.
    g.Line2 = {TwipLine{l, t, l, b}, TwipLine{l, b, r, b}, TwipLine{r, t, r, b},
               TwipLine{l, t, r, t}};
  }
  for (TwipLine& line : g.Line2) {
    line = {line.x1 * s.x, line.y1 * s.y, line.x2 * s.x, line.y2 * s.y};
  }
  if (!big && s.x > 1) {
    for (int i : {0, 2}) {
      g.Line2[i].y1 -= 5;
      g.Line2[i].y2 += 10;
    }
  }
  const double size = big ? 1400 : 1000;
  const double pitch = big ? 1560 : 1080;
  for (int r = 0; r < 5; ++r) {
    for (int k = 0; k < 4; ++k) {
      // Cell 0 of each reel waits one pitch above the area and cells 1 to 3 fill the rows: normal
      // tops at scale 1 are -1080, 0, 1080 and 2160.
      g.M[4 * r + k] = {r * pitch * s.x, (k - 1) * pitch * s.y, size * s.x, size * s.y};
    }
  }
  g.Spare = {0, 0, size * s.x, size * s.y};
}

void KeepButtonsBelowFrame(ScreenGeometry& g) {
  double frameBottom = g.frapicarea.top + g.frapicarea.height;
  // For big pictures at scale 1 the area ends at 7125 and the lines at 7043, so buttons at 7080
  // move to 7155. Buttons already lower stay put.
  for (const TwipLine& line : g.Line2) frameBottom = std::max({frameBottom, line.y1, line.y2});
  for (TwipRect& button : g.Candy) button.top = std::max(button.top, frameBottom + kButtonClearanceTwips);
}

void PlaceWinRays(ScreenGeometry& g, const ScaleFactors& s, bool big) {
  // The shift is in designed twips, so it is added before scaling.
  const double dx = big ? 1430 : 0, dy = big ? -6000 : 0;
  for (TwipLine& ray : g.liwnf) {
    ray = {(ray.x1 + dx) * s.x, (ray.y1 + dy) * s.y, (ray.x2 + dx) * s.x, (ray.y2 + dy) * s.y};
  }
}

void ScaleMiscLabels(ScreenGeometry& g, const ScaleFactors& s) {
  // The jackpot caption's font grows with the height: on a screen scaled
  // more in height than in width its label has to follow the height.
  g.lblmisc[2].width *= std::max(s.x, s.y);
  for (int i = 0; i <= 9; ++i) g.lblmisc[i].height *= s.y;
}

void PlaceMoneyBackLights(ScreenGeometry& g, int count, const ScaleFactors& s, bool big) {
  // Takes the middle of lblrandom[0], so this must run before PlaceJackpotDisplay widens that
  // label.
  if (!big) g.lblmisc[7].left = g.lblrandom[0].left + g.lblrandom[0].width / 2;
  // The smaller number keeps a larger count inside the array. Big-picture lights form one column
  // 480 twips apart, the fifteenth at 6720 before scaling.
  for (int n = 1; n <= std::min(count, kMoneyBackLights); ++n) {
    TwipRect& light = g.lblmoneyback[n - 1];
    if (big) {
      light.left = 11540 * s.x;
      light.top = (n - 1) * 480.0 * s.y;
    } else {
      moveScaled(light, s);
    }
  }
}

void PlaceJackpotDisplay(ScreenGeometry& g, const ScaleFactors& s) {
  moveScaled(g.lblmisc[2], s);
  moveScaled(g.lblmisc[3], s);
  // The pot's digits stand right-aligned in their label: widened as the label
  // was moved, they still end just before the decimal separator. Done after
  // the money-back pot took its place from the pot's designed middle.
  if (s.x > 1) g.lblrandom[0].width *= s.x;
}

void PlaceQuoteLines(ScreenGeometry& g, const ScaleFactors& s) {
  for (int i = 10; i <= 13; ++i) g.lblmisc[i].top *= s.y;
}

void PlaceTitleBox(ScreenGeometry& g, const ScaleFactors& s, bool big, bool jackpotOrMoneyBack) {
  TwipRect& ta = g.TA;
  ta.width *= s.x;
  ta.height *= s.y;
  if (big) {
    ta.left = 4540 * s.x;
    ta.top = 800 * s.y;
    return;
  }
  moveScaled(ta, s);
  // Replaces the scaled top; big pictures have returned earlier and keep 800.
  if (!jackpotOrMoneyBack) ta.top = 1050 * s.y;
}

}  // namespace tavlero::screen
