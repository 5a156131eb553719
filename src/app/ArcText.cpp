#include "app/ArcText.h"

#include "platform/gui/Colours.h"
#include "platform/gui/Twips.h"
#include "store/GameRecords.h"
#include "store/SettingSlots.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <cmath>

namespace tavlero {
namespace {

constexpr double kPi = 3.141593;
// The shadow lies one screen pixel (at 96 dpi) right of and below the character.
constexpr int kShadowOffsetTwips = 15;
constexpr int kBoldWeight = 800;
constexpr int kNormalWeight = 300;

int roundHalfEven(double value) { return static_cast<int>(std::nearbyint(value)); }

double screenDpi(bool horizontal) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  const double dpi = !screen ? 0 : horizontal ? screen->logicalDotsPerInchX() : screen->logicalDotsPerInchY();
  return dpi > 0 ? dpi : 96.0;
}

// Width of a text in twips, measured in the target's current font.
double textWidthTwips(const QPainter& target, const QString& text) {
  return QFontMetricsF(target.font()).horizontalAdvance(text) * gui::twipsPerPixelX();
}

void printAt(QPainter& target, double xTwips, double yTwips, double angle, const QColor& colour,
             const QString& ch) {
  target.save();
  target.translate(xTwips / gui::twipsPerPixelX(), yTwips / gui::twipsPerPixelY());
  target.rotate(-angle);  // Qt turns clockwise, an escapement counter-clockwise
  target.setPen(colour);
  // The print position is the top left corner of the character cell.
  target.drawText(QPointF(0, QFontMetricsF(target.font()).ascent()), ch);
  target.restore();
}

}  // namespace

void PointOnCircle(int centreX, int centreY, double angle, int radiusX, int radiusY, int& x, int& y) {
  const double r = angle * kPi / 180.0;
  x = roundHalfEven(centreX - std::sin(-r) * radiusX);
  y = roundHalfEven(centreY - std::sin(r + kPi / 2) * radiusY);
}

void DrawRotatedChar(int angle, QPainter& target, const QString& fontName, float size, int x, int y,
                     const QString& ch) {
  const bool bold = target.font().bold();
  target.save();
  QFont font(fontName);
  font.setPixelSize(std::max(1, roundHalfEven(size * screenDpi(false) / 72.0)));
  font.setWeight(static_cast<QFont::Weight>(bold ? kBoldWeight : kNormalWeight));
  target.setFont(font);
  const int px = roundHalfEven(size * screenDpi(true) / 72.0 + x);
  const int py = roundHalfEven(size * screenDpi(false) / 72.0 + y);
  const SettingsArray& settings = game().gameSettings;
  printAt(target, px + kShadowOffsetTwips, py + kShadowOffsetTwips, angle,
          gui::colourFromBgr(settings[slot::prizeHighlightColour]), ch);
  printAt(target, px, py, angle, gui::colourFromBgr(settings[slot::titleTextColour]), ch);
  target.restore();
}

void DrawTextOnArc(QPainter& target, const QString& text, int centreX, int centreY, int radius,
                   double centreAngle, int fontSize) {
  const int degreeLength = roundHalfEven(radius * 3.14159 * 2 / 360);
  if (degreeLength <= 0 || text.isEmpty()) return;  // no arc to write on
  const QString& fontName = game().gameStrings[slot::fontNames];
  const double startAngle =
      centreAngle + std::floor(360 - textWidthTwips(target, text) / degreeLength / 2);
  // The width drawn so far grows by each character's own advance, so a long
  // title costs time in proportion to its length, not to its square.
  const QFontMetricsF metrics(target.font());
  double drawnWidth = 0;
  for (qsizetype i = 0; i < text.size();) {
    const qsizetype units = text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 2 : 1;
    const QString ch = text.mid(i, units);
    const double charWidth = metrics.horizontalAdvance(ch) * gui::twipsPerPixelX();
    int x = 0;
    int y = 0;
    PointOnCircle(centreX, centreY, drawnWidth / degreeLength + startAngle, radius, radius, x, y);
    const double middle = (drawnWidth + charWidth * 0.5) / degreeLength + startAngle;
    DrawRotatedChar(roundHalfEven(360 - middle), target, fontName, static_cast<float>(fontSize), x, y, ch);
    drawnWidth += charWidth;
    i += units;
  }
}

}  // namespace tavlero
