/*
 * Stretches one seed through splitMix into two state words, which each next() call reads and then
 * advances. Nothing locks that state, so an instance must not be shared between threads.
 */
#include "platform/RandomSource.h"

#include <bit>
#include <cstring>

namespace tavlero {
namespace {

std::uint64_t splitMix(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

}  // namespace

void RandomSource::restart() {
  std::uint64_t x = 0x5461766C65726F00ull;
  state_[0] = splitMix(x);
  state_[1] = splitMix(x);
}

// Adding 0.0 turns -0.0 into +0.0, so both zeros start the same sequence.
void RandomSource::reseed(double number) {
  // Every distinct number (as a double) gives its own state.
  std::uint64_t x = std::bit_cast<std::uint64_t>(number + 0.0);
  state_[0] = splitMix(x);
  state_[1] = splitMix(x);
  // An all-zero state would map to itself and give 0 forever.
  if (state_[0] == 0 && state_[1] == 0) state_[1] = 1;
}

float RandomSource::next() {
  // xoroshiro128+; the top 24 bits make the value.
  const std::uint64_t s0 = state_[0];
  std::uint64_t s1 = state_[1];
  const std::uint64_t result = s0 + s1;
  s1 ^= s0;
  state_[0] = std::rotl(s0, 24) ^ s1 ^ (s1 << 16);
  state_[1] = std::rotl(s1, 37);
  // The shift leaves 24 bits, which a float holds exactly, so the largest result is
  // 16777215/16777216, still below 1.
  return static_cast<float>(result >> 40) * (1.0f / 16777216.0f);
}

RandomSource& randomSource() {
  static RandomSource instance;
  return instance;
}

}  // namespace tavlero
