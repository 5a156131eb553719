#pragma once
// A window that stands over another of the program's windows (a dialog over
// the panel, a box over a dialog, Picture Info over the game screen) is not
// minimised apart from it in the program's turn, as an owned window never is
// on the platform the game comes from. While the window at the bottom of its
// ties stays in sight, a window over it that a window manager or a task bar
// minimised then comes straight back in front of it, and the window in front
// takes the keys. Out of the turn, or while the desktop is shown, the minimise
// is honoured (ProgramTurn.h): the player brings the window back by
// bringing back or activating the window it stands over (ActivationHandOn.h).
// (A window at the bottom that holds a fixed size refuses a minimise itself in
// the turn, and brings back the windows over it: FixedSizeFilter.)

namespace tavlero::gui {

// Starts the watch, once an application.
void KeepWindowsOverInSight();

}  // namespace tavlero::gui
