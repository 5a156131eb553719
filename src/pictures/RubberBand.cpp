/*
 * Turns a pointer drag into a crop rectangle in picture pixels. press fixes the anchor, move
 * carries the opposite corner along and, near an edge, remembers a point just behind the pointer;
 * tick takes the direction from those two points and scrolls through the port. The port calls
 * rebase before setBarValue returns, so the remembered point can change in the middle of a tick.
 * release fits the rectangle to the picture and returns it, and consume clears it.
 */
#include "pictures/RubberBand.h"

#include <cmath>
#include <cstdlib>

namespace tavlero::pictures {
namespace {

// Halves go to the even neighbour in the default rounding mode: 2.5 gives 2, 3.5 gives 4.
int rounded(double v) { return static_cast<int>(std::nearbyint(v)); }

}  // namespace

// The values come to about 0.414, 2.414, -2.414 and -0.414. stepsForSlope unpacks them by
// position, so their order matters.
RubberBand::RubberBand() {
  // The eight compass sectors of the pointer's last direction, as the
  // tangents of their borders.
  sectorTangents_ = {static_cast<float>(std::tan(0.3927)), static_cast<float>(std::tan(3 * 3.1416 / 8)),
                     static_cast<float>(std::tan(5 * 3.1416 / 8)),
                     static_cast<float>(std::tan(7 * 3.1416 / 8))};
}

void RubberBand::press(double x, double y) {
  cropDragging_ = true;
  // Zero stands for "no remembered point"; tick does nothing until move sets one.
  dragPrevious_ = {};
  cropAnchor_ = {rounded(x), rounded(y)};
  cropCorner_ = cropAnchor_;
  lines_ = BandLines::Dashed;
}

void RubberBand::move(double x, double y, const ScrollView& v) {
  // Pointer and bar values share picture coordinates, and the first matching zone wins. With width
  // 400, hValue 100 and marginX 20, the right zone starts at x 480 and the left one ends at 120.
  const bool right = x >= v.width + v.hValue - v.marginX;
  const bool bottom = !right && y >= v.height + v.vValue - v.marginY;
  const bool left = !right && !bottom && x <= v.hValue + v.marginX;
  const bool top = !right && !bottom && !left && y <= v.vValue + v.marginY;
  if (!right && !bottom && !left && !top) {
    cropCorner_ = {rounded(x), rounded(y)};
    dragPrevious_ = {};
    return;
  }
  // Remember one pixel behind the pointer, on the side it came from.
  if (dragPrevious_.x == 0) {
    // cropCorner_ still holds the previous position, which gives the direction: from 50 to 53
    // remembers 52. At the left edge the result is held at 1, since 0 would mean no point.
    if (x >= cropCorner_.x)
      dragPrevious_.x = (left && x <= 1) ? 1 : rounded(x - 1);
    else
      dragPrevious_.x = rounded(x + 1);
  }
  if (dragPrevious_.y == 0) {
    if (y >= cropCorner_.y)
      dragPrevious_.y = (top && y <= 1) ? 1 : rounded(y - 1);
    else
      dragPrevious_.y = rounded(y + 1);
  }
  // Must follow the comparisons above, which need the old corner.
  cropCorner_ = {rounded(x), rounded(y)};
}

void RubberBand::tick(ScrollPort& port) {
  const ScrollView v = port.view();
  if (!v.hBarShown && !v.vBarShown) return;
  // A point before pixel 1 or past the scrollable extent gives no usable direction, so it is
  // dropped.
  if (dragPrevious_.x < 1 || dragPrevious_.y < 1 ||
      (v.hBarShown && dragPrevious_.x > v.width + v.hMaximum) ||
      (v.vBarShown && dragPrevious_.y > v.height + v.vMaximum)) {
    dragPrevious_ = {};
    return;
  }
  // Scrolling starts only in the outer half of the margin: with hValue 100 and marginX 20 the
  // limit is 110, though move's zone reaches 120.
  const int leftLimit = rounded(v.hValue + v.marginX / 2.0);
  const int topLimit = rounded(v.vValue + v.marginY / 2.0);
  // Equal y would divide by zero below.
  if (cropCorner_.x == dragPrevious_.x || cropCorner_.y == dragPrevious_.y) return;
  // Picture y grows downward, so the y difference is reversed: from (100,100) to (110,95) the
  // slope is 10 / 5 = 2. Up-right and down-left are both positive.
  dragSlope_ = static_cast<float>(cropCorner_.x - dragPrevious_.x) /
               static_cast<float>(dragPrevious_.y - cropCorner_.y);
  cornerInTopBand_ = cornerInRightBand_ = cornerInBottomBand_ = cornerInLeftBand_ = false;
  // Left and top take precedence over right and bottom. The band flags must be set before
  // stepping, because rebase reads them during setBarValue.
  if (cropCorner_.x < leftLimit || cropCorner_.y < topLimit) {
    cornerInLeftBand_ = cropCorner_.x < leftLimit;
    cornerInTopBand_ = cropCorner_.y < topLimit;
    stepsForSlope(true, leftLimit, topLimit, port);
    return;
  }
  const int rightLimit = rounded(v.hValue + v.width - v.marginX / 2.0);
  const int bottomLimit = rounded(v.vValue + v.height - v.marginY / 2.0);
  if (cropCorner_.x <= rightLimit && cropCorner_.y <= bottomLimit) return;
  cornerInRightBand_ = cropCorner_.x > rightLimit;
  cornerInBottomBand_ = cropCorner_.y > bottomLimit;
  stepsForSlope(false, rightLimit, bottomLimit, port);
}

void RubberBand::stepsForSlope(bool leftTop, int xLimit, int yLimit, ScrollPort& port) {
  const float s = dragSlope_;
  const auto [t1, t3, t5, t7] = sectorTangents_;
  const ScrollView v = port.view();
  // A positive slope fits two opposite directions; the side of the limit the corner lies on picks
  // one.
  const Step byX = cropCorner_.x > xLimit ? Step::Right : Step::Left;
  const Step byY = cropCorner_.y < yLimit ? Step::Up : Step::Down;
  // Together these cover every slope above t1, so a slope of 2 steps both bars.
  if (s > t3 || (t1 < s && s <= t3)) {
    step(byX, port);
    step(byY, port);
  } else if (s <= t5) {
    if (leftTop)
      step(v.hBarShown ? Step::Left : Step::Up, port);
    else
      step(v.hBarShown ? Step::Right : Step::Down, port);
  } else if (0 <= s && s <= t1) {
    if (leftTop) {
      step(v.vBarShown ? Step::Up : Step::Right, port);
    } else {
      step(Step::Up, port);
      step(Step::Right, port);
    }
  } else if (t7 < s && s < 0) {
    if (leftTop)
      step(v.vBarShown ? Step::Up : Step::Right, port);
    else
      step(v.vBarShown ? Step::Down : Step::Right, port);
  } else {  // t5 < s <= t7
    step(leftTop ? Step::Left : Step::Right, port);
    step(leftTop ? Step::Up : Step::Down, port);
  }
}

// Fetches the view anew for each step, as the step before may have moved a bar. A step against the
// pointer's travel, or one that would pass the end of the bar, is dropped whole: from 95 by 10
// with maximum 100 stays at 95.
void RubberBand::step(Step s, ScrollPort& port) {
  const ScrollView v = port.view();
  switch (s) {
    case Step::Right:
      if (v.hBarShown && v.hValue + v.hSmall <= v.hMaximum && cropCorner_.x >= dragPrevious_.x)
        port.setBarValue(ScrollAxis::Horizontal, v.hValue + v.hSmall);
      break;
    case Step::Left:
      if (v.hBarShown && v.hValue - v.hSmall >= 0 && cropCorner_.x <= dragPrevious_.x)
        port.setBarValue(ScrollAxis::Horizontal, v.hValue - v.hSmall);
      break;
    case Step::Down:
      if (v.vBarShown && v.vValue + v.vSmall <= v.vMaximum && cropCorner_.y >= dragPrevious_.y)
        port.setBarValue(ScrollAxis::Vertical, v.vValue + v.vSmall);
      break;
    case Step::Up:
      if (v.vBarShown && v.vValue - v.vSmall >= 0 && cropCorner_.y <= dragPrevious_.y)
        port.setBarValue(ScrollAxis::Vertical, v.vValue - v.vSmall);
      break;
  }
}

// Puts the remembered point back at the middle of the margin after a scroll, so the next tick
// still has a direction. For the right band, width 400, marginX 20 and hValue 110 give 400 - 10 +
// 110 = 500.
void RubberBand::rebase(ScrollAxis axis, const ScrollView& v) {
  if (!cropDragging_) return;
  if (axis == ScrollAxis::Horizontal) {
    if (v.width > dragPrevious_.x) {
      if (cornerInLeftBand_) dragPrevious_.x = v.hValue + v.marginX / 2;
    } else if (cornerInRightBand_) {
      dragPrevious_.x = v.width - v.marginX / 2 + v.hValue;
    }
  } else {
    if (v.height > dragPrevious_.y) {
      if (cornerInTopBand_) dragPrevious_.y = v.vValue + v.marginY / 2;
    } else if (cornerInBottomBand_) {
      dragPrevious_.y = v.height - v.marginY / 2 + v.vValue;
    }
  }
}

// w and h are signed distances from the anchor, and the corner is changed with them. With the
// anchor at x 90 in a picture 100 wide, w 30 becomes 10; with the anchor at 20, w -35 becomes -20.
void RubberBand::fitToPicture(int& w, int& h, int pictureWidth, int pictureHeight) {
  if (w > 0 && pictureWidth - cropAnchor_.x < w) {
    w = pictureWidth - cropAnchor_.x;
    cropCorner_.x = pictureWidth;
  } else if (w <= 0 && w < -cropAnchor_.x) {
    w = -cropAnchor_.x;
    cropCorner_.x = 0;
  }
  if (h > 0 && pictureHeight - cropAnchor_.y < h) {
    h = pictureHeight - cropAnchor_.y;
    cropCorner_.y = pictureHeight;
  } else if (h <= 0 && h < -cropAnchor_.y) {
    h = -cropAnchor_.y;
    cropCorner_.y = 0;
  }
}

// The shorter side wins and each side keeps its sign: anchor (10,10) with w 30 and h -20 gives w
// 20 and corner x 30.
void RubberBand::makeSquare(int& w, int& h) {
  const PixelPoint a = cropAnchor_;
  if (w > 0 && h > 0) {
    if (w > h) { cropCorner_.x = a.x + h; w = h; }
    else if (w < h) { cropCorner_.y = a.y + w; h = w; }
  } else if (w > 0 && h < 0) {
    if (w > -h) { cropCorner_.x = a.x - h; w = -h; }
    else if (w < -h) { cropCorner_.y = a.y - w; h = -w; }
  } else if (w < 0 && h > 0) {
    if (-w > h) { cropCorner_.x = a.x - h; w = -h; }
    else if (-w < h) { cropCorner_.y = a.y - w; h = -w; }
  } else {
    // Both negative, or one side zero: the greater value wins. So w 0 with h 5 grows to 5 by 5,
    // while w 0 with h -5 collapses to no crop.
    if (w < h) { cropCorner_.x = a.x + h; w = h; }
    else if (w > h) { cropCorner_.y = a.y + w; h = w; }
  }
}

CropRect RubberBand::release(double x, double y, int pictureWidth, int pictureHeight, bool squareCrops) {
  cropDragging_ = false;
  cropCorner_ = {rounded(x), rounded(y)};
  int w = cropCorner_.x - cropAnchor_.x;
  int h = cropCorner_.y - cropAnchor_.y;
  if (squareCrops) {
    fitToPicture(w, h, pictureWidth, pictureHeight);
    makeSquare(w, h);
    // A drag along one edge squares outward, past the picture: fit again and
    // square once more, so every square lies inside the picture.
    fitToPicture(w, h, pictureWidth, pictureHeight);
    // With the anchor at y 98 in a picture 100 high, w 5 and h 0 square to 5 by 5, the fit cuts h
    // to 2, and this makes it 2 by 2.
    if (std::abs(w) != std::abs(h)) makeSquare(w, h);
  } else {
    if (pictureWidth < cropCorner_.x) {
      cropCorner_.x = pictureWidth;
      w = cropCorner_.x - cropAnchor_.x;
    } else if (cropCorner_.x < 0) {
      cropCorner_.x = 0;
      w = -cropAnchor_.x;
    }
    if (pictureHeight < cropCorner_.y) {
      cropCorner_.y = pictureHeight;
      h = cropCorner_.y - cropAnchor_.y;
    } else if (cropCorner_.y < 0) {
      cropCorner_.y = 0;
      h = -cropAnchor_.y;
    }
  }
  if (w == 0 || h == 0) {
    cropAnchor_ = {};
    cropSize_ = {};
    lines_ = BandLines::Hidden;  // no crop, so no rectangle is left on the picture
    return {};
  }
  // The size keeps its signs; only the returned rectangle is normalised. Anchor (50,40) and corner
  // (20,70) store (-30,30) but return left 20, top 40, 30 by 30.
  cropSize_ = {w, h};
  lines_ = BandLines::Solid;
  return {std::min(cropAnchor_.x, cropCorner_.x), std::min(cropAnchor_.y, cropCorner_.y), std::abs(w),
          std::abs(h)};
}

void RubberBand::consume() {
  cropAnchor_ = {};
  cropSize_ = {};
  lines_ = BandLines::Hidden;
}

}  // namespace tavlero::pictures
