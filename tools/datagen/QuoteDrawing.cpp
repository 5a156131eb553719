/*
 * Shared pieces for the thumbnails: a framed gradient canvas and a few shapes that all end in
 * fillShape. thumbnailCanvas hands back just the image, so a caller opens its own painter on it
 * and sets the render hints there. fillShape leaves its pen and brush set on that painter.
 */
#include "QuoteDrawing.h"

#include <QLinearGradient>
#include <cmath>

namespace tavlero::datagen {

QImage thumbnailCanvas(const QColor& top, const QColor& bottom) {
  QImage image(kThumbnailSize, kThumbnailSize, QImage::Format_RGB32);
  QPainter p(&image);
  QLinearGradient sky(0, 0, 0, kThumbnailSize);
  sky.setColorAt(0, top);
  sky.setColorAt(1, bottom);
  p.fillRect(image.rect(), sky);
  p.setPen(QPen(QColor(40, 40, 60), 2));
  p.drawRect(QRectF(1, 1, kThumbnailSize - 2, kThumbnailSize - 2));
  return image;
}

void fillShape(QPainter& p, const QPainterPath& path, const QColor& fill, const QColor& outline, double width) {
  p.setPen(QPen(outline, width));
  p.setBrush(fill);
  p.drawPath(path);
}

void disc(QPainter& p, double x, double y, double r, const QColor& fill, const QColor& outline) {
  QPainterPath path;
  path.addEllipse(QPointF(x, y), r, r);
  fillShape(p, path, fill, outline);
}

void star(QPainter& p, double x, double y, double r, const QColor& fill) {
  QPainterPath path;
  for (int i = 0; i < 10; ++i) {
    // Outer tips and inner notches alternate, starting with a tip straight up; the notches lie at
    // 0.45 of the radius.
    const double radius = i % 2 ? r * 0.45 : r;
    const double angle = -M_PI / 2 + i * M_PI / 5;
    const QPointF point(x + radius * std::cos(angle), y + radius * std::sin(angle));
    if (i == 0) {
      path.moveTo(point);
    } else {
      path.lineTo(point);
    }
  }
  path.closeSubpath();
  fillShape(p, path, fill, fill.darker(160), 0.8);
}

}  // namespace tavlero::datagen
