#include "app/DesignFonts.h"
#include "app/ProfileStart.h"
#include "app/ProgramEnd.h"
#include "app/SessionEnd.h"
#include "app/SingleInstanceGuard.h"
#include "app/StartUp.h"
#include "app/UnattendedStart.h"
#include "app/wiring/WindowWiring.h"
#include "platform/DialogService.h"
#include "platform/MessageService.h"
#include "platform/ProgramPaths.h"
#include "platform/RegistryContext.h"
#include "platform/SystemDesktop.h"
#include "platform/WrittenFiles.h"
#include "platform/gui/InputGate.h"
#include "platform/gui/WidgetDialogService.h"
#include "platform/gui/WidgetMessageService.h"
#include "platform/gui/WidgetSystemDesktop.h"
#include "platform/gui/windowrules/WindowKeeper.h"
#include "screen/PlaydeskPort.h"
#include "stats/frmAbout.h"
#include "store/GameRegistryContext.h"

#include <QApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

namespace {

// Start-up may end with no window standing (the player left during the first
// run's wait); the event loop would then wait for nothing.
bool anyWindowShown() {
  for (const QWidget* window : QApplication::topLevelWidgets())
    if (window->isVisible()) return true;
  return false;
}

// The box's text also goes to the standard error (as every box's does).
void warnOfMissingDesignFonts() {
  const QString warning = tavlero::MissingDesignFontsMessage(tavlero::ResolveDesignFonts());
  if (warning.isEmpty()) return;
  tavlero::messages().show(warning, tavlero::MessageButtons::Ok, tavlero::MessageIcon::Warning);
}

// The window the player's Escape leaves the game from: the game screen, then
// the exit page a profile may show on the way out ("Show About page on
// exit"), whose Escape ends the program.
QWidget* wayOut(const tavlero::GameScreenPort& gameScreen) {
  if (QWidget* window = gameScreen.window()) return window;
  tavlero::stats::frmAbout* page = tavlero::stats::aboutForm();
  return page && page->exitScreen() ? page : nullptr;
}

// With TAVLERO_QUIT_AFTER_START set the game is left as the player's Escape
// leaves it (the game is saved) as soon as the screen takes keys: a smoke
// test of an installed copy starts the program and sees it end by itself.
void quitOnceStarted(tavlero::GameScreenPort& gameScreen) {
  if (!tavlero::UnattendedStart()) return;
  auto* timer = new QTimer(qApp);
  QObject::connect(timer, &QTimer::timeout, qApp, [&gameScreen] {
    QWidget* window = wayOut(gameScreen);
    if (!window) return;
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(window, &press);
  });
  timer->start(200);
}

}  // namespace

int main(int argc, char* argv[]) {
  // A script's check says nothing but the program's own lines, from the
  // toolkit's start on.
  if (tavlero::UnattendedStart()) tavlero::KeepOnlyProgramLines();
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Tavlero"));
  QApplication::setApplicationVersion(QStringLiteral(TAVLERO_VERSION));
  QApplication::setWindowIcon(QIcon(tavlero::programDirectory() + QStringLiteral("/tavlero.png")));
  // Keys and clicks given while the game changes screens reach no screen on its way out.
  const tavlero::gui::InputGate inputGate;
  // Where the activation goes, and whose turn it is, is followed from the first window on.
  tavlero::gui::WatchWindows();

  tavlero::WidgetMessageService messageService;
  tavlero::WidgetDialogService dialogService;
  tavlero::WidgetSystemDesktop desktop;
  // A script's check never waits on a box: a question ends the run at once,
  // before anything is saved.
  if (tavlero::UnattendedStart()) {
    tavlero::AttendNobody(messageService, dialogService, desktop, [](int status) {
      tavlero::removeWrittenFiles();
      std::fflush(stderr);
      std::_Exit(status);
    });
  }
  tavlero::setMessageService(&messageService);
  tavlero::setDialogService(&dialogService);
  tavlero::setSystemDesktop(&desktop);
  tavlero::setRegistryContext(&tavlero::gameRegistryContext());
  tavlero::wireWindows();

  // Qt has taken its own options out of the arguments by now.
  const QStringList arguments = QApplication::arguments().mid(1);
  // A path that is no profile's game file is told, and nothing is opened or written.
  const QString refusal = tavlero::RefusedGameFileText(arguments);
  if (!refusal.isEmpty()) tavlero::messages().show(refusal, tavlero::MessageButtons::Ok, tavlero::MessageIcon::Warning);
  // The guard comes before anything is written (the default profile's first
  // copy included) or warned of: a second start at once says only that the game runs.
  const bool starts = refusal.isEmpty() && tavlero::HoldSingleInstanceGuard();
  if (starts) warnOfMissingDesignFonts();
  QString error;
  if (starts && !tavlero::EnterStartingProfile(arguments, &error)) tavlero::messages().show(error);

  int result = starts ? 0 : EXIT_FAILURE;
  if (starts) {
    tavlero::screen::PlaydeskPort gameScreen;
    tavlero::SessionEnd sessionEnd(gameScreen);
    if (!tavlero::Main(gameScreen)) {
      result = EXIT_FAILURE;  // start-up refused (the reason has been told)
    } else if (anyWindowShown()) {
      quitOnceStarted(gameScreen);
      result = QApplication::exec();
      // The windows put away and the working files left on the way out (the session's end among them).
      tavlero::FinishProgram();
      // A save that failed on the way out has been told: in a box, or on the
      // standard error as the session ended.
      if (tavlero::TakeEndStatus() != EXIT_SUCCESS || !sessionEnd.gameKept()) result = EXIT_FAILURE;
    }
  }
  tavlero::setRegistryContext(nullptr);
  tavlero::setSystemDesktop(nullptr);
  tavlero::setDialogService(nullptr);
  tavlero::setMessageService(nullptr);
  return result;
}
