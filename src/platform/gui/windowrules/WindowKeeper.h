#pragma once
// The program's windows on the desktop: where the keys go, and what comes back
// in sight, when the window manager, a task bar, "show desktop" or the player
// in another program moves them. The keeper hears the window system
// (WindowSystem.h), keeps the player's turn and decides for each tie of windows
// by one rule (WindowRule.h, whose header holds it as a table); the windows
// only ask through the functions here.

#include "platform/gui/windowrules/WindowTies.h"

#include <functional>

class QObject;
class QWidget;

namespace tavlero::gui {

// Starts keeping the windows, once an application; the functions below start
// it too.
void WatchWindows();

// True while it is the program's turn (WindowRule.h).
bool ProgramHasTheTurn();

// Brings `window` to the front with the windows of its tie, once the window
// manager has done with what it was doing, if the turn is the program's then:
// every window of the tie shown again and raised, the keys to `window` (to
// the window in front of it, when it takes no keys). Out of the turn nothing
// moves: the player's keys stay with the program they use, and a window they
// put down stays down.
void BringToFront(QWidget& window);

// `window`, at the bottom of its tie, refuses a minimise in the program's
// turn (a window that holds its size and place): it comes back with its tie.
void HoldInSight(QWidget& window);

// Runs `then` once the window manager has done with what it was doing (where
// it answers; in the event loop's next turn elsewhere). Nothing when
// `context` is gone by then.
void AfterTheWindowManager(QObject& context, std::function<void()> then);

// What the window system says of the desktop's showing, as the root window
// says it on X11; for a test elsewhere.
void TellDesktopShown(bool shown);

}  // namespace tavlero::gui
