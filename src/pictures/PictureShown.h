#pragma once
// How a window shows a picture, so that no more of it is kept than is seen:
// a picture drawn into a box is kept at most the box's size, each side on its
// own (the window stretches it to the box anyway); a tile keeps the part of
// it that the tiled area shows; a picture shown whole (the crop viewer's) is
// kept as it is. The decoder reduces the picture before it is handed over, so
// a large copy never reaches the window.

#include <QImage>
#include <QSize>
#include <QtGlobal>

namespace tavlero::pictures {

struct PictureShown {
  enum class Fit : quint32 { Whole, Stretched, Tiled };
  Fit fit = Fit::Whole;
  QSize box;  // the box it is stretched into, or the area it tiles

  static PictureShown whole() { return {}; }
  static PictureShown stretchedInto(QSize box) { return {Fit::Stretched, box}; }
  static PictureShown tiledOver(QSize area) { return {Fit::Tiled, area}; }
  bool operator==(const PictureShown&) const = default;
};

// The size kept of a picture of `size` shown so; never larger than `size`.
QSize keptSize(QSize size, const PictureShown& shown);

// The picture reduced to what is kept of it: shrunk or cut, never enlarged.
QImage keepShownPart(const QImage& image, const PictureShown& shown);

}  // namespace tavlero::pictures
