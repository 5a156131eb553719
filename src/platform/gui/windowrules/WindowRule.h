#pragma once
// The rule the program keeps when the desktop moves its windows: a window
// manager, a task bar, "show desktop", the player in another program. It
// never takes the keys from another program the player uses: it raises or
// activates a window only in its turn, which the player gives it and the
// window system takes away.
//
//   heard                                                  the turn after it
//   -----------------------------------------------------  -------------------
//   the window system activates one of the program's       the program's
//   windows (whatever the root says of a showing), not
//   one it has put down (passing the focus on)
//   the player's key or click reaches one of its windows   the program's
//   the window system activates another program's window   not the program's
//   the root says the desktop's showing starts             not the program's
//   a window of the program closes while active            as it was, until the
//                                                          window system names
//                                                          the next active one
//   the showing ends                                       as it was: the next
//                                                          activation tells
//
// Windows stand in ties: a window at the bottom and the windows standing over
// it (a dialog over the panel, a box over the dialog). What the program does
// to a tie is decided once the window manager has done with what it was
// doing, from all it heard of that tie meanwhile, the first row that fits:
//
//   heard of the tie                 turn     the tie now                 deed
//   -------------------------------  -------  --------------------------  ---------
//   the window active over another   either   (the turn taken then)       hand on
//   closed, no window active since
//   asked to the front by the        yes      any                         bring back
//   program itself
//   a minimise of the bottom         yes      the bottom holds in sight   bring back
//   a minimise of a window over      yes      the bottom in sight         bring back
//   any other minimise               yes      any                         leave
//   an activation                    yes      the active one takes no     hand on
//                                             keys (greyed, blocked)
//   an activation, or a window       yes      a window of it down         bring back
//   back in sight
//   an activation                    yes      it awaits the keys: it      bring back
//                                             held them as the showing
//                                             began, came back in sight
//                                             out of the turn, or was
//                                             brought back with no input
//                                             since; the front window
//                                             not active
//   a window back in sight           no       a window of it down         show again
//   anything else                                                         leave
//
// A minimise is judged in the turn as the window manager made it (it may hand
// the keys to another program as it does), and as the desktop's showing when
// the root says a showing started before the program decides.
//
// bring back: every window of the tie shown again, each raised over the one
//             it stands over, and the keys to the window in front;
// hand on:    the keys to the window in front (of the modal window, for a
//             blocked one), shown again and raised;
// show again: every window of the tie shown again, none raised, the keys
//             left where they are (a dialog is never stranded behind a
//             window that is in sight);
// leave:      nothing; a minimise stays, as the player or the desktop asked.

namespace tavlero::gui {

// Whose turn it is, from what the window system and the player said, in the
// order they said it.
class PlayersTurn {
 public:
  void activated(bool programsWindow) { programs_ = programsWindow; }
  void playersInput() { programs_ = true; }
  void showingStarted() { programs_ = false; }
  bool programs() const { return programs_; }

 private:
  bool programs_ = false;
};

// What was heard of a tie since the program last acted on it.
struct TieHeard {
  bool closedWhileActive = false;
  bool askedToTheFront = false;
  bool bottomMinimised = false;
  bool overMinimised = false;
  bool activated = false;
  bool backInSight = false;

  TieHeard& operator|=(const TieHeard& more);
};

// How the tie stands when the program decides.
struct TieNow {
  bool bottomDown = false;
  bool overDown = false;
  // The bottom window refuses a minimise in the turn (it holds a fixed place).
  bool bottomHoldsInSight = false;
  // The window last activated hands its keys on.
  bool activeTakesNoKeys = false;
  // It held the keys as the desktop's showing began, or came back in sight
  // out of the turn, and no window has been activated since; or the program
  // brought it back, and the player has given no input since.
  bool awaitsTheKeys = false;
  bool frontActive = false;
};

enum class Deed { Leave, ShowAgain, BringBack, HandOn };

Deed DecideForTie(const TieHeard& heard, const TieNow& tie, bool programsTurn);

}  // namespace tavlero::gui
