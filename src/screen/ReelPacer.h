#pragma once
// Runs a reel animation over frames of the screen's refresh rate, the steps
// of each frame by the time that has passed. With the game timers' pace at
// 0 (tests) the whole sequence runs in the first frame.

#include "screen/ReelAnimation.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <functional>

namespace tavlero::screen {

class ReelView;

class ReelPacer : public QObject {
  Q_OBJECT
 public:
  ReelPacer(ReelAnimation& animation, ReelCells& cells, ReelView& view, QObject* parent = nullptr);

  // Starts the animation's sequence (already begun); done runs after its last step.
  void run(int speedClass, std::function<void()> done);
  void stop();
  bool isActive() const { return frames_.isActive(); }

 private:
  void frame();

  ReelAnimation& animation_;
  ReelCells& cells_;
  ReelView& view_;
  QTimer frames_;
  QElapsedTimer clock_;
  double budgetMs_ = 0;
  int speedClass_ = 1;
  std::function<void()> done_;
};

}  // namespace tavlero::screen
