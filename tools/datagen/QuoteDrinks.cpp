// The drinks: cocktail, collins, old-fashioned, highball, margarita, sherry,
// sour, punch cup, Irish coffee, parfait, champagne, beer mug, brandy snifter.

#include "QuoteDrawing.h"

namespace tavlero::datagen {
namespace {

const QColor kGlass(225, 240, 250);
const QColor kGlassEdge(90, 110, 140);

// Joins the points in the given order and closes the shape back to the first, so callers don't
// repeat it. The result serves as both fill outline and clip in glass.
QPainterPath polygon(std::initializer_list<QPointF> points) {
  QPainterPath path;
  bool first = true;
  for (const QPointF& point : points) {
    if (first) {
      path.moveTo(point);
    } else {
      path.lineTo(point);
    }
    first = false;
  }
  path.closeSubpath();
  return path;
}

// Draws the upright from `top` to `bottom` and a flat base there. `foot` is half the base's width:
// 10 at x = 32 gives a base from 22 to 42.
void stem(QPainter& p, double x, double top, double bottom, double foot) {
  p.setPen(QPen(kGlassEdge, 2));
  p.drawLine(QPointF(x, top), QPointF(x, bottom));
  p.drawLine(QPointF(x - foot, bottom), QPointF(x + foot, bottom));
}

// A glass of the given outline with liquid filling it from `level` down.
void glass(QPainter& p, const QPainterPath& outline, double level, const QColor& drink) {
  fillShape(p, outline, kGlass, kGlassEdge);
  p.save();
  // The liquid is a plain rectangle running past the bottom of the glass; the clip gives it the
  // shape of the walls. The restore after it drops the clip, without which stems and handles drawn
  // later would be cut off.
  p.setClipPath(outline);
  p.fillRect(QRectF(0, level, kThumbnailSize, kThumbnailSize), drink);
  p.restore();
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(kGlassEdge, 1.2));
  // The liquid has covered the inner half of the first outline, so the edge is drawn again on top.
  p.drawPath(outline);
}

void bubbles(QPainter& p, double x, double y, int count) {
  // Bubbles cycle through three columns 4 apart, each 5 higher than the last. Seven from y = 50
  // end at y = 20, so the count has to suit the drink's level.
  for (int i = 0; i < count; ++i) disc(p, x + (i % 3) * 4 - 4, y - i * 5, 1.3, QColor(255, 255, 255), QColor(200, 200, 210));
}

void straw(QPainter& p, QPointF from, QPointF to, const QColor& colour) {
  p.setPen(QPen(colour, 2.5, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(from, to);
}

// Within each case the glass comes first, because it paints over its whole area; garnishes, ice
// and straws follow on top. Any kind outside 0 to 11 falls to the snifter.
void drawDrink(QPainter& p, int kind) {
  switch (kind) {
    case 0:  // cocktail glass with an olive on a stick
      glass(p, polygon({{14, 14}, {50, 14}, {32, 34}}), 18, QColor(230, 220, 170));
      stem(p, 32, 34, 54, 10);
      p.setPen(QPen(QColor(120, 80, 40), 1.5));
      p.drawLine(QPointF(26, 8), QPointF(38, 26));
      disc(p, 33, 20, 4, QColor(110, 150, 40), QColor(60, 90, 20));
      break;
    case 1:  // collins: tall glass, lemon slice and straw
      glass(p, polygon({{21, 10}, {43, 10}, {41, 56}, {23, 56}}), 20, QColor(250, 230, 120));
      straw(p, {36, 4}, {30, 50}, QColor(220, 40, 60));
      disc(p, 43, 14, 6, QColor(250, 240, 90), QColor(200, 170, 20));
      break;
    case 2:  // old-fashioned: short tumbler with ice
      glass(p, polygon({{14, 24}, {50, 24}, {47, 54}, {17, 54}}), 32, QColor(190, 110, 40));
      p.setPen(QPen(QColor(255, 255, 255), 1));
      // The alpha of 200 lets a little of the drink show through the ice.
      p.setBrush(QColor(235, 245, 255, 200));
      p.drawRect(QRectF(20, 30, 10, 10));
      p.drawRect(QRectF(32, 34, 10, 10));
      break;
    case 3:  // highball with bubbles
      glass(p, polygon({{20, 8}, {44, 8}, {44, 56}, {20, 56}}), 16, QColor(170, 210, 240));
      bubbles(p, 30, 50, 7);
      break;
    case 4: {  // margarita: wide bowl, salted rim, lime
      glass(p, polygon({{8, 16}, {56, 16}, {44, 26}, {36, 30}, {28, 30}, {20, 26}}), 19, QColor(200, 240, 150));
      stem(p, 32, 30, 54, 11);
      p.setPen(QPen(QColor(255, 255, 255), 2, Qt::DotLine));
      p.drawLine(QPointF(8, 15), QPointF(56, 15));
      QPainterPath lime;
      lime.moveTo(48, 16);
      // arcTo takes whole degrees, unlike drawArc. It first adds a line from 48, 16 to the arc's
      // start at 42, 13, then sweeps through the bottom to 56, 13, and closing the path returns to
      // 48, 16.
      lime.arcTo(QRectF(42, 6, 14, 14), 180, 180);
      lime.closeSubpath();
      fillShape(p, lime, QColor(140, 210, 60), QColor(60, 130, 30));
      break;
    }
    case 5:  // sherry: small copita
      glass(p, polygon({{24, 16}, {40, 16}, {38, 34}, {32, 38}, {26, 34}}), 24, QColor(170, 80, 40));
      stem(p, 32, 38, 54, 8);
      break;
    case 6:  // sour: short stemmed glass with a cherry
      glass(p, polygon({{17, 20}, {47, 20}, {43, 36}, {21, 36}}), 24, QColor(240, 200, 90));
      stem(p, 32, 36, 54, 9);
      disc(p, 40, 18, 4, QColor(200, 20, 40), QColor(120, 0, 20));
      break;
    case 7: {  // punch cup with a handle and a ladle's worth of punch
      QPainterPath cup;
      cup.moveTo(12, 22);
      cup.lineTo(46, 22);
      cup.cubicTo(46, 48, 12, 48, 12, 22);
      glass(p, cup, 27, QColor(220, 60, 90));
      p.setBrush(Qt::NoBrush);
      p.setPen(QPen(kGlassEdge, 3));
      // From -90 degrees, a sweep of 180 runs from the bottom through the right side to the top,
      // so the handle bulges away from the cup.
      p.drawArc(QRectF(40, 24, 14, 14), -90 * 16, 180 * 16);
      p.setPen(QPen(kGlassEdge, 2));
      p.drawLine(QPointF(20, 48), QPointF(38, 48));
      break;
    }
    case 8:  // Irish coffee: glass mug, dark coffee under cream
      glass(p, polygon({{18, 10}, {46, 10}, {42, 44}, {22, 44}}), 20, QColor(80, 45, 20));
      // The cream ends at y = 20, exactly where the coffee starts. It needs no clip: even there
      // the slanted sides stand at about 19.2 and 44.8, just outside its 19.5 to 44.5.
      p.fillRect(QRectF(19.5, 12, 25, 8), QColor(250, 240, 215));
      stem(p, 32, 44, 56, 10);
      p.setBrush(Qt::NoBrush);
      p.setPen(QPen(kGlassEdge, 2.5));
      p.drawArc(QRectF(40, 16, 12, 18), -90 * 16, 180 * 16);
      break;
    case 9: {  // parfait: tall glass in layers
      const QPainterPath outline = polygon({{22, 10}, {42, 10}, {38, 44}, {26, 44}});
      fillShape(p, outline, kGlass, kGlassEdge);
      p.save();
      p.setClipPath(outline);
      const QColor layers[] = {QColor(250, 250, 240), QColor(230, 60, 90), QColor(250, 230, 180), QColor(120, 60, 140)};
      // glass takes a single colour, so this case does its own clipping. The bands start at 14,
      // 22, 30 and 38; the last would reach 46, and the clip ends it at the glass's bottom, 44.
      for (int i = 0; i < 4; ++i) p.fillRect(QRectF(0, 14 + i * 8, kThumbnailSize, 8), layers[i]);
      p.restore();
      stem(p, 32, 44, 56, 9);
      disc(p, 32, 10, 4, QColor(200, 20, 40), QColor(120, 0, 20));
      break;
    }
    case 10:  // champagne flute with rising bubbles
      glass(p, polygon({{26, 6}, {38, 6}, {36, 34}, {28, 34}}), 12, QColor(245, 225, 140));
      stem(p, 32, 34, 56, 8);
      bubbles(p, 33, 30, 4);
      break;
    case 11: {  // beer mug with foam
      glass(p, polygon({{14, 18}, {42, 18}, {42, 56}, {14, 56}}), 22, QColor(230, 160, 40));
      QPainterPath foam;
      foam.addEllipse(QRectF(12, 12, 12, 10));
      foam.addEllipse(QRectF(21, 10, 12, 11));
      foam.addEllipse(QRectF(31, 12, 13, 10));
      fillShape(p, foam, QColor(255, 252, 240), QColor(200, 190, 170), 0.8);
      p.setBrush(Qt::NoBrush);
      p.setPen(QPen(kGlassEdge, 3.5));
      // The handle's left side lies on the mug's right wall at x = 42, so the two join without a
      // gap.
      p.drawRoundedRect(QRectF(42, 26, 12, 20), 5, 5);
      break;
    }
    default: {  // brandy snifter: round balloon on a short stem
      QPainterPath balloon;
      balloon.moveTo(24, 14);
      balloon.lineTo(40, 14);
      // The two curves mirror each other around x = 32 (56 against 8, 50 against 14). Changing one
      // control point means changing its partner, or the bowl leans away from the stem.
      balloon.cubicTo(56, 26, 50, 44, 32, 44);
      balloon.cubicTo(14, 44, 8, 26, 24, 14);
      glass(p, balloon, 32, QColor(170, 90, 30));
      stem(p, 32, 44, 56, 10);
      break;
    }
  }
}

}  // namespace

QImage drinkPicture(int kind) {
  // The factor is a percentage: kind 0 keeps the top colour as it is and kind 12 lightens it to
  // 196, so neighbouring drinks differ slightly in background. The bottom colour is the same for
  // all.
  QImage image = thumbnailCanvas(QColor(60, 40, 90).lighter(100 + kind * 8), QColor(25, 20, 50));
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  drawDrink(p, kind);
  return image;
}

}  // namespace tavlero::datagen
