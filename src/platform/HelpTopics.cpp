#include "platform/HelpTopics.h"

#include "platform/MessageService.h"
#include "platform/ProgramPaths.h"
#include "platform/SystemDesktop.h"

namespace tavlero {
namespace {

void tellNoViewer(const QString& page) {
  messages().show(NoHelpViewerText(page), MessageButtons::Ok, MessageIcon::Information);
}

}  // namespace

QString NoHelpViewerText(const QString& page) {
  return QStringLiteral("No program was found to show the help page. It is at:\n") + page;
}

bool OpenHelpTopic(int context) {
  const QString page = helpPagePath(context);
  if (systemDesktop().openDocument(page, [page](bool failed) {
        if (failed) tellNoViewer(page);
      }))
    return true;
  tellNoViewer(page);
  return false;
}

}  // namespace tavlero
