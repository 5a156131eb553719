/*
 * Detects a start under a script from one environment variable, switches the three desktop
 * services to answer for themselves, and filters what Qt writes to the standard error. The parts
 * are independent of each other, and the caller decides when each is applied.
 */
#include "app/UnattendedStart.h"

#include "platform/ProgramLog.h"
#include "platform/gui/WidgetDialogService.h"
#include "platform/gui/WidgetMessageService.h"
#include "platform/gui/WidgetSystemDesktop.h"

#include <QtGlobal>

#include <cstdio>

namespace tavlero {

// An unset variable and an empty one both count as no; any other text counts as yes, even "0".
bool UnattendedStart() { return !qEnvironmentVariableIsEmpty("TAVLERO_QUIT_AFTER_START"); }

void AttendNobody(WidgetMessageService& messages, WidgetDialogService& dialogs, WidgetSystemDesktop& desktop,
                  std::function<void(int status)> leave) {
  messages.setUnattended(std::move(leave));
  dialogs.setUnattended(true);
  desktop.setUnattended(true);
}

void KeepOnlyProgramLines() {
  // Qt takes a plain function pointer here, so the lambda can capture nothing and asks
  // programLog() for its category at each message.
  qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& text) {
    // The category may be null, and such a message is not the program's own.
    const bool own = context.category && qstrcmp(context.category, programLog().categoryName()) == 0;
    if (!own && type != QtFatalMsg) return;
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, text)));
    std::fflush(stderr);
  });
}

}  // namespace tavlero
