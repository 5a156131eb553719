#include "screen/SpinAdmission.h"

#include "screen/CheckedMath.h"

namespace tavlero::screen {
namespace {

const QString kSpinsLimit = QStringLiteral("Spins limit");

// value += amount; false when it overflows or passes the limit.
bool countWithin(int& value, long long amount, int limit) { return AddChecked(value, amount) && value <= limit; }

Admission refused(const SpinCounters& before, const QString& name) { return {false, name, before}; }

// The random jackpot grows by its tenths on every spin that is not a cheat;
// the whole credits carried into the pot must stay within the limit.
bool growJackpot(SpinCounters& c, const SpinRules& rules) {
  AddSaturating(c.jackpotOpenCycleBets, rules.totalBet);
  AddSaturating(c.jackpotSpins, 1);
  long long tenths = c.jackpotPotTenths + static_cast<long long>(rules.jackpotIncrementTenths) * rules.totalBet;
  if (tenths > 9) {
    if (!countWithin(c.jackpotPot, tenths / 10, rules.gameLimit)) return false;
    tenths -= (tenths / 10) * 10;
  }
  c.jackpotPotTenths = static_cast<int>(tenths);
  return true;
}

}  // namespace

Admission AdmitSpin(const SpinCounters& before, SpinKind kind, const SpinRules& rules) {
  SpinCounters c = before;
  const int limit = rules.gameLimit;
  if (rules.turnsUp && !countWithin(c.spinsUpCount, 1, limit)) return refused(before, kSpinsLimit);
  switch (kind) {
    case SpinKind::FreeGame:
      if (!countWithin(c.freeGamesPlayed, 1, limit)) return refused(before, QStringLiteral("Free games limit"));
      break;
    case SpinKind::FreeSpin:
      // Tested on the count before this spin; the spin total catches the rest.
      if (c.freeSpinsPlayed > limit) return refused(before, QStringLiteral("Free spins limit"));
      if (!AddChecked(c.freeSpinsPlayed, 1)) return refused(before, QStringLiteral("Free spins limit"));
      break;
    case SpinKind::Paid:
      if (!countWithin(c.betTotalPlayed, rules.totalBet, limit))
        return refused(before, QStringLiteral("Bet Total limit"));
      if (c.paidSpinsPlayed > limit || !AddChecked(c.paidSpinsPlayed, 1)) return refused(before, kSpinsLimit);
      break;
    case SpinKind::Cheat:
      break;
  }
  const long long total =
      static_cast<long long>(c.freeGamesPlayed) + c.freeSpinsPlayed + c.paidSpinsPlayed;
  if (total > limit) return refused(before, kSpinsLimit);
  if (rules.jackpotEnabled && kind != SpinKind::Cheat && !growJackpot(c, rules))
    return refused(before, QStringLiteral("Jackpot limit"));
  return {true, QString(), c};
}

}  // namespace tavlero::screen
