// The faces and the objects among the quote thumbnails.

#include "QuoteDrawing.h"

#include <cmath>

namespace tavlero::datagen {
namespace {

const QColor kInk(40, 30, 30);

// Qt counts drawArc angles in sixteenths of a degree, anticlockwise from three o'clock, hence the
// factor 16 here and in the functions below. A start of 0 and a span of 180 trace the upper half
// of the ellipse.
void eyes(QPainter& p, int mood) {
  p.setPen(QPen(kInk, 2.2, Qt::SolidLine, Qt::RoundCap));
  if (mood == 2) {  // laughing: eyes squeezed into arcs
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(20, 22, 9, 7), 0, 180 * 16);
    p.drawArc(QRectF(35, 22, 9, 7), 0, 180 * 16);
    return;
  }
  disc(p, 25, 26, 2.5, kInk, kInk);
  disc(p, 39, 26, 2.5, kInk, kInk);
  if (mood == 1) {  // angry brows
    // y grows downwards, so the inner ends at 22 lie lower than the outer ends at 18 and the brows
    // slope into a scowl.
    p.drawLine(QPointF(19, 18), QPointF(29, 22));
    p.drawLine(QPointF(45, 18), QPointF(35, 22));
  }
}

void mouth(QPainter& p, int mood) {
  p.setPen(QPen(kInk, 2.2, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  if (mood == 1) {
    // Running from 20 to 160 degrees, the arc passes over the top of its ellipse, so the corners
    // of the mouth turn down.
    p.drawArc(QRectF(23, 38, 18, 10), 20 * 16, 140 * 16);
  } else if (mood == 2) {
    QPainterPath open;
    open.moveTo(20, 36);
    // With both control points at y = 52 the curve bottoms out at 0.25 * 36 + 0.75 * 52 = 48.
    // Closing the subpath adds the straight upper lip.
    open.cubicTo(22, 52, 42, 52, 44, 36);
    open.closeSubpath();
    fillShape(p, open, QColor(150, 30, 40), kInk, 1.5);
  } else {
    p.drawArc(QRectF(24, 32, 16, 8), 200 * 16, 140 * 16);
  }
}

void beard(QPainter& p) {
  QPainterPath path;
  path.moveTo(12, 30);
  // This outer curve sinks to y = 54, exactly where the face disc of radius 22 around (32, 32)
  // ends. The next one returns at about y = 40.5, which leaves a crescent. A change to the face's
  // radius has to be followed here.
  path.cubicTo(12, 62, 52, 62, 52, 30);
  path.cubicTo(46, 44, 18, 44, 12, 30);
  fillShape(p, path, QColor(120, 70, 30), QColor(70, 40, 15));
  p.setPen(QPen(QColor(70, 40, 15), 2, Qt::SolidLine, Qt::RoundCap));
  // The two moustache strokes stop at x = 31 and x = 33. They stand in for a mouth, which
  // facePicture leaves out on the bearded face.
  p.drawLine(QPointF(24, 36), QPointF(31, 34));
  p.drawLine(QPointF(40, 36), QPointF(33, 34));
}

void baseball(QPainter& p) {
  disc(p, 32, 32, 22, QColor(250, 250, 245), QColor(120, 120, 120));
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(200, 30, 30), 1.8));
  // The seams are the inward sides of two ellipses centred at x = 10 and x = 54: the left one
  // reaches x = 22 and the right one x = 42.
  p.drawArc(QRectF(-2, 14, 24, 36), -60 * 16, 120 * 16);
  p.drawArc(QRectF(42, 14, 24, 36), 120 * 16, 120 * 16);
  for (int i = 0; i < 6; ++i) {
    // Stitches sit at y = 20, 25 and so on to 45. The right-hand ones mirror the left about x =
    // 32, so 19 to 23 becomes 45 to 41.
    const double y = 20 + i * 5;
    p.drawLine(QPointF(19, y), QPointF(23, y + 1));
    p.drawLine(QPointF(45, y), QPointF(41, y + 1));
  }
}

void medal(QPainter& p) {
  QPainterPath ribbon;
  ribbon.moveTo(20, 4);
  ribbon.lineTo(30, 30);
  ribbon.lineTo(34, 30);
  ribbon.lineTo(44, 4);
  ribbon.lineTo(36, 4);
  ribbon.lineTo(32, 18);
  ribbon.lineTo(28, 4);
  ribbon.closeSubpath();
  fillShape(p, ribbon, QColor(40, 80, 200), QColor(20, 40, 120));
  // The disc's top is at 42 - 15 = 27, so it must come after the ribbon to cover the ribbon's cut
  // end at y = 30.
  disc(p, 32, 42, 15, QColor(240, 190, 40), QColor(150, 100, 10));
  star(p, 32, 42, 9, QColor(255, 235, 120));
}

void tombstone(QPainter& p) {
  p.fillRect(QRectF(4, 50, 56, 10), QColor(70, 130, 50));
  QPainterPath stone;
  stone.moveTo(18, 52);
  stone.lineTo(18, 24);
  // Unlike drawArc, arcTo takes whole degrees. It begins at 180 degrees, which is the current
  // point (18, 24), and the negative span goes clockwise over the top to (46, 24). The foot at y =
  // 52 overlaps the grass, painted first from y = 50.
  stone.arcTo(QRectF(18, 10, 28, 28), 180, -180);
  stone.lineTo(46, 52);
  stone.closeSubpath();
  fillShape(p, stone, QColor(170, 170, 180), QColor(80, 80, 90), 1.5);
  p.setPen(QPen(QColor(90, 90, 100), 3));
  p.drawLine(QPointF(32, 20), QPointF(32, 42));
  p.drawLine(QPointF(25, 27), QPointF(39, 27));
  disc(p, 12, 48, 3, QColor(240, 80, 120), QColor(150, 30, 60));
}

void saw(QPainter& p) {
  QPainterPath blade;
  blade.moveTo(6, 40);
  blade.lineTo(42, 22);
  blade.lineTo(46, 30);
  for (int i = 0; i < 8; ++i) {
    // The teeth run back along the line from (46, 30) at t = 1 to (10, 48) at t = 0. Each pass
    // cuts a notch 2 units up and left of that line, then returns to it half a pitch further on.
    // For i = 0 the points are (44, 28) and (43.75, 31.125).
    const double t = 1.0 - i / 8.0;
    blade.lineTo(QPointF(10 + 36 * t - 2, 44 - 18 * t + 4 - 2));
    blade.lineTo(QPointF(10 + 36 * (t - 1.0 / 16), 44 - 18 * (t - 1.0 / 16) + 4));
  }
  blade.closeSubpath();
  fillShape(p, blade, QColor(200, 205, 215), QColor(90, 95, 110));
  QPainterPath handle;
  handle.addRoundedRect(QRectF(40, 12, 18, 20), 5, 5);
  handle.addEllipse(QRectF(45, 17, 8, 9));
  // Under the odd-even rule a point inside both the rectangle and the ellipse counts as outside,
  // which leaves the hole for the grip.
  handle.setFillRule(Qt::OddEvenFill);
  fillShape(p, handle, QColor(160, 90, 40), QColor(90, 50, 20));
}

void book(QPainter& p) {
  QPainterPath left;
  left.moveTo(32, 18);
  left.cubicTo(24, 12, 12, 12, 6, 16);
  left.lineTo(6, 50);
  left.cubicTo(12, 46, 24, 46, 32, 52);
  left.closeSubpath();
  fillShape(p, left, QColor(250, 248, 235), QColor(90, 80, 60));
  QPainterPath turning;
  // Both pages use (32, 18) and (32, 52) as their inner corners, so they meet along one spine. The
  // outer corner here is at y = 8 against 16 on the left, which lifts the page.
  turning.moveTo(32, 18);
  turning.cubicTo(40, 6, 52, 4, 56, 8);
  turning.lineTo(54, 42);
  turning.cubicTo(48, 40, 38, 44, 32, 52);
  turning.closeSubpath();
  fillShape(p, turning, QColor(255, 255, 250), QColor(90, 80, 60));
  p.setPen(QPen(QColor(150, 150, 160), 1));
  for (int i = 0; i < 5; ++i) p.drawLine(QPointF(10, 22 + i * 5), QPointF(27, 23 + i * 5));
}

void oddOneOut(QPainter& p) {
  for (int row = 0; row < 3; ++row)
    for (int column = 0; column < 3; ++column) {
      // Cells are 14 wide on a pitch of 17, starting at 8, 25 and 42. The odd cell is (42, 25),
      // and its disc of radius 7 around (49, 32) fills the same box as a square would.
      const double x = 8 + column * 17, y = 8 + row * 17;
      if (row == 1 && column == 2) {
        disc(p, x + 7, y + 7, 7, QColor(240, 80, 60), QColor(140, 30, 20));
      } else {
        QPainterPath square;
        square.addRect(QRectF(x, y, 14, 14));
        fillShape(p, square, QColor(80, 160, 220), QColor(30, 80, 130));
      }
    }
}

}  // namespace

