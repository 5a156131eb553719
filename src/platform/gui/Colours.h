#pragma once
// Colours are kept as 24-bit BGR values (0xBBGGRR) in the settings; the
// widgets take QColor.

#include <QColor>
#include <QPalette>

namespace tavlero::gui {

QColor colourFromBgr(int bgr);
int bgrFromColour(const QColor& colour);

// A style-sheet colour ("#rrggbb") of a BGR value.
QString styleColour(int bgr);

// System colours are kept as 0x80000000 plus the system colour's number
// (0x8000000F button face, 0x80000012 button text, 0x8000000E highlight
// text); these become the palette's colour, any other value its BGR colour.
QColor displayColour(int bgrOrSystem, const QPalette& palette);
QString displayStyleColour(int bgrOrSystem, const QPalette& palette);

}  // namespace tavlero::gui
