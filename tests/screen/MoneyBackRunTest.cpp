#include "screen/MoneyBackRun.h"

#include <gtest/gtest.h>

namespace tavlero::screen {
namespace {

TEST(MoneyBackRun, ThresholdTwoThreeLightsBetFivePaysFifteen) {
  const MoneyBackRules rules{3, 2, 5};
  MoneyBackOutcome out = AdvanceMoneyBackRun(0, 0, 2, rules);  // a win of 2 starts the run
  EXPECT_EQ(out.action, MoneyBackAction::Restart);
  EXPECT_EQ(out.step, 1);
  EXPECT_EQ(out.lightOn, 0);
  out = AdvanceMoneyBackRun(out.step, out.pot, 0, rules);
  EXPECT_EQ(out.action, MoneyBackAction::Advance);
  EXPECT_EQ(out.step, 2);
  EXPECT_EQ(out.pot, 5);
  EXPECT_EQ(out.lightOff, 0);
  EXPECT_EQ(out.lightOn, 1);
  out = AdvanceMoneyBackRun(out.step, out.pot, 0, rules);
  EXPECT_EQ(out.step, 3);
  EXPECT_EQ(out.pot, 10);
  out = AdvanceMoneyBackRun(out.step, out.pot, 0, rules);
  EXPECT_EQ(out.action, MoneyBackAction::Pay);
  EXPECT_EQ(out.payment, 15);
  EXPECT_EQ(out.paidRun, 15);
  EXPECT_EQ(out.step, 0);
  EXPECT_EQ(out.pot, 0);
  EXPECT_EQ(out.lightOn, -1);  // the paid run's last light stays lit
}

TEST(MoneyBackRun, SmallerWinCancelsTheRun) {
  const MoneyBackOutcome out = AdvanceMoneyBackRun(3, 10, 1, {5, 2, 5});
  EXPECT_EQ(out.action, MoneyBackAction::Cancel);
  EXPECT_EQ(out.step, 0);
  EXPECT_EQ(out.pot, 10);  // kept until the next run starts
  EXPECT_EQ(out.lightOff, 2);
  EXPECT_EQ(AdvanceMoneyBackRun(0, 0, 1, {5, 2, 5}).lightOff, 0);
}

TEST(MoneyBackRun, ThresholdZeroTwoLightsBetOne) {
  const MoneyBackRules rules{2, 0, 1};
  MoneyBackOutcome out = AdvanceMoneyBackRun(0, 0, 0, rules);
  EXPECT_EQ(out.action, MoneyBackAction::Start);
  EXPECT_EQ(out.step, 1);
  EXPECT_EQ(out.pot, 0);  // this first losing spin's bet is not collected
  out = AdvanceMoneyBackRun(out.step, out.pot, 0, rules);
  EXPECT_EQ(out.step, 2);
  EXPECT_EQ(out.pot, 1);
  out = AdvanceMoneyBackRun(out.step, out.pot, 0, rules);
  EXPECT_EQ(out.action, MoneyBackAction::Pay);
  EXPECT_EQ(out.payment, 2);
  EXPECT_EQ(out.step, 1);  // the next run starts at once
  EXPECT_EQ(out.lightOn, 0);
}

TEST(MoneyBackRun, NoRunAndAThresholdMeansNothingHappens) {
  const MoneyBackOutcome out = AdvanceMoneyBackRun(0, 0, 0, {4, 1, 2});
  EXPECT_EQ(out.action, MoneyBackAction::None);
  EXPECT_EQ(out.step, 0);
}

// Wins are judged in multiples of the bet: a jackpot of 12 credits at bet 5
// is 2.4 bets, enough for a threshold of 2; 8 credits (1.6 bets) are not.
TEST(MoneyBackRun, JackpotCreditsAreJudgedInBets) {
  EXPECT_EQ(AdvanceMoneyBackRun(2, 5, 12.0 / 5, {4, 2, 5}).action, MoneyBackAction::Restart);
  EXPECT_EQ(AdvanceMoneyBackRun(2, 5, 8.0 / 5, {4, 2, 5}).action, MoneyBackAction::Cancel);
}

}  // namespace
}  // namespace tavlero::screen
