#pragma once
// The uniform draws in [0, 1) that the reel generators take, one at a time in
// a fixed order. The game hands its shared random source over; a test can
// hand over a scripted list instead.

namespace tavlero {
class RandomSource;
}

namespace tavlero::reels {

class ReelDraws {
 public:
  virtual ~ReelDraws() = default;
  virtual float next() = 0;

  // The whole part of scale x r + offset for a new draw r, worked in double
  // so that scale x r stays below scale.
  int whole(double scale, double offset = 0.0);
};

// Draws from the game's random source.
class SharedRandomDraws final : public ReelDraws {
 public:
  explicit SharedRandomDraws(RandomSource& source) : source_(source) {}
  float next() override;

 private:
  RandomSource& source_;
};

}  // namespace tavlero::reels
