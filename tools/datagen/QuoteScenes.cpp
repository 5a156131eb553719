// Nonsense scenes: an owl, a cat, a boat, a pear tree and other creatures
// and things under a sky with a moon, a sun, stars or a cloud. Each number
// draws its own pairing of figure, sky and colour.

#include "QuoteDrawing.h"

#include <array>
#include <cmath>

namespace tavlero::datagen {
namespace {

const QColor kInk(40, 30, 30);

void owl(QPainter& p, const QColor& body) {
  QPainterPath shape;
  shape.addEllipse(QRectF(18, 22, 28, 34));
  fillShape(p, shape, body, body.darker(170));
  // Each ear is an open subpath of two sides. Qt fills such a path as if it were closed but
  // strokes just the sides given, so no line is drawn across the base of the ear.
  QPainterPath ears;
  ears.moveTo(20, 28);
  ears.lineTo(22, 18);
  ears.lineTo(28, 24);
  ears.moveTo(44, 28);
  ears.lineTo(42, 18);
  ears.lineTo(36, 24);
  fillShape(p, ears, body, body.darker(170));
  // The pale discs come before the pupils because they share centres; in the other order the
  // larger discs would hide the pupils.
  disc(p, 26, 33, 5, QColor(255, 255, 240), kInk);
  disc(p, 38, 33, 5, QColor(255, 255, 240), kInk);
  disc(p, 26, 33, 2, kInk, kInk);
  disc(p, 38, 33, 2, kInk, kInk);
  QPainterPath beak;
  beak.moveTo(30, 38);
  beak.lineTo(34, 38);
  beak.lineTo(32, 43);
  beak.closeSubpath();
  fillShape(p, beak, QColor(240, 170, 40), kInk, 0.8);
}

void cat(QPainter& p, const QColor& body) {
  QPainterPath shape;
  shape.addEllipse(QRectF(16, 34, 30, 22));
  shape.addEllipse(QRectF(20, 20, 20, 18));
  // Head and body overlap between y = 34 and 38. Merging them with simplified() gives one outline;
  // left as two ellipses, the default odd-even fill would leave the overlap empty and their edges
  // would cross inside the cat. The bird, the pears and the cloud rely on the same step.
  fillShape(p, shape.simplified(), body, body.darker(170));
  QPainterPath ears;
  ears.moveTo(21, 26);
  ears.lineTo(22, 15);
  ears.lineTo(28, 21);
  ears.moveTo(39, 26);
  ears.lineTo(38, 15);
  ears.lineTo(32, 21);
  fillShape(p, ears, body, body.darker(170));
  disc(p, 26, 28, 1.8, kInk, kInk);
  disc(p, 34, 28, 1.8, kInk, kInk);
  p.setPen(QPen(body.darker(170), 3, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  // The tail is the right half of its ellipse, from the bottom at -90 degrees round to the top,
  // bulging out to x = 56.
  p.drawArc(QRectF(40, 34, 16, 18), -90 * 16, 180 * 16);
}

void boat(QPainter& p, const QColor& hull) {
  // The water has to be painted before the hull, whose lowest 4 units, y = 50 to 54, then cover
  // its upper edge so that the boat sits in it.
  p.fillRect(QRectF(2, 50, 60, 12), QColor(60, 110, 190));
  QPainterPath shape;
  shape.moveTo(10, 44);
  shape.lineTo(54, 44);
  shape.lineTo(46, 54);
  shape.lineTo(18, 54);
  shape.closeSubpath();
  fillShape(p, shape, hull, hull.darker(170));
  p.setPen(QPen(QColor(90, 60, 30), 2));
  p.drawLine(QPointF(32, 44), QPointF(32, 12));
  QPainterPath sail;
  sail.moveTo(34, 14);
  sail.lineTo(52, 40);
  sail.lineTo(34, 40);
  sail.closeSubpath();
  fillShape(p, sail, QColor(250, 250, 240), QColor(150, 150, 140));
}

void pearTree(QPainter& p, const QColor& fruit) {
  p.fillRect(QRectF(28, 36, 8, 22), QColor(110, 70, 35));
  // The crown reaches down to 28 + 18 = 46 and hides the upper 10 units of the trunk, which starts
  // at y = 36. Painting it second avoids a visible joint.
  disc(p, 32, 28, 18, QColor(70, 150, 60), QColor(40, 90, 30));
  for (const QPointF& at : {QPointF(24, 24), QPointF(38, 22), QPointF(31, 34), QPointF(42, 33)}) {
    QPainterPath pear;
    // A pear is a wide lower ellipse and a narrow upper one that overlap by 2 units. For the fruit
    // at (24, 24) they cover y = 23 to 30 and y = 20 to 25.
    pear.addEllipse(QRectF(at.x() - 3, at.y() - 1, 6, 7));
    pear.addEllipse(QRectF(at.x() - 2, at.y() - 4, 4, 5));
    fillShape(p, pear.simplified(), fruit, fruit.darker(170), 0.8);
  }
}

void bird(QPainter& p, const QColor& body) {
  QPainterPath shape;
  shape.addEllipse(QRectF(16, 26, 28, 20));
  shape.addEllipse(QRectF(36, 20, 14, 14));
  fillShape(p, shape.simplified(), body, body.darker(170));
  QPainterPath beak;
  beak.moveTo(49, 25);
  // The beak's base at x = 49 lies just within the head's furthest reach of x = 50, so the two
  // join without a gap.
  beak.lineTo(57, 28);
  beak.lineTo(49, 30);
  beak.closeSubpath();
  fillShape(p, beak, QColor(240, 170, 40), kInk, 0.8);
  disc(p, 44, 26, 1.6, kInk, kInk);
  QPainterPath wing;
  wing.moveTo(22, 34);
  wing.cubicTo(26, 22, 34, 24, 34, 36);
  wing.closeSubpath();
  fillShape(p, wing, body.lighter(130), body.darker(170));
  p.setPen(QPen(kInk, 1.5));
  p.drawLine(QPointF(28, 46), QPointF(26, 54));
  p.drawLine(QPointF(34, 46), QPointF(36, 54));
}

void fish(QPainter& p, const QColor& body) {
  // The alpha of 120 out of 255 lets the sky, already on the canvas, show through the water.
  p.fillRect(QRectF(2, 2, 60, 60), QColor(40, 100, 170, 120));
  QPainterPath shape;
  shape.moveTo(12, 34);
  shape.cubicTo(22, 18, 40, 18, 48, 34);
  shape.cubicTo(40, 48, 22, 48, 12, 34);
  // The body's second curve has come back to (12, 34), so a new subpath starts the tail. It
  // touches the body at the single point (48, 34), leaving no overlap for the odd-even fill to
  // empty, and closeSubpath closes just the tail.
  shape.moveTo(48, 34);
  shape.lineTo(58, 24);
  shape.lineTo(58, 44);
  shape.closeSubpath();
  fillShape(p, shape, body, body.darker(170));
  disc(p, 20, 31, 2, kInk, kInk);
  disc(p, 30, 14, 2, QColor(230, 240, 255), QColor(150, 170, 200));
  disc(p, 24, 9, 1.5, QColor(230, 240, 255), QColor(150, 170, 200));
}

void hat(QPainter& p, const QColor& felt) {
  QPainterPath brim;
  brim.addEllipse(QRectF(6, 42, 52, 12));
  fillShape(p, brim, felt, felt.darker(170));
  QPainterPath crown;
  // The crown's base at y = 47 falls inside the brim's 42 to 54, so drawing it after the brim
  // hides the brim's far edge behind it.
  crown.moveTo(18, 47);
  crown.lineTo(22, 14);
  crown.lineTo(42, 14);
  crown.lineTo(46, 47);
  crown.closeSubpath();
  fillShape(p, crown, felt, felt.darker(170));
  // At the band's top, y = 38, the crown's left edge is at about x = 19.1, so a plain rectangle
  // from x = 20 to 44 stays inside the sloping sides.
  p.fillRect(QRectF(20, 38, 24, 5), QColor(200, 40, 60));
  QPainterPath feather;
  feather.moveTo(42, 36);
  feather.cubicTo(56, 28, 58, 12, 52, 6);
  feather.cubicTo(50, 18, 46, 28, 42, 36);
  fillShape(p, feather, QColor(250, 220, 80), QColor(180, 140, 20), 0.8);
}

void teapot(QPainter& p, const QColor& china) {
  QPainterPath body;
  body.addEllipse(QRectF(16, 24, 30, 26));
  fillShape(p, body, china, china.darker(170));
  QPainterPath spout;
  spout.moveTo(44, 36);
  spout.lineTo(56, 26);
  spout.lineTo(58, 28);
  spout.lineTo(46, 44);
  spout.closeSubpath();
  fillShape(p, spout, china, china.darker(170));
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(china.darker(170), 3));
  // The handle is the left half of its ellipse, from the top at 90 degrees round to the bottom,
  // reaching x = 8.
  p.drawArc(QRectF(8, 28, 14, 16), 90 * 16, 180 * 16);
  disc(p, 31, 22, 3, china.darker(120), china.darker(170));
  disc(p, 31, 37, 4, QColor(250, 250, 250), china.darker(140));
}

void snail(QPainter& p, const QColor& shell) {
  QPainterPath foot;
  foot.moveTo(8, 52);
  foot.lineTo(50, 52);
  foot.cubicTo(56, 52, 56, 40, 50, 42);
  foot.lineTo(40, 46);
  foot.lineTo(8, 48);
  foot.closeSubpath();
  fillShape(p, foot, QColor(200, 180, 140), QColor(120, 100, 70));
  disc(p, 28, 36, 14, shell, shell.darker(170));
  // drawEllipse fills with the current brush, so it is cleared here to keep the rings from
  // painting over the shell. Their centres move right by 1 each time, from 28 to 29 to 30, which
  // makes the circles look like a spiral.
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(shell.darker(170), 1.5));
  p.drawEllipse(QPointF(29, 36), 8, 8);
  p.drawEllipse(QPointF(30, 36), 3.5, 3.5);
  p.setPen(QPen(QColor(120, 100, 70), 1.5));
  p.drawLine(QPointF(50, 42), QPointF(54, 32));
  p.drawLine(QPointF(52, 42), QPointF(58, 34));
}

void kite(QPainter& p, const QColor& cloth) {
  QPainterPath shape;
  shape.moveTo(36, 6);
  shape.lineTo(50, 22);
  shape.lineTo(36, 42);
  shape.lineTo(22, 22);
  shape.closeSubpath();
  fillShape(p, shape, cloth, cloth.darker(170));
  p.setPen(QPen(cloth.darker(170), 1));
  p.drawLine(QPointF(36, 6), QPointF(36, 42));
  p.drawLine(QPointF(22, 22), QPointF(50, 22));
  QPainterPath tail;
  tail.moveTo(36, 42);
  tail.cubicTo(28, 48, 40, 52, 30, 60);
  // Without this, drawPath would fill the area between the tail's curve and the straight line
  // joining its ends.
  p.setBrush(Qt::NoBrush);
  p.drawPath(tail);
  // The bows are placed by hand near a third and two thirds of the curve, which passes through
  // about (33.1, 47.6) and (34.2, 53.1). They have to move along with the tail.
  for (const QPointF& bow : {QPointF(33, 48), QPointF(35, 54)}) disc(p, bow.x(), bow.y(), 2, QColor(240, 60, 60), kInk);
}

void balloon(QPainter& p, const QColor& skin) {
  disc(p, 32, 22, 16, skin, skin.darker(170));
  p.setPen(QPen(QColor(90, 60, 30), 1));
  // The ropes start just inside the envelope's edge and end on the basket's rim at y = 46, 1 unit
  // in from each corner.
  p.drawLine(QPointF(22, 34), QPointF(27, 46));
  p.drawLine(QPointF(42, 34), QPointF(37, 46));
  p.fillRect(QRectF(26, 46, 12, 9), QColor(160, 110, 50));
}

void sky(QPainter& p, int kind) {
  switch (kind) {
    case 0: {  // crescent moon
      QPainterPath moon;
      moon.addEllipse(QRectF(44, 6, 14, 14));
      QPainterPath bite;
      bite.addEllipse(QRectF(48, 4, 14, 14));
      // The crescent is what remains after removing an equal circle shifted 4 right and 2 up, so
      // its lit side faces lower left.
      fillShape(p, moon.subtracted(bite), QColor(250, 240, 170), QColor(200, 180, 90), 0.8);
      break;
    }
    case 1: disc(p, 52, 12, 7, QColor(255, 210, 60), QColor(230, 150, 20)); break;
    case 2:
      star(p, 10, 10, 4, QColor(255, 250, 200));
      star(p, 54, 9, 3.5, QColor(255, 250, 200));
      star(p, 50, 20, 2.5, QColor(255, 250, 200));
      break;
    default: {
      QPainterPath cloud;
      cloud.addEllipse(QRectF(42, 8, 12, 9));
      cloud.addEllipse(QRectF(48, 5, 11, 11));
      cloud.addEllipse(QRectF(52, 9, 8, 8));
      fillShape(p, cloud.simplified(), QColor(250, 250, 255), QColor(190, 190, 210), 0.8);
      break;
    }
  }
}

using Figure = void (*)(QPainter&, const QColor&);
// nonsenseScene indexes this table with n % 12, so the order here decides which thumbnail shows
// which figure. Adding an entry means changing that divisor and the mirrored slot too.
constexpr std::array<Figure, 12> kFigures = {owl, cat, boat, pearTree, bird, fish, hat, teapot, snail, kite, balloon, owl};

}  // namespace

// n must not be negative, as % keeps the sign and the results index arrays. For n = 14 the figure
// is slot 2, the boat, on background 2, with sky (1 + 14) % 4 = 3, the cloud, and figure colour 42
// % 7 = 0.
QImage nonsenseScene(int n) {
  const QColor skies[] = {QColor(30, 40, 90), QColor(120, 180, 230), QColor(240, 170, 110),
                          QColor(90, 60, 130), QColor(150, 210, 170), QColor(200, 120, 160)};
  const QColor figures[] = {QColor(170, 120, 70), QColor(230, 150, 60), QColor(90, 160, 90), QColor(200, 200, 90),
                            QColor(110, 130, 220), QColor(220, 90, 110), QColor(160, 100, 170)};
  const QColor top = skies[n % 6];
  QImage image = thumbnailCanvas(top, top.darker(150));
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  // Since 4 divides 12, n % 4 alone would give a figure the same sky in each round. Adding n / 12
  // moves it on by one: the cat has the sun at n = 1 and the stars at n = 13.
  sky(p, (n / 12 + n) % 4);
  // The last figure slot repeats the owl in another colour, mirrored.
  if (n % 12 == 11) {
    // Together these map x to kThumbnailSize - x. Scaling first would send the figure off the left
    // edge. The sky is already painted and so is not mirrored.
    p.translate(kThumbnailSize, 0);
    p.scale(-1, 1);
  }
  // 3 and 7 share no factor, so seven successive numbers go through all seven colours before one
  // repeats.
  kFigures[n % 12](p, figures[(n * 3) % 7]);
  return image;
}

}  // namespace tavlero::datagen
