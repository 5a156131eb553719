#include "platform/HelpTopics.h"

#include "platform/MessageService.h"
#include "platform/ProgramPaths.h"
#include "platform/SystemDesktop.h"

#include <memory>

namespace tavlero {
namespace {

// True while a help page is on its way: its opener is still watched, or the
// box that says where it is stands. A key pressed again meanwhile, in any
// window, would only start another viewer or stack another box.
bool helpOnItsWay = false;

// Holds help back for as long as it lives. The opening's callback owns it,
// so an opening the desktop drops without telling frees help as well.
class HelpHold {
 public:
  HelpHold() { helpOnItsWay = true; }
  ~HelpHold() { helpOnItsWay = false; }
  HelpHold(const HelpHold&) = delete;
  HelpHold& operator=(const HelpHold&) = delete;
};

void tellNoViewer(const QString& page) {
  messages().show(NoHelpViewerText(page), MessageButtons::Ok, MessageIcon::Information);
}

}  // namespace

QString NoHelpViewerText(const QString& page) {
  return QStringLiteral("No program was found to show the help page. It is at:\n") + page;
}

bool OpenHelpTopic(int context) {
  if (helpOnItsWay) return true;
  auto hold = std::make_shared<HelpHold>();
  const QString page = helpPagePath(context);
  const bool taken = systemDesktop().openDocument(page, [page, hold](bool failed) mutable {
    if (failed) tellNoViewer(page);
    hold.reset();
  });
  if (!taken) tellNoViewer(page);
  return taken;
}

}  // namespace tavlero
