#include "app/ProgramEnd.h"

#include "platform/WrittenFiles.h"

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

void FinishProgram() {
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  removeWrittenFiles();
}

}  // namespace tavlero
