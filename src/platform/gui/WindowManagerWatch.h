#pragma once
// What the program learns of the window manager. On X11 it says on the root
// window (_NET_SHOWING_DESKTOP) whether the desktop is shown: the watch tells
// DesktopShowing.h each change, and what holds as it starts. And it answers
// requests in the order they came: a request the program makes is answered
// once the window manager has done with what it had begun before, such as
// showing the desktop, which xfwm4 starts by activating a window of the
// program. Elsewhere (a Wayland compositor, offscreen) the desktop is never
// shown, and nothing waits on the window manager.

#include <functional>

class QObject;

namespace tavlero::gui {

// Starts the watch, once an application.
void WatchTheWindowManager();

// Runs `then` once the window manager has done with what it was doing, at
// the latest after a quarter of a second (a window manager that does not
// answer); once the event loop turns where there is none to ask. Nothing
// when `context` is gone by then.
void AfterTheWindowManager(QObject& context, std::function<void()> then);

}  // namespace tavlero::gui
