#include "app/SessionEnd.h"

#include "app/GameScreenPort.h"
#include "platform/gui/SessionEnding.h"

#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace tavlero {
namespace {

constexpr int kEndingSignals[] = {SIGTERM, SIGINT, SIGHUP};
int signalPipe[2] = {-1, -1};

void onEndingSignal(int number) {
  const int savedErrno = errno;
  const char byte = static_cast<char>(number);
  [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &byte, 1);
  errno = savedErrno;
}

void handleEndingSignals(void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int number : kEndingSignals) sigaction(number, &action, nullptr);
}

}  // namespace

SessionEnd::SessionEnd(GameScreenPort& gameScreen) : gameScreen_(gameScreen) {
  if (::pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) == 0) {
    notifier_ = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &SessionEnd::readSignal);
    handleEndingSignals(onEndingSignal);
  }
  // A file size limit refuses the write instead of killing the program, so
  // the save can say the disk is full.
  std::signal(SIGXFSZ, SIG_IGN);
  if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
    connect(app, &QGuiApplication::commitDataRequest, this, [this](QSessionManager&) { leave(true); });
    connect(app, &QCoreApplication::aboutToQuit, this, [this] { leave(false); });
  }
}

SessionEnd::~SessionEnd() {
  gui::SetSessionEnding(false);
  handleEndingSignals(SIG_DFL);
  delete notifier_;
  notifier_ = nullptr;
  for (int& end : signalPipe) {
    if (end >= 0) ::close(end);
    end = -1;
  }
}

void SessionEnd::readSignal() {
  char bytes[16];
  while (::read(signalPipe[0], bytes, sizeof bytes) > 0) {
  }
  leave(true);
}

void SessionEnd::leave(bool thenQuit) {
  if (!left_) {
    left_ = true;
    // The session waits on us: a save that fails is told on the standard error, not in a box.
    gui::SetSessionEnding(true);
    kept_ = gameScreen_.leaveForSessionEnd();
  }
  // quit() only asks: a designer window that keeps itself open would refuse
  // it, and the session would wait on us forever.
  if (thenQuit) QCoreApplication::exit(kept_ ? EXIT_SUCCESS : EXIT_FAILURE);
}

}  // namespace tavlero
