#pragma once
// A fixed-size window of tab pages taller or wider than the screen it is on
// gets scrolling pages, so its own buttons below the pages stay reachable on a
// small screen. On a screen with room it keeps its natural size.

class QRect;
class QTabWidget;
class QWidget;

namespace tavlero::gui {

// Fixes `window` at its natural size, or, when that does not fit the screen's
// available area (less a title bar), at the largest size that does, with
// each page of `pages` in a scroll area.
void fixSizeWithinScreen(QWidget& window, QTabWidget& pages);
// The same within `room`, a screen's available area.
void fixSizeWithin(QWidget& window, QTabWidget& pages, const QRect& room);

}  // namespace tavlero::gui
