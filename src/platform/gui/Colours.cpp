/*
 * Converts between BGR integers and QColor, and looks system colour numbers up in a palette.
 */
#include "platform/gui/Colours.h"

namespace tavlero::gui {

QColor colourFromBgr(int bgr) {
  const unsigned value = static_cast<unsigned>(bgr) & 0xFFFFFFu;
  // Red is the lowest byte: 0x0000FF gives (255, 0, 0), "#ff0000" as a style colour.
  return QColor(static_cast<int>(value & 0xFF), static_cast<int>((value >> 8) & 0xFF),
                static_cast<int>((value >> 16) & 0xFF));
}

int bgrFromColour(const QColor& colour) {
  return colour.red() | (colour.green() << 8) | (colour.blue() << 16);
}

QString styleColour(int bgr) { return colourFromBgr(bgr).name(QColor::HexRgb); }

QColor displayColour(int bgrOrSystem, const QPalette& palette) {
  const unsigned value = static_cast<unsigned>(bgrOrSystem);
  // The top byte must be exactly 0x80: 0x8000000F goes on to case 0x0F, while 0x010000FF loses its
  // top byte and is plain red.
  if ((value & 0xFF000000u) != 0x80000000u) return colourFromBgr(bgrOrSystem);
  switch (value & 0xFFu) {
    case 0x0F: return palette.color(QPalette::Button);
    case 0x12: return palette.color(QPalette::ButtonText);
    case 0x0E: return palette.color(QPalette::HighlightedText);
    case 0x08: return palette.color(QPalette::WindowText);
    default: return palette.color(QPalette::Window);
  }
}

QString displayStyleColour(int bgrOrSystem, const QPalette& palette) {
  return displayColour(bgrOrSystem, palette).name(QColor::HexRgb);
}

}  // namespace tavlero::gui
