#pragma once
// What start-up and shutdown need of the game screen: load it, unload it,
// see whether it still stands and hold its state machine while a question is
// up. The game screen's own module provides the real one; tests give theirs.

class QWidget;

namespace tavlero {

class GameScreenPort {
 public:
  virtual ~GameScreenPort() = default;
  // Runs the game screen's load. It sets handlersEnabled to -1 when the
  // screen stands and leaves it as it was on every failure.
  virtual void load() = 0;
  // Destroys the window; nothing happens when it is not loaded.
  virtual void unload() = 0;
  // The game screen's window while it is loaded, else nullptr.
  virtual QWidget* window() const = 0;
  // Stops or restarts the spin state machine's timer.
  virtual void setWaitTimerEnabled(bool enabled) = 0;
  // The way out when the desktop session ends: the game is saved as by the
  // screen's Quit, with no further page or question. Nothing is saved when
  // the screen is not loaded; where the designer stands in its place, its
  // edits are dropped as by its Cancel, and a line on the standard error
  // says so. False when the save failed (the game file keeps the game as it
  // was last saved).
  virtual bool leaveForSessionEnd() = 0;
};

}  // namespace tavlero
