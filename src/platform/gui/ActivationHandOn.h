#pragma once
// Where the player's keys go when the window manager moves the activation in
// a way the toolkit does not follow. From the first window tied over another
// on (StandOver), the application watches which of its windows is active:
//
// - A window whose ties are partly down (the player minimised a dialog from
//   another program, or the panel with its dialog, and now brings the panel
//   back or clicks it) brings them all back: the window at the bottom and each
//   window over it, the one in front with the keys.
// - A window that cannot take keys, because the program has greyed it or a
//   modal window blocks it, still gets activated by a click, or when a task
//   bar minimises the window over it. It hands the activation on to the window
//   in front of it (for a blocked window, the window in front of the modal
//   one), brought to the front: shown again if minimised.
// - A window standing over another that closes while it is the active window
//   brings the window it stood over (or the window now in front of that one)
//   to the front. Some window managers give the activation to another
//   program then, or leave it with a window they had already activated
//   without telling the toolkit again; either way no window of the program
//   would take the next key. A window that closes while another program is
//   active brings nothing forward (ProgramTurn.h).
//
// The watch also follows the program's turn (ProgramTurn.h) and the window
// manager (WindowManagerWatch.h), and keeps the windows standing over a window
// in sight in sight in the program's turn (WindowsOverInSight.h).

class QWidget;

namespace tavlero::gui {

// Starts the watches, once an application.
void WatchActivations();

// Brings `window` to the front in answer to an activation of one of the
// program's windows, once the activation under way has ended and the window
// manager has done with what it was doing: it may be putting the windows
// down to show the desktop (xfwm4 activates a window of the program first),
// when nothing comes to the front.
void BringToFrontAfterTheActivation(QWidget& window);

// The window an activation of `window` goes on to: the window in front of it
// when it is greyed, that in front of the modal window that blocks it; nullptr
// when `window` takes the activation itself.
QWidget* ActivationGoesTo(const QWidget& window);

// The window that takes the activation when `closed`, which stood over
// `under`, has closed while active: the window in front of `under`, or
// `under` itself; nullptr when `under` is no longer shown, or when the program
// shows a window that is not tied to the others (a screen a command opened as
// it closed `closed`, which the window manager activates itself).
QWidget* ActivationAfterClosing(QWidget& under);

}  // namespace tavlero::gui
