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
// active. Out of the program's turn (ProgramTurn.h) it is only shown again:
// the player's keys stay with the program they use.
void BringToFront(QWidget& window);

// The same in a turn the program had when what it answers happened (the
// player closed the window active over this one), whatever the window
// manager has done with the activation since.
void BringToFrontInTheTurnTaken(QWidget& window);

// Shows again every window standing over `window`, each above the one it
// stands over (a window manager may have minimised them with it), and in the
// program's turn raises `window` and them and makes the window in front
// active: `window` itself when none stands over it.
void BringBackWindowsOver(QWidget& window);

// Shows again the windows standing over `window` that a window manager
// minimised, while `window` stays in sight; in the program's turn they are
// raised, and the window in front is made active.
void ShowAgainWindowsOver(QWidget& window);

}  // namespace tavlero::gui
