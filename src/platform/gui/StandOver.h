#pragma once
// A window the program shows over another of its windows (a view over the
// game screen, a dialog over the panel) stays above that window under every
// window manager, whatever the player clicks: the window under is its
// transient parent. Only the platform windows are tied, never the widgets:
// each window keeps its own lifetime. A window manager keeps the tie only for
// a window of a type that stands over another, a dialog or a tool window.
//
// From the first tie on, the application watches where the window manager
// puts the activation (ActivationHandOn.h), so the next key reaches the
// window the player sees in front.

#include <vector>

class QWidget;
class QWindow;

namespace tavlero::gui {

// Ties `window` over `under`, which stands; nothing when `under` is missing,
// not shown yet or `window` itself. Done before `window` shows: the window
// system reads the tie as the window is mapped.
void StandOver(QWidget& window, const QWidget* under);

// The window at the bottom of the ties `window` stands in: the window that
// the windows it stands over stand over; `window` itself when it stands over none.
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

// Brings a window to the front: shown again if minimised, raised and made
// active. Out of the program's turn (ProgramTurn.h) it does nothing: the
// player's keys stay with the program they use, and a window they put down
// stays down.
void BringToFront(QWidget& window);

// The same in a turn the program had when what it answers happened (the
// player closed the window active over this one), whatever the window
// manager has done with the activation since.
void BringToFrontInTheTurnTaken(QWidget& window);

// True when `window`, or a window of the ties it stands in, is minimised while
// the window at their bottom is shown.
bool TiesDown(QWidget& window);

// Brings `window` back to the front with every window standing over it, each
// shown again and raised above the window it stands over, and makes the
// window in front active: `window` itself when none stands over it. Called in
// a turn the program has, or had when what it answers happened.
void BringBackWithWindowsOver(QWidget& window);

}  // namespace tavlero::gui
