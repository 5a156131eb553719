/*
 * Runs a QTimer at a nominal interval scaled by one pace that all GameTimers share.
 */
#include "screen/GameTimer.h"

#include <cmath>

namespace tavlero::screen {
namespace {
double gamePace = 1.0;
}

GameTimer::GameTimer(const char* name, int intervalMs, QObject* parent)
    : QObject(parent), interval_(intervalMs) {
  setObjectName(QString::fromLatin1(name));
  timer_.setTimerType(Qt::PreciseTimer);
  connect(&timer_, &QTimer::timeout, this, &GameTimer::timeout);
  applyInterval();
}

// A running timer keeps its old interval until its next start() or setInterval().
void GameTimer::setPace(double pace) { gamePace = pace < 0 ? 0 : pace; }
double GameTimer::pace() { return gamePace; }

void GameTimer::applyInterval() {
  // An interval of 288 at pace 0.5 gives 144; interval_ itself stays unscaled, so pace changes
  // never accumulate.
  timer_.setInterval(static_cast<int>(std::nearbyint(interval_ * gamePace)));
}

void GameTimer::setInterval(int ms) {
  interval_ = ms;
  if (ms <= 0) {
    timer_.stop();
    return;
  }
  applyInterval();
}

void GameTimer::start() {
  if (interval_ <= 0) return;
  applyInterval();
  timer_.start();
}

void GameTimer::stop() { timer_.stop(); }

}  // namespace tavlero::screen
