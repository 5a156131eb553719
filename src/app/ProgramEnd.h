#pragma once
// How the program ends. The game changes screens by unloading one window and
// loading the next, and between the two a question or the Open dialog of
// another profile may stand alone; closing it must not end the game, as the
// toolkit's rule "the last window closed ends the program" would. So that
// rule is off, and the program ends where the player ends it (or where a
// failed save leaves nothing to play), by its own call.

namespace tavlero {

// Turns the toolkit's rule off; done once, before the first window shows.
void EndOnlyByOwnCall();

enum class EndStatus { Success, Failure };

// Ends the program once the command on its way has returned: the event loop
// ends, and with it any question still standing (answered as its Cancel).
// An end for a failure (the game could not be saved on the way out, and that
// has been said) ends the program with a non-zero status.
void EndProgram(EndStatus status = EndStatus::Success);

// The status the ends asked for since the last call give the program:
// EXIT_FAILURE once any of them was for a failure, else EXIT_SUCCESS. Taken
// once, as the event loop has ended.
int TakeEndStatus();

// What follows the end of the event loop, however it ended (the player's
// Quit, the desktop session's end): the windows put away on the way out are
// deleted, and the working files this run wrote (the quote pictures) are
// removed, as the Quit of the window that stood would have removed them.
void FinishProgram();

}  // namespace tavlero
