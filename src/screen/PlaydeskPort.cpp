#include "screen/PlaydeskPort.h"

#include "screen/DeskLeaving.h"
#include "screen/Playdesk.h"

namespace tavlero::screen {

void PlaydeskPort::load() { LoadPlaydesk(); }

void PlaydeskPort::unload() { UnloadPlaydesk(); }

QWidget* PlaydeskPort::window() const { return playdeskForm(); }

void PlaydeskPort::setWaitTimerEnabled(bool enabled) {
  if (Playdesk* desk = playdeskForm()) desk->timers.waitimer.setEnabled(enabled);
}

bool PlaydeskPort::leaveForSessionEnd() {
  Playdesk* desk = playdeskForm();
  return !desk || desk->leaving().EndSession();
}

}  // namespace tavlero::screen
