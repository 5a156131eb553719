#pragma once
// The program never takes the keys from another program the player uses. It
// brings one of its windows to the front, raises it or activates it only in
// its turn: while one of its own windows is active, or in answer to the
// player's own input to it (a click on one of its windows reaches it before
// the window manager's activation may). A window closed by a task bar or
// another program, a refused minimise or a long task ending while the player
// is elsewhere brings nothing forward.

namespace tavlero::gui {

// Starts following the player's input and the activation, once an
// application.
void WatchTheTurn();

// True while it is the program's turn: one of its windows is active (or was
// until it closed, and the window system has not moved the activation yet),
// or a key or click of the player's has reached one of its windows since the
// activation last moved.
bool ProgramHasTheTurn();

}  // namespace tavlero::gui
