#pragma once
// A timer of the game screen. It keeps the interval the game gives it (the
// game reads it back: an interval of 1000 marks the prize meter's pause)
// and runs the real timer at that interval times a process-wide pace, which
// tests set to 0 to play a whole game without waiting. Interval 0 stops it.

#include <QObject>
#include <QTimer>

#include <functional>

namespace tavlero::screen {

class GameTimer : public QObject {
  Q_OBJECT
 public:
  GameTimer(const char* name, int intervalMs, QObject* parent = nullptr);

  void setInterval(int ms);
  int interval() const { return interval_; }
  void start();
  void stop();
  bool isActive() const { return timer_.isActive(); }
  // Enabled = running, as the game switches its timers on and off.
  void setEnabled(bool on) { on ? start() : stop(); }

  // Multiplier of every game timer's real interval (1 on screen, 0 in tests).
  static void setPace(double pace);
  static double pace();

 signals:
  void timeout();

 private:
  void applyInterval();

  int interval_;
  QTimer timer_;
};

}  // namespace tavlero::screen
