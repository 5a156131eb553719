#include "app/ProgramEnd.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTimer>

namespace tavlero {

void EndOnlyByOwnCall() { QGuiApplication::setQuitOnLastWindowClosed(false); }

void EndProgram() {
  QCoreApplication* application = QCoreApplication::instance();
  if (!application) return;
  QTimer::singleShot(0, application, [] { QCoreApplication::quit(); });
}

}  // namespace tavlero
