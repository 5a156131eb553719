/*
 * Turns elapsed time into animation steps on a repeating timer. Each frame adds the time passed to
 * a budget, spends it at the current phase's pace, repaints the changed reels and clears their
 * flags. When the sequence ends, the timer stops and the callback runs.
 */
#include "screen/ReelPacer.h"

#include "screen/GameTimer.h"
#include "screen/ReelPacing.h"
#include "screen/ReelView.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cmath>

namespace tavlero::screen {
namespace {

// A stalled frame must not turn into a burst of steps.
constexpr double kLongestFrameMs = 100.0;

int frameIntervalMs() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  // Without a usable refresh rate 60 is assumed; 1000 / 60 is cut to 16 ms.
  const double rate = screen && screen->refreshRate() > 1 ? screen->refreshRate() : 60.0;
  return std::max(1, static_cast<int>(std::floor(1000.0 / rate)));
}

}  // namespace

ReelPacer::ReelPacer(ReelAnimation& animation, ReelCells& cells, ReelView& view, QObject* parent)
    : QObject(parent), animation_(animation), cells_(cells), view_(view) {
  frames_.setTimerType(Qt::PreciseTimer);
  connect(&frames_, &QTimer::timeout, this, &ReelPacer::frame);
}

void ReelPacer::run(int speedClass, std::function<void()> done) {
  speedClass_ = speedClass;
  done_ = std::move(done);
  budgetMs_ = 0;
  clock_.start();
  frames_.start(GameTimer::pace() > 0 ? frameIntervalMs() : 0);
}

// The callback is not run on this path.
void ReelPacer::stop() { frames_.stop(); }

void ReelPacer::frame() {
  bool running = true;
  if (GameTimer::pace() <= 0) {
    animation_.RunToEnd();
    running = false;
  } else {
    budgetMs_ += std::min(static_cast<double>(clock_.restart()), kLongestFrameMs);
    while (running) {
      const ReelAnimation::Phase phase = animation_.phase();
      int steps = StepsDue(budgetMs_, StepsPerSecond(phase, speedClass_));
      if (steps == 0) break;
      while (steps-- > 0 && running && animation_.phase() == phase) running = animation_.StepOnce();
      if (!running || animation_.phase() == phase) break;
    }
  }
  view_.refreshChanged();
  cells_.takeChangedReels();
  if (running) return;
  frames_.stop();
  if (done_) {
    // The callback is moved out first because it may call run, whose new callback would otherwise
    // be lost when done_ is cleared.
    auto done = std::move(done_);
    done_ = nullptr;
    done();
  }
}

}  // namespace tavlero::screen
