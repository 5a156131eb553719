#pragma once
// The end of the desktop session ends the game the normal way, its save
// included: a terminating signal (SIGTERM from a logout or a shutdown,
// SIGINT, SIGHUP), the session manager's request to save, or an event loop
// that ends while the game screen still stands. A signal handler only writes
// a byte into a pipe; the way out runs on the GUI thread when the pipe is read.

#include <QObject>

class QSocketNotifier;

namespace tavlero {

class GameScreenPort;

class SessionEnd : public QObject {
 public:
  // One at a time; the signals go back to their default handling when it is
  // destroyed.
  explicit SessionEnd(GameScreenPort& gameScreen);
  ~SessionEnd() override;
  SessionEnd(const SessionEnd&) = delete;
  SessionEnd& operator=(const SessionEnd&) = delete;

  // Leaves the game screen as the session ends (once), with nobody to
  // answer a box from then on, then ends the event loop when `thenQuit`:
  // with status 0, or 1 when the game could not be saved.
  void leave(bool thenQuit);

  // False once the game screen was left with a save that failed.
  bool gameKept() const { return kept_; }

 private:
  void readSignal();

  GameScreenPort& gameScreen_;
  QSocketNotifier* notifier_ = nullptr;
  bool left_ = false;
  bool kept_ = true;
};

}  // namespace tavlero
