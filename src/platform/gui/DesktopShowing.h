#pragma once
// The desktop's "show desktop": the window manager puts every window down
// (IceWM and xfwm4 minimise them, openbox hides them) until the player ends
// it, and the program leaves its windows down meanwhile (ProgramTurn.h).
// When it ends and the window manager brings the program's windows back, they
// stand as they stood, each in front of the window it stands over, and when
// they held the keys as the desktop was shown, the window in front takes them
// again (IceWM would hand them to another program). Windows the window manager
// leaves down (the player ended it by choosing another program's window) stay
// down.

namespace tavlero::gui {

// True while the desktop is shown, as the window system last told.
bool DesktopShown();

// The window system says the desktop is shown, or shown no longer
// (WindowManagerWatch.h; a test). Nothing before the application.
void TellDesktopShown(bool shown);

}  // namespace tavlero::gui
