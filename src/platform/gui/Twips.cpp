/*
 * Converts lengths between twips and pixels at the primary screen's logical DPI, read afresh on
 * each call. The scaled conversions first multiply by the shared screenScale() factors, so
 * changing those affects later calls, not widgets already placed.
 */
#include "platform/gui/Twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <cmath>

namespace tavlero::gui {
namespace {

constexpr double kTwipsPerInch = 1440.0;
constexpr double kDefaultDpi = 96.0;

double logicalDpi(bool horizontal) {
  // The cast gives null with no application or a plain QCoreApplication, so 96 DPI is used.
  const QScreen* screen = qobject_cast<QGuiApplication*>(QCoreApplication::instance())
                              ? QGuiApplication::primaryScreen()
                              : nullptr;
  if (!screen) return kDefaultDpi;
  const double dpi = horizontal ? screen->logicalDotsPerInchX() : screen->logicalDotsPerInchY();
  return dpi > 0 ? dpi : kDefaultDpi;
}

int toPixels(double twips, double twipsPerPixel) {
  // Halves go to the even pixel in the default rounding mode: at 15 twips a pixel, 37.5 gives 2
  // and 52.5 gives 4.
  return static_cast<int>(std::nearbyint(twips / twipsPerPixel));
}

}  // namespace

ScreenScale& screenScale() {
  static ScreenScale scale;
  return scale;
}

// At 96 DPI, 1440 / 96 = 15.
double twipsPerPixelX() { return kTwipsPerInch / logicalDpi(true); }
double twipsPerPixelY() { return kTwipsPerInch / logicalDpi(false); }

int twipsToPixelsX(double twips) { return toPixels(twips, twipsPerPixelX()); }
int twipsToPixelsY(double twips) { return toPixels(twips, twipsPerPixelY()); }
double pixelsToTwipsX(int pixels) { return pixels * twipsPerPixelX(); }
double pixelsToTwipsY(int pixels) { return pixels * twipsPerPixelY(); }

int scaledTwipsToPixelsX(double twips) { return twipsToPixelsX(twips * screenScale().x); }
int scaledTwipsToPixelsY(double twips) { return twipsToPixelsY(twips * screenScale().y); }

void placeScaled(QWidget* widget, double left, double top, double width, double height) {
  widget->setGeometry(scaledTwipsToPixelsX(left), scaledTwipsToPixelsY(top), scaledTwipsToPixelsX(width),
                      scaledTwipsToPixelsY(height));
}

}  // namespace tavlero::gui
