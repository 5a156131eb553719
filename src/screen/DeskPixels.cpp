/*
 * Turns layout twips into pixel rectangles and lines, and places widgets with them.
 */
#include "screen/DeskPixels.h"

#include "platform/gui/Twips.h"

#include <QLabel>
#include <QWidget>

namespace tavlero::screen {

QRect ToPixels(const TwipRect& r) {
  // The size is the difference of the converted edges, so rectangles that share an edge in twips
  // share it in pixels.
  const int left = gui::twipsToPixelsX(r.left);
  const int top = gui::twipsToPixelsY(r.top);
  const int right = gui::twipsToPixelsX(r.left + r.width);
  const int bottom = gui::twipsToPixelsY(r.top + r.height);
  return QRect(left, top, right - left, bottom - top);
}

QLine ToPixels(const TwipLine& l) {
  return QLine(gui::twipsToPixelsX(l.x1), gui::twipsToPixelsY(l.y1), gui::twipsToPixelsX(l.x2),
               gui::twipsToPixelsY(l.y2));
}

void PlaceWidget(QWidget* widget, const TwipRect& rect) {
  // A negative width counts as 0, and the height is ignored.
  if (rect.width <= 0) {
    widget->move(gui::twipsToPixelsX(rect.left), gui::twipsToPixelsY(rect.top));
    widget->adjustSize();
    return;
  }
  widget->setGeometry(ToPixels(rect));
}

}  // namespace tavlero::screen
