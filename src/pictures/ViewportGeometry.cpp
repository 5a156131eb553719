/*
 * Scales the host's square by sx and sy, cuts it to the picture's pw x ph pixels and sets the bars
 * along its lower and right edges. Placement comes first, so it stands even when a range fails the
 * 16-bit test. Steps and margins follow from the ranges.
 */
#include "pictures/ViewportGeometry.h"

#include "helpers/SharedHelpers.h"

#include <cmath>
#include <limits>

namespace tavlero::pictures {
namespace {

int rounded(double v) { return static_cast<int>(std::nearbyint(v)); }

bool fitsShort(int v) {
  return v >= std::numeric_limits<short>::min() && v <= std::numeric_limits<short>::max();
}

void setChanges(ScrollBarGeometry& bar, const CropViewerHost& host) {
  bar.largeChange = rounded(static_cast<double>(bar.maximum) / host.largeDivisor);
  bar.smallChange = rounded(static_cast<double>(bar.maximum) / host.smallDivisor);
}

}  // namespace

ViewportGeometry layoutViewport(const CropViewerHost& host, int pw, int ph, double sx, double sy) {
  ViewportGeometry g;
  const int side_x = rounded(host.side * sx);
  const int side_y = rounded(host.side * sy);
  g.left = rounded(host.left * sx);
  g.top = rounded(host.top * sy);
  g.width = side_x;
  g.height = side_y;
  g.horizontal.left = g.left;
  g.vertical.top = g.top;
  if (side_y <= ph) {
    // Rounded once from the sum: top 1 and side 1 at scale 1.5 give 3, where g.top + side_y would
    // give 4.
    g.horizontal.top = rounded((host.top + host.side) * sy);
    g.vertical.length = side_y;
  } else {
    g.horizontal.top = g.top + ph;
    g.vertical.length = ph;
    g.height = ph;
  }
  if (side_x <= pw) {
    g.vertical.left = rounded((host.left + host.side) * sx);
    g.horizontal.length = side_x;
  } else {
    g.vertical.left = g.left + pw;
    g.horizontal.length = pw;
    g.width = pw;
  }
  // Negative for a picture smaller than the square; that bar stays hidden, as the side was cut to
  // pw or ph.
  const int hRange = pw - side_x;
  const int vRange = ph - side_y;
  const int hUnit = rounded(host.top * sx);
  const int vUnit = rounded(host.top * sy);
  if (!fitsShort(hRange) || !fitsShort(vRange)) {
    g.rangesFit = false;
    return g;
  }
  g.horizontal.maximum = RoundUpToMultiple(hRange, hUnit);
  g.vertical.maximum = RoundUpToMultiple(vRange, vUnit);
  // Rounding up can carry a range that fitted past 32767.
  if (!fitsShort(g.horizontal.maximum) || !fitsShort(g.vertical.maximum)) {
    g.rangesFit = false;
    return g;
  }
  g.horizontal.shown = g.width < pw;
  g.vertical.shown = g.height < ph;
  if (g.horizontal.shown) {
    setChanges(g.horizontal, host);
    g.marginX = g.marginY = g.horizontal.smallChange + 1;
  }
  if (g.vertical.shown) {
    setChanges(g.vertical, host);
    g.marginY = g.vertical.smallChange + 1;
    // No horizontal bar has set marginX, so the vertical step serves both.
    if (g.marginX == 0) g.marginX = g.marginY;
  }
  return g;
}

}  // namespace tavlero::pictures
