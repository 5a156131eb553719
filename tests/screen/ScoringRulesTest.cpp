/*
 * Checks the scoring rules on fixed inputs: the statistics group and row of a win record, the
 * jackpot's draw and payment, and the texts that describe a win.
 */
#include "screen/ScoringRules.h"

#include <gtest/gtest.h>

namespace tavlero::screen {
namespace {

TEST(ScoringRules, StatisticsGroupOfARecord) {
  EXPECT_EQ(StatisticsGroupOf({1, 8, 3, 1}, 5, 9), SubstituteGroup);
  EXPECT_EQ(StatisticsGroupOf({0, 8, 5, 0}, 5, 9), ScatterGroup);
  EXPECT_EQ(StatisticsGroupOf({0, 8, 9, 0}, 5, 9), ScatterGroup);
  EXPECT_EQ(StatisticsGroupOf({0, 8, 3, 0}, 5, 9), NaturalsGroup);
  EXPECT_EQ(StatisticsGroupOf({0, 8, 3, 0}, 0, 0), NaturalsGroup);
  EXPECT_EQ(StatisticsRow(NaturalsGroup, true), 5);
  EXPECT_EQ(StatisticsRow(ScatterGroup, false), 0);
}

TEST(ScoringRules, JackpotFallsOnItsTriggerNumber) {
  // N = 125 tenths: 2 x r x 125 + 1 rounds to 7 for r near 0.024.
  EXPECT_TRUE(JackpotFalls(0.024f, 12, 5, 7));
  EXPECT_FALSE(JackpotFalls(0.5f, 12, 5, 7));
  // A trigger of 0 never falls; neither does one above 2N + 1.
  for (float r : {0.0f, 0.3f, 0.999f}) {
    // The draw runs from 1 at r = 0 to 251 at r = 0.999 (250.75 rounded), so it reaches neither 0
    // nor 252.
    EXPECT_FALSE(JackpotFalls(r, 12, 5, 0));
    EXPECT_FALSE(JackpotFalls(r, 12, 5, 252));
  }
  EXPECT_TRUE(JackpotFalls(0.0f, 12, 5, 1));
}

TEST(ScoringRules, JackpotTenthsRounding) {
  // At exactly five tenths the third argument's last digit decides: 6 takes 12.5 up to 13, 5
  // leaves it at 12.
  EXPECT_EQ(JackpotPayment(12, 5, 1236, 100000), 13);
  EXPECT_EQ(JackpotPayment(12, 5, 1239, 100000), 13);
  EXPECT_EQ(JackpotPayment(12, 5, 1235, 100000), 12);
  EXPECT_EQ(JackpotPayment(12, 5, 1230, 100000), 12);
  EXPECT_EQ(JackpotPayment(12, 6, 1230, 100000), 13);
  EXPECT_EQ(JackpotPayment(12, 4, 1239, 100000), 12);
  // Rounding 100000.9 up would give 100001; the fourth argument caps it.
  EXPECT_EQ(JackpotPayment(100000, 9, 1239, 100000), 100000);
}

TEST(ScoringRules, Texts) {
  EXPECT_EQ(LinePrefix(0), QStringLiteral("*Middle*: "));
  EXPECT_EQ(LinePrefix(2), QStringLiteral("*Bottom*: "));
  EXPECT_EQ(RecordText(3, true, 2, 30), QStringLiteral(" Pic 3: 2 X (30) "));
  // With the flag set, even a multiplier of 1 is written out.
  EXPECT_EQ(RecordText(3, true, 1, 30), QStringLiteral(" Pic 3: 1 X (30) "));
  EXPECT_EQ(RecordText(1, false, 1, 50), QStringLiteral(" Pic 1: (50) "));
}

}  // namespace
}  // namespace tavlero::screen
