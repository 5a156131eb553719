#include "app/SingleInstanceGuard.h"

#include "platform/CRegistry.h"
#include "platform/MessageService.h"

#include <QString>

namespace tavlero {

bool HoldSingleInstanceGuard() {
  // Start-up asks again after the profile was entered; the guard it took
  // then is its own, not another copy's.
  if (appRegistry().HoldsMutex() || !appRegistry().MutexChk()) return true;
  messages().show(QStringLiteral("Sorry, only 1 copy of Tavlero allowed"));
  return false;
}

}  // namespace tavlero
