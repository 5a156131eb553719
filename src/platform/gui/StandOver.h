#pragma once
// A window the program shows over another of its windows (a view over the
// game screen, a dialog over the panel) stays above that window under every
// window manager, whatever the player clicks: the window under is its
// transient parent. Only the platform windows are tied, never the widgets:
// each window keeps its own lifetime. A window manager keeps the tie only for
// a window of a type that stands over another, a dialog or a tool window.

class QWidget;

namespace tavlero::gui {

// Ties `window` over `under`, which stands; nothing when `under` is missing,
// not shown yet or `window` itself. Done before `window` shows: the window
// system reads the tie as the window is mapped.
void StandOver(QWidget& window, const QWidget* under);

// Brings a window to the front: raised and made active.
void BringToFront(QWidget& window);

}  // namespace tavlero::gui
