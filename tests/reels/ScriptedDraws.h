#pragma once
// Draws from a written list, then one value for ever: lets a test say what
// every draw of a generator is and so pin its draw order.

#include "reels/ReelDraws.h"

#include <deque>
#include <vector>

namespace tavlero::reels {

class ScriptedDraws final : public ReelDraws {
 public:
  explicit ScriptedDraws(float afterwards = 0.0f) : afterwards_(afterwards) {}

  // r values giving the whole numbers `values` from Int(scale x r + offset).
  void addWhole(const std::vector<int>& values, double scale, double offset = 0.0) {
    for (int v : values) queue_.push_back(static_cast<float>((v - offset + 0.5) / scale));
  }
  void add(float r, int times = 1) {
    for (int i = 0; i < times; ++i) queue_.push_back(r);
  }
  float next() override {
    ++taken_;
    if (queue_.empty()) return afterwards_;
    const float r = queue_.front();
    queue_.pop_front();
    return r;
  }
  std::size_t left() const { return queue_.size(); }
  long taken() const { return taken_; }

 private:
  std::deque<float> queue_;
  float afterwards_;
  long taken_ = 0;
};

}  // namespace tavlero::reels
