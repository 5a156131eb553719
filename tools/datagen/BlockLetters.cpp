#include "BlockLetters.h"

#include <QPainterPathStroker>
#include <QTransform>

namespace tavlero::datagen {
namespace {

// Width of a character as a share of its height.
constexpr double kAspect = 0.68;
// Space between characters as a share of the height.
constexpr double kSpacing = 0.12;

// The centre line of a character in a unit box (y down), or an empty path.
QPainterPath centreLine(QChar c) {
  QPainterPath path;
  switch (c.unicode()) {
    case '7':
      path.moveTo(0.0, 0.0);
      path.lineTo(1.0, 0.0);
      path.lineTo(0.4, 1.0);
      break;
    case 'A':
      path.moveTo(0.0, 1.0);
      path.lineTo(0.5, 0.0);
      path.lineTo(1.0, 1.0);
      path.moveTo(0.24, 0.64);
      path.lineTo(0.76, 0.64);
      break;
    case 'B':
      path.moveTo(0.0, 1.0);
      path.lineTo(0.0, 0.0);
      path.lineTo(0.6, 0.0);
      path.arcTo(QRectF(0.36, 0.0, 0.48, 0.47), 90, -180);
      path.lineTo(0.0, 0.47);
      path.moveTo(0.0, 0.47);
      path.lineTo(0.64, 0.47);
      path.arcTo(QRectF(0.38, 0.47, 0.56, 0.53), 90, -180);
      path.lineTo(0.0, 1.0);
      break;
    case 'R':
      path.moveTo(0.0, 1.0);
      path.lineTo(0.0, 0.0);
      path.lineTo(0.6, 0.0);
      path.arcTo(QRectF(0.36, 0.0, 0.5, 0.52), 90, -180);
      path.lineTo(0.0, 0.52);
      path.moveTo(0.5, 0.52);
      path.lineTo(1.0, 1.0);
      break;
    default: break;
  }
  return path;
}

}  // namespace

QPainterPath blockText(const QString& text, QPointF centre, double height, double stroke) {
  const double width = height * kAspect;  // of the ink
  const double gap = height * kSpacing;
  const double pitch = width + gap;
  const double total = static_cast<double>(text.size()) * pitch - gap;
  QPainterPathStroker stroker;
  stroker.setWidth(stroke);
  stroker.setJoinStyle(Qt::SvgMiterJoin);
  stroker.setMiterLimit(2);  // a sharp corner (the apex of the A) is cut, not a spike
  stroker.setCapStyle(Qt::SquareCap);
  // Strokes overlap where lines meet; winding fill keeps the overlaps ink.
  QPainterPath outline;
  outline.setFillRule(Qt::WindingFill);
  // The strokes stand half their width outside the centre lines: the
  // centre lines are laid out in the box that keeps the ink at `height`.
  const double inner = height - stroke;
  const double innerWidth = width - stroke;
  double left = centre.x() - total / 2 + stroke / 2;
  const double top = centre.y() - inner / 2;
  for (const QChar c : text) {
    const QTransform place = QTransform::fromTranslate(left, top).scale(innerWidth, inner);
    outline.addPath(stroker.createStroke(place.map(centreLine(c))));
    left += pitch;
  }
  return outline.simplified();
}

}  // namespace tavlero::datagen
