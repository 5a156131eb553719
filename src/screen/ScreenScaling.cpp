/*
 * Computes how far the designed window must stretch to fill the work area, and from the vertical
 * factor how far apart the reel rows stand.
 */
#include "screen/ScreenScaling.h"

#include <cmath>

namespace tavlero::screen {

ScaleFactors ComputeScaleFactors(int workWidthPixels, int workHeightPixels, double twipsPerPixelX,
                                 double twipsPerPixelY, double windowWidthTwips,
                                 double windowHeightTwips) {
  ScaleFactors f;
  f.x = static_cast<float>(workWidthPixels * twipsPerPixelX / windowWidthTwips);
  f.y = static_cast<float>(workHeightPixels * twipsPerPixelY / windowHeightTwips);
  const float ratio = f.x / f.y;
  // At 15 twips per pixel, 5120 by 1440 pixels give about 6.37 and 2.46, a ratio of 2.59, so x
  // drops to about 4.85.
  if (20.0f / 9.0f < ratio) f.x = f.x * 16.0f / 21.0f;
  return f;
}

namespace {

// Pitch factor by scale band; the band limits are the single-precision
// values of 32/25, 35/25, 38/25 and 40/25.
double bandFactor(float s, bool big) {
  if (s < 32.0f / 25.0f) return 1.0;
  if (s < 35.0f / 25.0f) return big ? 99.0 / 78.0 : 23.0 / 18.0;
  if (s < 38.0f / 25.0f) return big ? 111.0 / 78.0 : 25.0 / 18.0;
  if (s < 40.0f / 25.0f) return big ? 21.0 / 13.0 : 28.0 / 18.0;
  return big ? 144.0 / 78.0 : 31.0 / 18.0;
}

}  // namespace

int ReelRowOffset(int row, int pw, double reelAreaHeightTwips, float scaleY, bool bigPictures) {
  const double third = reelAreaHeightTwips / 3.0;
  int pitch;
  // A scaled height of 5520 at scale 1.2 gives a third of 1840, above 1560, so the pitch is 1832
  // and row 2 starts at 3664.
  if (third > pw) {
    pitch = static_cast<int>(std::nearbyint(third - 7.0 * scaleY));
  } else {
    pitch = static_cast<int>(std::nearbyint(pw * bandFactor(scaleY, bigPictures)));
  }
  return row * pitch;
}

}  // namespace tavlero::screen
