/*
 * Ends the program in three steps: EndProgram notes a failure and queues the quit, TakeEndStatus
 * reads and resets that note, and FinishProgram cleans up.
 */
#include "app/ProgramEnd.h"

#include "platform/WrittenFiles.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTimer>

#include <cstdlib>
#include <utility>

namespace tavlero {
namespace {

bool& endedForAFailure() {
  static bool failed = false;
  return failed;
}

}  // namespace

void EndOnlyByOwnCall() { QGuiApplication::setQuitOnLastWindowClosed(false); }

void EndProgram(EndStatus status) {
  // Noted even without an application object, and a later successful end does not clear it.
  if (status == EndStatus::Failure) endedForAFailure() = true;
  QCoreApplication* application = QCoreApplication::instance();
  if (!application) return;
  QTimer::singleShot(0, application, [] { QCoreApplication::quit(); });
}

int TakeEndStatus() {
  const bool failed = std::exchange(endedForAFailure(), false);
  return failed ? EXIT_FAILURE : EXIT_SUCCESS;
}

void FinishProgram() {
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  removeWrittenFiles();
}

}  // namespace tavlero
