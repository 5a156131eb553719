#pragma once
// A start that nobody watches: TAVLERO_QUIT_AFTER_START lets a script start
// the program only to see that it stands. Such a start never waits for an
// answer, opens nothing outside the program and leaves the first run (its
// help page) to the first start a person sees.

#include <functional>

namespace tavlero {

class WidgetDialogService;
class WidgetMessageService;
class WidgetSystemDesktop;

// True when TAVLERO_QUIT_AFTER_START is set (to anything but an empty text).
bool UnattendedStart();

// Sets the desktop services for such a start: a box that asks a question
// ends the run through `leave` with status 1, a file dialog is taken as
// cancelled, and no browser or viewer is opened (the first start's help page
// stays shut).
void AttendNobody(WidgetMessageService& messages, WidgetDialogService& dialogs, WidgetSystemDesktop& desktop,
                  std::function<void(int status)> leave);

// From now on the standard error holds only the program's own lines (its
// boxes, and what it logs under its own category): the toolkit's remarks
// (that the offscreen platform cannot raise a window, that the runtime folder
// is not set) are dropped. Only a fatal error of the toolkit is still said.
void KeepOnlyProgramLines();

}  // namespace tavlero
