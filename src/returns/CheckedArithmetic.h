#pragma once
// 64-bit counting with overflow detection. The exact return multiplies stop
// counts and prizes; a design read from a damaged file could carry values that
// overflow even 64 bits, and the calculation must stop rather than store a
// wrapped figure.

#include <cstdint>
#include <limits>
#include <stdexcept>

namespace tavlero {

using Count = std::int64_t;

// Stops the exact calculation; CalculateExactReturn reports it and stores nothing.
class ReturnCalcError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Prizes enter the layouts' sums as ints, at most eight to a sum: a prize
// within an eighth of the int range keeps every sum inside it.
constexpr int kLargestCountablePrize = std::numeric_limits<int>::max() / 8;

inline void CheckCountablePrize(int prize) {
  if (prize > kLargestCountablePrize || prize < -kLargestCountablePrize)
    throw ReturnCalcError("Overflow in the return calculation");
}

inline Count CheckedMul(Count a, Count b) {
  Count product = 0;
  if (__builtin_mul_overflow(a, b, &product)) throw ReturnCalcError("Overflow in the return calculation");
  return product;
}

inline Count CheckedAdd(Count a, Count b) {
  Count sum = 0;
  if (__builtin_add_overflow(a, b, &sum)) throw ReturnCalcError("Overflow in the return calculation");
  return sum;
}

inline Count CheckedSub(Count a, Count b) {
  Count difference = 0;
  if (__builtin_sub_overflow(a, b, &difference)) throw ReturnCalcError("Overflow in the return calculation");
  return difference;
}

// Product of any number of factors, each step checked.
template <typename... Rest>
Count Product(Count first, Rest... rest) {
  Count product = first;
  ((product = CheckedMul(product, static_cast<Count>(rest))), ...);
  return product;
}

}  // namespace tavlero
