#pragma once
// Colours are kept as 24-bit BGR values (0xBBGGRR) in the settings; the
// widgets take QColor.

#include <QColor>

namespace tavlero::gui {

QColor colourFromBgr(int bgr);
int bgrFromColour(const QColor& colour);

// A style-sheet colour ("#rrggbb") of a BGR value.
QString styleColour(int bgr);

}  // namespace tavlero::gui
