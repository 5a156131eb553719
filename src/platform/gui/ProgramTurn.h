#pragma once
// The program never takes the keys from another program the player uses. It
// brings one of its windows to the front, raises it or activates it only in
// its turn: while one of its own windows is active, or in answer to the
// player's own input to it (a click on one of its windows reaches it before
// the window manager's activation may). A window closed by a task bar or
// another program, or a long task ending while the player is elsewhere,
// brings nothing forward.
//
// A minimise the window manager or a task bar asks is refused only in the
// turn: a window that holds a fixed size puts itself back (FixedSizeFilter),
// a window standing over one in sight comes straight back
// (WindowsOverInSight.h). Asked from another program, the window goes down
// with the windows standing over it until the player brings it back. While
// the desktop is shown (DesktopShowing.h) the turn is never the program's:
// every window is down, and stays down.

namespace tavlero::gui {

// Starts following the player's input and the activation, once an
// application.
void WatchTheTurn();

// True while it is the program's turn, the desktop not shown: one of its
// windows is active (from the first event of its activation on), or was until
// it closed and the window system has not moved the activation yet,
// or a key or click of the player's has reached one of its windows since the
// activation last moved.
bool ProgramHasTheTurn();

}  // namespace tavlero::gui
