#pragma once
// Counter arithmetic that reports overflow instead of wrapping: the game
// treats an overflowing counter as one that reached its limit.

#include <limits>

namespace tavlero::screen {

// value += amount; false (value unchanged) when the sum does not fit.
inline bool AddChecked(int& value, long long amount) {
  const long long sum = static_cast<long long>(value) + amount;
  if (sum > std::numeric_limits<int>::max() || sum < std::numeric_limits<int>::min()) return false;
  value = static_cast<int>(sum);
  return true;
}

// value += amount, held at the largest int instead of overflowing.
inline void AddSaturating(int& value, long long amount) {
  if (!AddChecked(value, amount)) value = amount > 0 ? std::numeric_limits<int>::max()
                                                     : std::numeric_limits<int>::min();
}

}  // namespace tavlero::screen
