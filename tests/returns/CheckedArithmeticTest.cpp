/*
 * Pins exact results inside the range of Count and a ReturnCalcError just outside it.
 */
#include "returns/CheckedArithmetic.h"

#include <gtest/gtest.h>

#include <limits>

using namespace tavlero;

TEST(CheckedArithmetic, ExactWithinRangeAndAnErrorBeyondIt) {
  EXPECT_EQ(Product(24, 24, 24, 24, 24), 7962624);
  EXPECT_EQ(CheckedSub(3, 5), -2);
  // Half the range plus one: doubled, it passes the largest Count by one.
  const Count big = std::numeric_limits<Count>::max() / 2 + 1;
  EXPECT_THROW(CheckedMul(big, 2), ReturnCalcError);
  EXPECT_THROW(CheckedAdd(big, big), ReturnCalcError);
  EXPECT_THROW(CheckedSub(-big, big + 1), ReturnCalcError);
  EXPECT_THROW(Product(big, 1, 3), ReturnCalcError);
}
