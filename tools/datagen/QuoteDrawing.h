#pragma once
// Drawing helpers of the quote thumbnails: every thumbnail is drawn from
// shapes on a 64 x 64 canvas, never with a font, so it comes out the same on
// every machine.

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace tavlero::datagen {

constexpr int kThumbnailSize = 64;

// A square canvas filled with a top-to-bottom gradient of the two colours,
// framed, with a painter set up for antialiased drawing.
QImage thumbnailCanvas(const QColor& top, const QColor& bottom);

void fillShape(QPainter& p, const QPainterPath& path, const QColor& fill, const QColor& outline, double width = 1.2);
void disc(QPainter& p, double x, double y, double r, const QColor& fill, const QColor& outline);
void star(QPainter& p, double x, double y, double r, const QColor& fill);

// The drinks of thumbnails 41..53 (0..12), the nonsense scenes and the rest.
QImage drinkPicture(int kind);
QImage nonsenseScene(int n);
QImage facePicture(int mood);  // 0 bearded, 1 angry, 2 laughing
QImage objectPicture(int kind);  // 0 baseball, 1 medal, 2 tombstone, 3 saw, 4 book, 5 odd one out

}  // namespace tavlero::datagen
