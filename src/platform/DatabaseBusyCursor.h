#pragma once
// The hourglass pointer shown while a long database operation runs (the Hall
// of Fame's open and compaction, a repair). The window side installs a
// handler that sets or restores the pointer; without one nothing is shown.
// Only changes of state reach the handler. Tests install one to see that
// every hourglass is taken down again.

#include <functional>

namespace tavlero {

void setDatabaseBusyCursorHandler(std::function<void(bool busy)> handler);
void showDatabaseBusyCursor(bool busy);

}  // namespace tavlero
