#pragma once
// The game's random source: uniform single-precision values in [0, 1) with 24
// random bits. restart() returns to a fixed initial state and reseed(n)
// derives the state from n, so restart + reseed(n) repeats one sequence.
// One process-wide instance serves the game; a worker thread makes its own.

#include <cstdint>

namespace tavlero {

class RandomSource {
 public:
  RandomSource() { restart(); }
  void restart();
  void reseed(double number);
  // Next value in [0, 1).
  float next();

 private:
  std::uint64_t state_[2];
};

RandomSource& randomSource();

}  // namespace tavlero
