#pragma once
// The game screen's fit to the monitor: the two scale factors that every
// window applies to designed twips, and the pitch of the reel rows.

namespace tavlero::screen {

constexpr int kDesignWidthTwips = 12060;
constexpr int kDesignHeightTwips = 8775;

struct ScaleFactors {
  float x = 1.0f;
  float y = 1.0f;
};

// Factors that stretch the window (designed size in twips) over the work
// area (pixels). A very wide work area (x / y above 20/9) gets x x 16/21.
ScaleFactors ComputeScaleFactors(int workWidthPixels, int workHeightPixels, double twipsPerPixelX,
                                 double twipsPerPixelY, double windowWidthTwips = kDesignWidthTwips,
                                 double windowHeightTwips = kDesignHeightTwips);

// Vertical offset in twips of reel row `row` from the top of the reel area,
// for the cell pitch pw (1560 big cells, 1080 normal) and the reel area's
// height in twips (already scaled).
int ReelRowOffset(int row, int pw, double reelAreaHeightTwips, float scaleY, bool bigPictures);

}  // namespace tavlero::screen
