#pragma once
// A window that stands over another of the program's windows (a dialog over
// the panel, a box over a dialog, Picture Info over the game screen) is never
// minimised apart from it, as an owned window never is on the platform the
// game comes from. While the window at the bottom of its ties stays in sight,
// a window over it that a window manager or a task bar minimised comes
// straight back in front of it, whether or not the window manager then
// activates a window of the program; in the program's turn (ProgramTurn.h)
// the window in front takes the keys. (A window at the bottom that holds a
// fixed size refuses a minimise itself, and brings back the windows over it:
// FixedSizeFilter.)

namespace tavlero::gui {

// Starts the watch, once an application.
void KeepWindowsOverInSight();

}  // namespace tavlero::gui
