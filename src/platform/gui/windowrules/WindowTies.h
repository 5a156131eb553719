#pragma once
// A window the program shows over another of its windows (a view over the
// game screen, a dialog over the panel) stands over it under every window
// manager, whatever the player clicks: the window under is its transient
// parent. Only the platform windows are tied, never the widgets: each window
// keeps its own lifetime. A window manager keeps the tie only for a window of
// a type that stands over another, a dialog or a tool window. A window at the
// bottom and the windows standing over it make a tie (WindowRule.h).

#include <vector>

class QWidget;
class QWindow;

namespace tavlero::gui {

// Ties `window` over `under`, which stands; nothing when `under` is missing,
// not shown yet or `window` itself. Done before `window` shows: the window
// system reads the tie as the window is mapped.
void StandOver(QWidget& window, const QWidget* under);

// The window at the bottom of the tie `window` stands in; `window` itself
// when it stands over none.
QWidget& WindowAtTheBottom(QWidget& window);

// The window in front of `under`: of the shown windows tied over it the one
// made last, and so on up to the one over them all; nullptr when none is.
QWidget* WindowInFront(const QWidget& under);

// Every shown window standing over `under`, at any depth; each comes before
// the windows over it.
std::vector<QWidget*> WindowsOver(const QWidget& under);

// Every shown window of the program that the window manager manages (menus
// and tooltips are not managed).
std::vector<QWidget*> ShownWindows();

// The program's window whose platform window is `handle`; nullptr for none.
QWidget* WindowWidget(const QWindow* handle);

// True when a modal window of the program blocks `window`.
bool BlockedByAModal(const QWindow& window);

// The window an activation of `window` goes on to: the window in front of it
// when it is greyed, that in front of the modal window that blocks it; nullptr
// when `window` takes the activation itself.
QWidget* ActivationGoesTo(const QWidget& window);

// The window that takes the activation when the window over `under` has
// closed while active: the window in front of `under`, or `under` itself;
// nullptr when `under` is no longer shown, or when the program shows a window
// that is not tied to the others (a screen a command opened as it closed the
// window, which the window manager activates itself).
QWidget* ActivationAfterClosing(QWidget& under);

}  // namespace tavlero::gui
