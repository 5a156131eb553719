#pragma once
// Positions and sizes of the windows are designed in twips (1/1440 inch).
// The game screen's load computes the scale factors that fit the design to
// the monitor; every window applies them afterwards. Conversion to pixels
// uses the screen's logical DPI (15 twips per pixel at 96 dpi).

class QWidget;

namespace tavlero::gui {

// screenScaleX, screenScaleY and fontScale of the last game-screen load.
struct ScreenScale {
  float x = 1.0f;
  float y = 1.0f;
  float font = 1.0f;
};
ScreenScale& screenScale();

// Twips per pixel of the primary screen, horizontally and vertically.
double twipsPerPixelX();
double twipsPerPixelY();

// Twips to pixels, rounded half to even; no scale factor applied.
int twipsToPixelsX(double twips);
int twipsToPixelsY(double twips);
double pixelsToTwipsX(int pixels);
double pixelsToTwipsY(int pixels);

// Designed twips multiplied by the screen scale, then converted to pixels.
int scaledTwipsToPixelsX(double twips);
int scaledTwipsToPixelsY(double twips);

// Places a widget at its designed position and size (twips, scaled).
void placeScaled(QWidget* widget, double left, double top, double width, double height);

}  // namespace tavlero::gui
