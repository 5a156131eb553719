#pragma once
// The layout rules of the game screen, applied to a ScreenGeometry in twips:
// the fit to the monitor (LayoutGameScreen) and the placing that the load
// does as it dresses the screen. Pure arithmetic; the window applies the
// result to its widgets.

#include "screen/ScreenGeometry.h"
#include "screen/ScreenScaling.h"

namespace tavlero::screen {

struct LayoutInputs {
  ScaleFactors scale;
  bool bigPictures = false;
  // baseDataFlag set, or a quotes directory set.
  bool quotesShown = false;
};

// Scales the window and moves and resizes its main controls for the normal
// or the big-picture arrangement.
void LayoutGameScreen(ScreenGeometry& g, const LayoutInputs& in);

// Panel scale: 1 + (screenScaleY - 1) / 2.
float ThumbScale(float scaleY);

// Thumbnails scaled into place; in big-picture mode the whole panel becomes
// one block of fourteen rows on the left.
void ArrangePrizePanel(ScreenGeometry& g, const ScaleFactors& s, float thumbScale, bool big);

// Sizes of the panel labels as the fonts stage gives them; each amount
// label is centred under its count label.
void SizePanelLabels(ScreenGeometry& g, const ScaleFactors& s, float thumbScale);

// The scatter slot used by a single scatter picture.
int SingleScatterSlot(int pictureCount);

// Places the "Scatters" caption and the scatter slots (12, 13) for one or two scatters.
void PlaceScatterSlots(ScreenGeometry& g, int scatterCount, int pictureCount, const ScaleFactors& s,
                       float thumbScale, bool big);

// Frame lines around the reels, the twenty picture cells and the scaling canvas.
void PlaceFrameAndCells(ScreenGeometry& g, const ScaleFactors& s, bool big);

// Twips kept free below the reel frame's lowest edge before the buttons: two
// pixels at 96 dpi, so a blank row shows below the frame's 2-pixel line.
constexpr double kButtonClearanceTwips = 30;

// Moves the spin and bet buttons down where they would cover the reel area or
// its frame lines: in the big-picture arrangement, and on a screen scaled in
// height but not in width, their designed top lies inside the frame.
void KeepButtonsBelowFrame(ScreenGeometry& g);

// The 48 win rays: moved to the upper right in big-picture mode, scaled.
void PlaceWinRays(ScreenGeometry& g, const ScaleFactors& s, bool big);

// Heights of the caption labels 0..9 and the jackpot caption's width (the
// larger of the two scales, as its font follows the height).
void ScaleMiscLabels(ScreenGeometry& g, const ScaleFactors& s);

// Money-back lights 1..count and the pot display.
void PlaceMoneyBackLights(ScreenGeometry& g, int count, const ScaleFactors& s, bool big);

// Jackpot caption and its decimal separator; the pot's label widened with
// the screen so that its digits end before the separator.
void PlaceJackpotDisplay(ScreenGeometry& g, const ScaleFactors& s);

// The four quote lines below the reels.
void PlaceQuoteLines(ScreenGeometry& g, const ScaleFactors& s);

// The title box: scaled, moved for big pictures, raised when neither the
// jackpot nor money back shows above it.
void PlaceTitleBox(ScreenGeometry& g, const ScaleFactors& s, bool big, bool jackpotOrMoneyBack);

}  // namespace tavlero::screen