// The mood must be 0 (bearded), 1 (angry) or 2 (laughing), because it indexes the backgrounds
// unchecked. The skin disc goes down first, since the features are painted over it.
QImage facePicture(int mood) {
  const QColor backgrounds[] = {QColor(150, 200, 240), QColor(250, 170, 120), QColor(250, 240, 150)};
  QImage image = thumbnailCanvas(backgrounds[mood], backgrounds[mood].darker(130));
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor skin = mood == 1 ? QColor(240, 120, 100) : QColor(250, 210, 170);
  disc(p, 32, 32, 22, skin, skin.darker(170));
  if (mood == 0) beard(p);
  eyes(p, mood);
  if (mood != 0) mouth(p, mood);
  return image;
}

// The kind must be 0 to 5. The default branch is kind 5 rather than a catch-all, as the background
// lookup comes before the switch and has just six entries.
QImage objectPicture(int kind) {
  const QColor backgrounds[] = {QColor(90, 170, 80), QColor(240, 230, 200), QColor(120, 140, 190),
                                QColor(230, 200, 150), QColor(170, 120, 90), QColor(245, 245, 245)};
  QImage image = thumbnailCanvas(backgrounds[kind], backgrounds[kind].darker(125));
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  switch (kind) {
    case 0: baseball(p); break;
    case 1: medal(p); break;
    case 2: tombstone(p); break;
    case 3: saw(p); break;
    case 4: book(p); break;
    default: oddOneOut(p); break;
  }
  return image;
}

}  // namespace tavlero::datagen
