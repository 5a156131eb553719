// The designed places of the game screen at 12060 x 8775 twips. Where the
// window's own design gives no place, these keep the panel, meters and
// money-back lights clear of each other.
#include "screen/ScreenGeometry.h"
#include "screen/ScreenScaling.h"

#include <cmath>
#include <numbers>

namespace tavlero::screen {
namespace {

constexpr double kRightPanelLeft = 8790;
constexpr double kPanelFirstThumbTop = 260;
constexpr double kPanelRowPitch = 960;

// Win rays: short lines fanning out round the bet caption (which reads
// "WIN" or "5X =" during a payout), leaving out the side of the win meter.
constexpr double kRayCentreX = 9560;
constexpr double kRayCentreY = 7330;
constexpr double kRayInnerX = 600, kRayInnerY = 330;
constexpr double kRayOuterX = 900, kRayOuterY = 560;
constexpr double kRayFirstAngle = 40;   // degrees clockwise from the meter's side
constexpr double kRayAngleSpan = 280;

// The n-th value of the base-2 van der Corput sequence, so that the first
// rays lit are spread evenly round the ring whatever their number.
double spreadFraction(int n) {
  double result = 0, unit = 0.5;
  for (; n > 0; n >>= 1, unit /= 2) {
    if (n & 1) result += unit;
  }
  return result;
}

void designPanel(ScreenGeometry& g) {
  for (int i = 0; i < kPanelSlots; ++i) {
    const double left = (i % 2) ? kRightPanelLeft : 0;
    const double top = kPanelFirstThumbTop + kPanelRowPitch * (i / 2);
    g.imgprizethumb[i] = {left + 120, top, 400, 400};
    for (int c = 0; c < 5; ++c) {
      const double width = c < 2 ? 495 : 375;
      // Amounts a little wider than their count labels: five digits in the
      // first two columns, four in the others, in the bold design font.
      const double amountWidth = c < 2 ? 560 : 440;
      g.lblprize[14 * c + i] = {left + PanelColumnLeft(c), top - 160, width, 240};
      g.lblprizeamt[14 * c + i] = {left + PanelColumnLeft(c), top + 320, amountWidth, 240};
    }
  }
}

void designReelArea(ScreenGeometry& g) {
  g.frapicarea = {3350, 3050, 5325, 3195};
  const double l = 3335, r = 8690, t = 3035, b = 6260;
  g.Line2 = {TwipLine{l, t, l, b}, TwipLine{l, b, r, b}, TwipLine{r, t, r, b}, TwipLine{l, t, r, t}};
  for (int i = 0; i < kWinRays; ++i) {
    const double angle = (kRayFirstAngle + kRayAngleSpan * spreadFraction(i)) * std::numbers::pi / 180;
    const double c = std::cos(angle), s = std::sin(angle);
    g.liwnf[i] = {kRayCentreX + kRayInnerX * c, kRayCentreY + kRayInnerY * s,
                  kRayCentreX + kRayOuterX * c, kRayCentreY + kRayOuterY * s};
  }
  g.Lnptr = {TwipRect{3230, 4520, 105, 195}, TwipRect{8680, 4520, 100, 200},
             TwipRect{3230, 3480, 105, 195}, TwipRect{8680, 3480, 105, 195},
             TwipRect{3230, 5620, 105, 195}, TwipRect{8680, 5620, 105, 195}};
}

void designLabels(ScreenGeometry& g) {
  g.lblmisc[0] = {9285, 7155, 0, 0};
  g.lblmisc[1] = {3240, 480, 5595, 375};
  g.lblmisc[2] = {3240, 170, 3470, 330};
  g.lblmisc[3] = {8400, 130, 180, 360};
  g.lblmisc[4] = {5955, 6840, 0, 0};
  g.lblmisc[5] = {960, 6720, 1515, 315};
  g.lblmisc[6] = {9240, 7920, 315, 315};
  g.lblmisc[7] = {7780, 810, 975, 300};
  g.lblmisc[8] = {9960, 6720, 0, 0};
  g.lblmisc[9] = {9960, 7680, 0, 0};
  for (int k = 0; k < 4; ++k) g.lblmisc[10 + k] = {3360, 7250 + 270.0 * k, 0, 0};
  g.lblprizemeter = {TwipRect{9600, 7920, 0, 0}, TwipRect{10040, 7162, 0, 0}};
  g.lblrandom = {TwipRect{6720, 130, 1650, 360}, TwipRect{8595, 130, 165, 360}};
  for (int k = 0; k < kMoneyBackLights; ++k) g.lblmoneyback[k] = {3300 + 280.0 * k, 840, 0, 0};
}

}  // namespace

double PanelColumnLeft(int column) {
  return column <= 2 ? 600.0 * (column + 1) : 1800.0 + 480.0 * (column - 2);
}

QString MoneyBackStatusCaption(bool bigPictures) {
  return bigPictures
             ? QStringLiteral(" Money Back POT ....                  Money Back Status   ==>")
             : QStringLiteral("Money Back Status ....                POT ....");
}

ScreenGeometry DesignedGeometry() {
  ScreenGeometry g;
  g.form = {0, 0, kDesignWidthTwips, kDesignHeightTwips};
  g.TA = {3240, 1320, 5535, 1695};
  g.Quotez = {8070, 7595, 905, 905};
  g.Candy = {TwipRect{3360, 6360, 2535, 375}, TwipRect{6120, 6360, 2535, 375}};
  g.Spare = {0, 0, 1000, 1000};
  g.moneyBackStatusCaption = MoneyBackStatusCaption(false);
  designPanel(g);
  designReelArea(g);
  designLabels(g);
  return g;
}

}  // namespace tavlero::screen
