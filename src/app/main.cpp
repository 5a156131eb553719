#include "app/ProfileStart.h"
#include "app/SessionEnd.h"
#include "app/StartUp.h"
#include "app/wiring/WindowWiring.h"
#include "platform/DialogService.h"
#include "platform/MessageService.h"
#include "platform/ProgramPaths.h"
#include "platform/RegistryContext.h"
#include "platform/SystemDesktop.h"
#include "platform/gui/WidgetDialogService.h"
#include "platform/gui/WidgetMessageService.h"
#include "platform/gui/WidgetSystemDesktop.h"
#include "screen/PlaydeskPort.h"
#include "store/GameRegistryContext.h"

#include <QApplication>
#include <QIcon>
#include <QWidget>

namespace {

// Start-up may end with no window standing (the player left during the first
// run's wait); the event loop would then wait for nothing.
bool anyWindowShown() {
  for (const QWidget* window : QApplication::topLevelWidgets())
    if (window->isVisible()) return true;
  return false;
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Tavlero"));
  QApplication::setApplicationVersion(QStringLiteral(TAVLERO_VERSION));
  QApplication::setWindowIcon(QIcon(tavlero::programDirectory() + QStringLiteral("/tavlero.png")));

  tavlero::WidgetMessageService messageService;
  tavlero::WidgetDialogService dialogService;
  tavlero::WidgetSystemDesktop desktop;
  tavlero::setMessageService(&messageService);
  tavlero::setDialogService(&dialogService);
  tavlero::setSystemDesktop(&desktop);
  tavlero::setRegistryContext(&tavlero::gameRegistryContext());
  tavlero::wireWindows();

  QString error;
  if (!tavlero::EnterRequestedProfile(&error)) tavlero::messages().show(error);

  int result = 0;
  {
    tavlero::screen::PlaydeskPort gameScreen;
    tavlero::SessionEnd sessionEnd(gameScreen);
    if (tavlero::Main(gameScreen) && anyWindowShown()) result = QApplication::exec();
  }
  tavlero::setRegistryContext(nullptr);
  tavlero::setSystemDesktop(nullptr);
  tavlero::setDialogService(nullptr);
  tavlero::setMessageService(nullptr);
  return result;
}
