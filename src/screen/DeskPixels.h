#pragma once
// From the layout's twips to the widgets' pixels.

#include "screen/ScreenGeometry.h"

#include <QLine>
#include <QRect>

class QWidget;

namespace tavlero::screen {

QRect ToPixels(const TwipRect& rect);
QLine ToPixels(const TwipLine& line);

// Sets a widget's place; a rect of width 0 only moves it (a label that sizes
// itself to its caption).
void PlaceWidget(QWidget* widget, const TwipRect& rect);

}  // namespace tavlero::screen
