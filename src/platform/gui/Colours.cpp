#include "platform/gui/Colours.h"

namespace tavlero::gui {

QColor colourFromBgr(int bgr) {
  const unsigned value = static_cast<unsigned>(bgr) & 0xFFFFFFu;
  return QColor(static_cast<int>(value & 0xFF), static_cast<int>((value >> 8) & 0xFF),
                static_cast<int>((value >> 16) & 0xFF));
}

int bgrFromColour(const QColor& colour) {
  return colour.red() | (colour.green() << 8) | (colour.blue() << 16);
}

QString styleColour(int bgr) { return colourFromBgr(bgr).name(QColor::HexRgb); }

}  // namespace tavlero::gui
