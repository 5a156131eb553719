/*
 * Checks how AdmitSpin admits or refuses a spin, given the counters before it, the kind of spin
 * and the rules in force. The answer carries the counters as they stand afterwards, so the tests
 * read `after` and can use one set of counters for several calls. Refused spins are checked for
 * the name of the limit that stopped them, admitted ones for what they add to the bets and the
 * jackpot.
 */
#include "screen/SpinAdmission.h"

#include <gtest/gtest.h>

#include <limits>

namespace tavlero::screen {
namespace {

// Fields not set here keep the defaults of SpinRules; a test that needs the jackpot switches it on
// in the result.
SpinRules rulesOf(int limit, int bet, bool up = false) {
  SpinRules r;
  r.gameLimit = limit;
  r.totalBet = bet;
  r.turnsUp = up;
  return r;
}

TEST(SpinAdmission, FreeGameAtTheLimitEndsTheGameWithTheCounterUnchanged) {
  SpinCounters c;
  // A count equal to the limit already refuses a free game, while a bet total may reach its limit
  // and only fails above it.
  c.freeGamesPlayed = 100;
  const Admission a = AdmitSpin(c, SpinKind::FreeGame, rulesOf(100, 3));
  EXPECT_FALSE(a.allowed);
  EXPECT_EQ(a.limitName, QStringLiteral("Free games limit"));
  EXPECT_EQ(a.after.freeGamesPlayed, 100);
}

TEST(SpinAdmission, FreeSpinPassingItsOwnTestEndsOnTheSpinTotal) {
  SpinCounters c;
  c.freeSpinsPlayed = 100;
  const Admission a = AdmitSpin(c, SpinKind::FreeSpin, rulesOf(100, 3));
  EXPECT_FALSE(a.allowed);
  EXPECT_EQ(a.limitName, QStringLiteral("Spins limit"));
  EXPECT_EQ(a.after.freeSpinsPlayed, 100);
}

// The spin total is tested before anything is counted: the paid spin is not
// counted, no bet is added, and the free games keep their count.
TEST(SpinAdmission, PaidSpinOverTheSpinTotalChargesAndCountsNothing) {
  SpinCounters c;
  // Neither count reaches 100 alone, but 40 free games and 60 paid spins do together. The bets
  // would come to only 13, so the bet limit cannot be what refuses.
  c.freeGamesPlayed = 40;
  c.paidSpinsPlayed = 60;
  c.betTotalPlayed = 10;
  const Admission a = AdmitSpin(c, SpinKind::Paid, rulesOf(100, 3));
  EXPECT_FALSE(a.allowed);
  EXPECT_EQ(a.limitName, QStringLiteral("Spins limit"));
  EXPECT_EQ(a.after.paidSpinsPlayed, 60);
  EXPECT_EQ(a.after.freeGamesPlayed, 40);
  EXPECT_EQ(a.after.betTotalPlayed, 10);
}

TEST(SpinAdmission, TableOfLimits) {
  struct Case {
    SpinCounters before;
    SpinKind kind;
    SpinRules rules;
    bool allowed;
    const char* name;
  };
  SpinCounters betNear;
  betNear.betTotalPlayed = 98;
  SpinCounters upAtLimit;
  upAtLimit.spinsUpCount = 100;
  SpinCounters paidAtLimit;
  paidAtLimit.paidSpinsPlayed = 100;
  SpinCounters overflowing;
  // Adding the bet of 5 would pass the largest int. A sum that wrapped to a negative number would
  // look far below the limit and let the spin through.
  overflowing.betTotalPlayed = std::numeric_limits<int>::max() - 1;
  const Case cases[] = {
      {betNear, SpinKind::Paid, rulesOf(100, 2), true, ""},                 // 100 is not above 100
      {betNear, SpinKind::Paid, rulesOf(100, 3), false, "Bet Total limit"},
      {upAtLimit, SpinKind::Paid, rulesOf(100, 1, true), false, "Spins limit"},
      {upAtLimit, SpinKind::Paid, rulesOf(100, 1, false), true, ""},
      {paidAtLimit, SpinKind::Cheat, rulesOf(100, 1), true, ""},            // a cheat counts no paid spin
      {overflowing, SpinKind::Paid, rulesOf(std::numeric_limits<int>::max(), 5), false, "Bet Total limit"},
  };
  for (const Case& c : cases) {
    const Admission a = AdmitSpin(c.before, c.kind, c.rules);
    EXPECT_EQ(a.allowed, c.allowed) << c.name;
    // An admitted spin must leave the limit name empty, so the rows that allow a spin carry an
    // empty name.
    EXPECT_EQ(a.limitName, QString::fromLatin1(c.name));
  }
}

TEST(SpinAdmission, PaidSpinCountsItsBetAndGrowsTheJackpot) {
  SpinCounters c;
  c.jackpotPot = 500;
  c.jackpotPotTenths = 7;
  SpinRules rules = rulesOf(100000, 3);
  rules.jackpotEnabled = true;
  // The pot grows by bet times increment: 3 x 2 = 6 tenths. With the 7 tenths held over that makes
  // 13, so one whole unit goes to the pot (501) and 3 tenths remain.
  rules.jackpotIncrementTenths = 2;
  const Admission a = AdmitSpin(c, SpinKind::Paid, rules);
  ASSERT_TRUE(a.allowed);
  EXPECT_EQ(a.after.paidSpinsPlayed, 1);
  EXPECT_EQ(a.after.betTotalPlayed, 3);
  EXPECT_EQ(a.after.jackpotPot, 501);
  EXPECT_EQ(a.after.jackpotPotTenths, 3);
  EXPECT_EQ(a.after.jackpotSpins, 1);
  EXPECT_EQ(a.after.jackpotOpenCycleBets, 3);
}

TEST(SpinAdmission, CheatGrowsNoJackpotAndFreeSpinsDo) {
  SpinCounters c;
  SpinRules rules = rulesOf(100000, 5);
  rules.jackpotEnabled = true;
  rules.jackpotIncrementTenths = 10;
  EXPECT_EQ(AdmitSpin(c, SpinKind::Cheat, rules).after.jackpotPot, 0);
  EXPECT_EQ(AdmitSpin(c, SpinKind::FreeSpin, rules).after.jackpotPot, 5);
  c.jackpotPot = 99998;
  const Admission a = AdmitSpin(c, SpinKind::Paid, rulesOf(99999, 5));
  EXPECT_TRUE(a.allowed);  // jackpot off: the pot is not tested
  // The limit now equals that of the call before, which leaves the jackpot settings as the
  // difference. A bet of 5 at 10 tenths adds 5, and 99998 + 5 = 100003 is above 99999.
  rules.gameLimit = 99999;
  const Admission b = AdmitSpin(c, SpinKind::Paid, rules);
  EXPECT_FALSE(b.allowed);
  EXPECT_EQ(b.limitName, QStringLiteral("Jackpot limit"));
}

}  // namespace
}  // namespace tavlero::screen
