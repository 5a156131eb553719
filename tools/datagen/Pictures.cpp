/*
 * Each picture is painted into a fresh QImage and returned by value. reelPicture takes a draw
 * function and a tint from a table, paints the tinted card, and hands the same painter to the
 * function, so the symbol functions work in the card's 120 by 120 coordinates, with y growing
 * downward. They leave their pen and brush changed, so each sets its own before painting. Code
 * that moves the coordinates wraps itself in save and restore.
 */
#include "Pictures.h"

#include "BlockLetters.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <array>
#include <cmath>

namespace tavlero::datagen {
namespace {

constexpr double kPi = 3.14159265358979;

QImage canvas(int size, const QColor& background) {
  QImage image(size, size, QImage::Format_RGB32);
  // A new QImage holds uninitialized pixels, so it must be filled before anything is drawn on it.
  image.fill(background);
  return image;
}

// The card every reel symbol sits on: a soft gradient in the symbol's own tint.
void drawCard(QPainter& p, const QColor& tint) {
  QRadialGradient glow(60, 50, 85);
  glow.setColorAt(0, Qt::white);
  glow.setColorAt(1, tint);
  p.setPen(QPen(QColor(40, 40, 60), 3));
  p.setBrush(glow);
  p.drawRoundedRect(QRectF(2.5, 2.5, 115, 115), 14, 14);
}

// The gradient's centre sits a third of the radius up and to the left, which makes the light seem
// to fall from there. The coordinates are those of the painter at the time of drawing, so a caller
// that has translated passes its local centre, as lemon does with 0, 0.
QBrush shaded(const QColor& colour, double x, double y, double radius) {
  QRadialGradient gradient(x - radius / 3, y - radius / 3, radius * 1.4);
  gradient.setColorAt(0, colour.lighter(170));
  gradient.setColorAt(0.5, colour);
  gradient.setColorAt(1, colour.darker(160));
  return gradient;
}

void ball(QPainter& p, double x, double y, double r, const QColor& colour) {
  p.setPen(QPen(colour.darker(220), 1.5));
  p.setBrush(shaded(colour, x, y, r));
  p.drawEllipse(QPointF(x, y), r, r);
}

// The leaf is built along the x axis from its stalk end at the origin, then moved to x, y and
// turned. Qt turns clockwise for positive angles, so the negative ones used here tip it upward.
void leaf(QPainter& p, double x, double y, double length, double angle) {
  p.save();
  p.translate(x, y);
  p.rotate(angle);
  QPainterPath path;
  path.moveTo(0, 0);
  path.quadTo(length / 2, -length / 3, length, 0);
  path.quadTo(length / 2, length / 3, 0, 0);
  p.setPen(QPen(QColor(20, 90, 20), 1.5));
  p.setBrush(QColor(60, 170, 50));
  p.drawPath(path);
  p.drawLine(QPointF(0, 0), QPointF(length * 0.8, 0));
  p.restore();
}

void cherries(QPainter& p) {
  p.setPen(QPen(QColor(60, 110, 30), 4));
  p.setBrush(Qt::NoBrush);
  QPainterPath stems;
  stems.moveTo(40, 78);
  stems.quadTo(45, 40, 72, 24);
  stems.moveTo(80, 82);
  stems.quadTo(78, 45, 72, 24);
  // Both stems meet at 72, 24, where the leaf starts too. They are drawn before the balls, which
  // cover their lower ends.
  p.drawPath(stems);
  leaf(p, 72, 24, 30, -20);
  ball(p, 40, 82, 19, QColor(210, 20, 30));
  ball(p, 80, 86, 19, QColor(200, 15, 35));
}

void lemon(QPainter& p) {
  p.save();
  p.translate(60, 62);
  p.rotate(-25);
  QPainterPath path;
  path.moveTo(-46, 0);
  path.cubicTo(-30, -40, 30, -40, 46, 0);
  path.cubicTo(30, 40, -30, 40, -46, 0);
  p.setPen(QPen(QColor(150, 120, 0), 2));
  p.setBrush(shaded(QColor(250, 220, 30), 0, 0, 40));
  p.drawPath(path);
  p.restore();
}

void orange(QPainter& p) {
  ball(p, 60, 66, 38, QColor(250, 140, 20));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(200, 100, 10));
  for (int i = 0; i < 14; ++i) {
    const double a = i * 2.4;
    // Steps of 7 modulo 25 scatter the distances without repeating one. They run from 8 to 32 (at
    // i = 7, 49 % 25 = 24), so the dots stay inside the ball's radius of 38.
    const double r = 8 + (i * 7) % 25;
    p.drawEllipse(QPointF(60 + r * std::cos(a), 66 + r * std::sin(a)), 1.3, 1.3);
  }
  leaf(p, 60, 30, 28, -35);
}

void plum(QPainter& p) {
  p.setPen(QPen(QColor(40, 10, 50), 2));
  p.setBrush(shaded(QColor(120, 40, 150), 60, 66, 38));
  p.drawEllipse(QPointF(60, 66), 34, 40);
  p.setPen(QPen(QColor(80, 30, 100), 2));
  // drawArc and drawChord take sixteenths of a degree, counted counter-clockwise from three
  // o'clock; this is the arc from 60 to 120 degrees.
  p.drawArc(QRectF(48, 30, 24, 70), 60 * 16, 60 * 16);
  p.setPen(QPen(QColor(90, 60, 20), 4));
  p.drawLine(QPointF(60, 28), QPointF(66, 14));
}

void grapes(QPainter& p) {
  const std::array<int, 4> rows = {4, 3, 2, 1};
  for (int row = 0; row < 4; ++row)
    for (int i = 0; i < rows[row]; ++i) {
      // Centres the row on x = 60 with 20 between grapes: four stand at 30, 50, 70 and 90, three
      // at 40, 60 and 80, so each row sits in the gaps of the one above.
      const double x = 60 + (i - (rows[row] - 1) / 2.0) * 20;
      ball(p, x, 42 + row * 18, 11, QColor(110, 50, 160));
    }
  p.setPen(QPen(QColor(90, 60, 20), 4));
  p.drawLine(QPointF(60, 30), QPointF(64, 14));
  leaf(p, 64, 20, 26, -15);
}

void watermelon(QPainter& p) {
  const QRectF outer(14, 0, 92, 92);
  p.setPen(QPen(QColor(20, 80, 20), 2));
  p.setBrush(QColor(40, 150, 50));
  // Starting at 180 degrees and sweeping another 180 gives the lower half, with the flat cut at y
  // = 46. The smaller chords below are inset equally on all sides, so they keep that centre and
  // their cuts fall on the same line.
  p.drawChord(outer, 180 * 16, 180 * 16);
  p.setBrush(QColor(235, 245, 200));
  p.drawChord(outer.adjusted(6, 6, -6, -6), 180 * 16, 180 * 16);
  p.setBrush(QColor(235, 50, 60));
  p.setPen(Qt::NoPen);
  p.drawChord(outer.adjusted(10, 10, -10, -10), 180 * 16, 180 * 16);
  p.setBrush(QColor(30, 20, 20));
  for (int i = 0; i < 7; ++i) {
    // The seeds spread from 27 to 153 degrees. With y growing downward, positive sines place them
    // below the cut.
    const double a = kPi * (0.15 + 0.7 * i / 6.0);
    p.drawEllipse(QPointF(60 + 22 * std::cos(a), 46 + 22 * std::sin(a)), 2.5, 4);
  }
}

void bell(QPainter& p) {
  QPainterPath path;
  path.moveTo(60, 20);
  path.cubicTo(32, 20, 34, 60, 26, 84);
  path.lineTo(94, 84);
  path.cubicTo(86, 60, 88, 20, 60, 20);
  p.setPen(QPen(QColor(130, 90, 0), 2.5));
  p.setBrush(shaded(QColor(240, 190, 30), 60, 50, 40));
  p.drawPath(path);
  // The rim reuses the body's pen and brush and overlaps its bottom edge, so it has to come before
  // ball changes both.
  p.drawRoundedRect(QRectF(20, 82, 80, 10), 5, 5);
  ball(p, 60, 98, 8, QColor(200, 150, 20));
  ball(p, 60, 16, 6, QColor(200, 150, 20));
}

// Characters in our own block strokes (never a font), outlined.
void outlinedText(QPainter& p, const QString& text, QPointF centre, double height, double stroke,
                  const QColor& fill, const QColor& edge, double edgeWidth) {
  p.setPen(QPen(edge, edgeWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(fill);
  p.drawPath(blockText(text, centre, height, stroke));
}

void bar(QPainter& p) {
  p.setPen(QPen(QColor(200, 160, 30), 4));
  p.setBrush(QColor(25, 25, 30));
  p.drawRoundedRect(QRectF(12, 38, 96, 46), 8, 8);
  outlinedText(p, QStringLiteral("BAR"), QPointF(60, 61), 26, 6, Qt::white, QColor(200, 160, 30), 1.5);
}

void seven(QPainter& p) {
  outlinedText(p, QStringLiteral("7"), QPointF(60, 62), 76, 17, QColor(220, 20, 30), QColor(90, 0, 0), 4);
}

void star(QPainter& p) {
  QPolygonF points;
  for (int i = 0; i < 10; ++i) {
    // Even steps are the outer tips and odd ones the notches. The first angle points straight up,
    // which puts the top tip at 60, 16.
    const double r = i % 2 ? 20 : 48;
    const double a = -kPi / 2 + i * kPi / 5;
    points << QPointF(60 + r * std::cos(a), 64 + r * std::sin(a));
  }
  p.setPen(QPen(QColor(210, 110, 0), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(shaded(QColor(255, 215, 0), 60, 64, 45));
  p.drawPolygon(points);
}

void diamond(QPainter& p) {
  const QPolygonF gem({{34, 32}, {86, 32}, {104, 50}, {60, 104}, {16, 50}});
  QLinearGradient blue(16, 32, 104, 104);
  blue.setColorAt(0, QColor(190, 240, 255));
  blue.setColorAt(1, QColor(20, 110, 200));
  p.setPen(QPen(QColor(10, 60, 130), 2.5));
  p.setBrush(blue);
  p.drawPolygon(gem);
  p.setPen(QPen(QColor(10, 60, 130, 160), 1.5));
  // The facets are lines laid over the filled gem: one across its widest level at y = 50, three
  // from there to the bottom point, and four zigzagging through the top part. The translucent pen
  // keeps them fainter than the outline.
  p.drawLine(QPointF(16, 50), QPointF(104, 50));
  for (double x : {34.0, 60.0, 86.0}) p.drawLine(QPointF(x, 50), QPointF(60, 104));
  p.drawLine(QPointF(34, 32), QPointF(47, 50));
  p.drawLine(QPointF(86, 32), QPointF(73, 50));
  p.drawLine(QPointF(60, 32), QPointF(47, 50));
  p.drawLine(QPointF(60, 32), QPointF(73, 50));
}

void horseshoe(QPainter& p) {
  QPainterPath shoe;
  shoe.moveTo(30, 96);
  shoe.cubicTo(10, 40, 30, 18, 60, 18);
  shoe.cubicTo(90, 18, 110, 40, 90, 96);
  p.setBrush(Qt::NoBrush);
  // The same curve is stroked twice, 22 wide in dark and then 16 wide in light, which leaves a
  // dark edge of 3 on either side. Swapping the two would hide the light metal.
  p.setPen(QPen(QColor(70, 70, 80), 22, Qt::SolidLine, Qt::FlatCap));
  p.drawPath(shoe);
  p.setPen(QPen(QColor(180, 180, 195), 16, Qt::SolidLine, Qt::FlatCap));
  p.drawPath(shoe);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(50, 50, 60));
  for (double t : {0.12, 0.3, 0.7, 0.88}) {
    // The fractions are measured along the curve and mirror each other around 0.5, so the holes
    // match on both arms.
    const QPointF hole = shoe.pointAtPercent(t);
    p.drawEllipse(hole, 2.5, 2.5);
  }
}

void clover(QPainter& p) {
  p.setPen(QPen(QColor(30, 100, 30), 5, Qt::SolidLine, Qt::RoundCap));
  QPainterPath stem;
  stem.moveTo(60, 60);
  stem.quadTo(66, 90, 80, 108);
  p.drawPath(stem);
  // Four heart-shaped leaves, their points meeting in the middle.
  QPainterPath heart;
  // The heart's point is the origin and its lobes reach up to negative y. Each quarter turn around
  // 60, 58 therefore swings a whole leaf outward while its point stays put, and the shading and
  // the vein turn with it.
  heart.moveTo(0, 0);
  heart.cubicTo(-30, -12, -26, -44, -8, -40);
  heart.cubicTo(-2, -39, 0, -34, 0, -30);
  heart.cubicTo(0, -34, 2, -39, 8, -40);
  heart.cubicTo(26, -44, 30, -12, 0, 0);
  for (int i = 0; i < 4; ++i) {
    p.save();
    p.translate(60, 58);
    p.rotate(90 * i);
    p.setPen(QPen(QColor(20, 90, 30), 2));
    p.setBrush(shaded(QColor(60, 170, 60), 0, -22, 22));
    p.drawPath(heart);
    p.setPen(QPen(QColor(170, 230, 160), 1.5));
    p.drawLine(QPointF(0, -4), QPointF(0, -26));
    p.restore();
  }
}

void crown(QPainter& p) {
  const QPolygonF shape({{18, 90}, {14, 36}, {38, 62}, {60, 26}, {82, 62}, {106, 36}, {102, 90}});
  p.setPen(QPen(QColor(140, 100, 0), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(shaded(QColor(245, 195, 40), 60, 60, 50));
  p.drawPolygon(shape);
  p.drawRect(QRectF(18, 88, 84, 12));
  ball(p, 14, 34, 6, QColor(220, 30, 40));
  ball(p, 60, 24, 7, QColor(30, 90, 220));
  ball(p, 106, 34, 6, QColor(220, 30, 40));
  ball(p, 60, 74, 7, QColor(40, 170, 60));
}

// Pairs a symbol's draw function with the tint of its card. The position in the table is the
// picture number less one.
struct Symbol {
  void (*draw)(QPainter&);
  QColor tint;
};

// In order of value: picture 1 pays most.
const std::array<Symbol, kReelPictureCount> kSymbols = {{
    {seven, QColor(255, 235, 140)},     {diamond, QColor(215, 245, 250)}, {crown, QColor(240, 200, 230)},
    {bar, QColor(200, 200, 210)},       {star, QColor(180, 210, 255)},    {bell, QColor(250, 230, 190)},
    {horseshoe, QColor(230, 215, 195)}, {clover, QColor(225, 250, 205)},  {watermelon, QColor(200, 240, 200)},
    {grapes, QColor(210, 225, 250)},    {plum, QColor(225, 200, 240)},    {orange, QColor(255, 215, 160)},
    {lemon, QColor(255, 245, 170)},     {cherries, QColor(255, 200, 200)},
}};

}  // namespace

QImage reelPicture(int n) {
  // Pictures count from 1, so 1 reads entry 0. For a number outside 1 to 14, at() throws
  // std::out_of_range; 0 wraps to a huge index and is caught as well.
  const Symbol& symbol = kSymbols.at(static_cast<std::size_t>(n - 1));
  QImage image = canvas(kReelPictureSize, Qt::white);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  drawCard(p, symbol.tint);
  symbol.draw(p);
  return image;
}

QImage blankPicture() {
  QImage image = canvas(64, QColor(236, 236, 236));
  QPainter p(&image);
  p.setPen(QColor(200, 200, 200));
  // Without antialiasing, a one-pixel outline spans one pixel more than the given width, so 63
  // reaches the last column and row of the 64.
  p.drawRect(0, 0, 63, 63);
  return image;
}

QImage wallpaperTile() {
  // Pale parchment with a faint lattice and gold dots where its lines cross:
  // light enough that the default text colours of the prize panel read on it.
  constexpr int kSize = 192;
  QImage image = canvas(kSize, QColor(240, 233, 214));
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(226, 216, 190), 2));
  // Starting a full tile to the left and ending one to the right catches every diagonal that
  // crosses the tile. The step must divide 192 evenly, or the lines would not meet when tiles are
  // laid side by side.
  for (int k = -kSize; k <= 2 * kSize; k += 48) {
    p.drawLine(QPointF(k, 0), QPointF(k + kSize, kSize));
    p.drawLine(QPointF(k, kSize), QPointF(k + kSize, 0));
  }
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(214, 184, 96));
  for (int y = 0; y <= kSize; y += 48)
    for (int x = 0; x <= kSize; x += 48) p.drawEllipse(QPointF(x + (y / 48 % 2) * 24, y), 2.2, 2.2);
  return image;
}

QImage programIcon() {
  QImage image(128, 128, QImage::Format_ARGB32);
  // The area outside the rounded corners is never painted, so it stays transparent from this fill.
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient gold(0, 0, 0, 128);
  gold.setColorAt(0, QColor(255, 215, 90));
  gold.setColorAt(1, QColor(200, 120, 10));
  p.setPen(QPen(QColor(110, 50, 0), 4));
  p.setBrush(gold);
  p.drawRoundedRect(QRectF(4, 4, 120, 120), 22, 22);
  for (int reel = 0; reel < 3; ++reel) {
    // The windows start at x = 14, 48 and 82; being 30 wide, they leave gaps of 4.
    const QRectF window(14 + reel * 34, 30, 30, 68);
    p.setPen(QPen(QColor(110, 50, 0), 2));
    p.setBrush(Qt::white);
    p.drawRoundedRect(window, 5, 5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(210, 20, 30));
    p.drawPath(blockText(QStringLiteral("7"), window.center(), 30, 6.5));
  }
  return image;
}

}  // namespace tavlero::datagen
