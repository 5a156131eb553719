#include "screen/PlaydeskPort.h"

#include "screen/DeskLeaving.h"
#include "screen/NeighbourWindows.h"
#include "screen/Playdesk.h"

#include <cstdio>

namespace tavlero::screen {

void PlaydeskPort::load() { LoadPlaydesk(); }

void PlaydeskPort::unload() { UnloadPlaydesk(); }

QWidget* PlaydeskPort::window() const { return playdeskForm(); }

void PlaydeskPort::setWaitTimerEnabled(bool enabled) {
  if (Playdesk* desk = playdeskForm()) desk->timers.waitimer.setEnabled(enabled);
}

bool PlaydeskPort::leaveForSessionEnd() {
  if (Playdesk* desk = playdeskForm()) return desk->leaving().EndSession();
  // The designer's edits reach the game file only by its Save & Quit: the
  // session's end drops them, as its Cancel would, and says so.
  if (DesignerStands()) std::fprintf(stderr, "Tavlero: %s\n", kDesignerEditsDropped);
  return true;
}

}  // namespace tavlero::screen
