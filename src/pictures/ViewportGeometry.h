#pragma once
// Where the viewport and its scroll bars stand for a loaded picture of
// pw x ph pixels, and the bars' ranges: plain arithmetic, no widgets.

#include "pictures/CropViewerHost.h"

namespace tavlero::pictures {

struct ScrollBarGeometry {
  int left = 0;
  int top = 0;
  int length = 0;  // width of the horizontal bar, height of the vertical one
  int maximum = 0;
  int largeChange = 0;
  int smallChange = 0;
  bool shown = false;
};

struct ViewportGeometry {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  ScrollBarGeometry horizontal;
  ScrollBarGeometry vertical;
  int marginX = 0;  // scrollMargin: the edge zones in which the rubber band scrolls
  int marginY = 0;
  // False when a scroll range does not fit the bars' 16-bit range: the
  // viewport is placed but the bars are not made ready (shown stays false).
  bool rangesFit = true;
};

ViewportGeometry layoutViewport(const CropViewerHost& host, int pw, int ph, double sx, double sy);

}  // namespace tavlero::pictures
