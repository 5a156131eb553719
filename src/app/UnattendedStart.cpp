#include "app/UnattendedStart.h"

#include "platform/gui/WidgetDialogService.h"
#include "platform/gui/WidgetMessageService.h"
#include "platform/gui/WidgetSystemDesktop.h"

#include <QtGlobal>

namespace tavlero {

bool UnattendedStart() { return !qEnvironmentVariableIsEmpty("TAVLERO_QUIT_AFTER_START"); }

void AttendNobody(WidgetMessageService& messages, WidgetDialogService& dialogs, WidgetSystemDesktop& desktop,
                  std::function<void(int status)> leave) {
  messages.setUnattended(std::move(leave));
  dialogs.setUnattended(true);
  desktop.setUnattended(true);
}

}  // namespace tavlero
