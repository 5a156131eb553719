/*
 * Checks how two start cashes share one integer, first against a table of fixed values, then by
 * packing and unpacking each pair from 50 to 500 in steps of 50.
 */
#include "editors/PackedStartCash.h"

#include <gtest/gtest.h>

namespace tavlero::editors {
namespace {

struct PackedCase {
  int packed;
  int current;
  int next;
};

TEST(PackedStartCash, ReadsTheFirstAndLastThreeDigits) {
  const PackedCase cases[] = {
      {250300, 250, 300}, {50300, 50, 300}, {5050, 50, 50},   {300300, 300, 300}, {500500, 500, 500},
      {50050, 500, 50},   {450, 450, 450},  // one cash only: both read it
      // Damaged values read as 250 where they give no start cash.
      {0, 250, 250},      {-250300, 250, 250}, {7, 250, 250}, {25, 250, 250}, {250333, 250, 250},
      {999999, 50, 250},
  };
  for (const PackedCase& c : cases) {
    const StartCashPair pair = decodePackedStartCash(c.packed);
    EXPECT_EQ(pair.current, c.current) << c.packed;
    EXPECT_EQ(pair.next, c.next) << c.packed;
  }
}

// The digits are joined without padding: 50 and 50 give 5050, while 500 and 50 give 50050. The
// round trip alone would accept any reversible packing, so the two fixed values at the end pin the
// stored form.
TEST(PackedStartCash, EveryPairSurvivesItsPacking) {
  for (int current = 50; current <= 500; current += 50) {
    for (int next = 50; next <= 500; next += 50) {
      const StartCashPair pair = decodePackedStartCash(encodePackedStartCash(current, next));
      EXPECT_EQ(pair.current, current);
      EXPECT_EQ(pair.next, next);
    }
  }
  EXPECT_EQ(encodePackedStartCash(250, 300), 250300);
  EXPECT_EQ(encodePackedStartCash(50, 50), 5050);
}

}  // namespace
}  // namespace tavlero::editors
