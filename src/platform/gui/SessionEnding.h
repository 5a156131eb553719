#pragma once
// From the desktop session's end on (a logout, a shutdown, a terminating
// signal) nobody answers the program: the session waits on the program, never
// the program on the player. The boxes and dialogs on screen are then not
// shown: a box's text goes to the standard error and it is answered as a box
// that closes unanswered, a dialog is taken as cancelled.

namespace tavlero::gui {

void SetSessionEnding(bool ending);
bool SessionEnding();

}  // namespace tavlero::gui
