#pragma once
// What a spin counts and whether the game limit lets it start. Every limit
// is tested on the counters as they would be after the spin, before anything
// is charged or counted: a spin that passes a limit ends the game and leaves
// every counter as it was. A counter that would overflow counts as passing
// its limit.

#include <QString>

namespace tavlero::screen {

enum class SpinKind { Paid, Cheat, FreeGame, FreeSpin };

struct SpinCounters {
  int spinsUpCount = 0;
  int freeGamesPlayed = 0;
  int freeSpinsPlayed = 0;
  int paidSpinsPlayed = 0;
  int betTotalPlayed = 0;
  int jackpotOpenCycleBets = 0;
  int jackpotSpins = 0;
  int jackpotPot = 0;
  int jackpotPotTenths = 0;
};

struct SpinRules {
  int gameLimit = 0;
  int totalBet = 0;
  bool turnsUp = false;
  bool jackpotEnabled = false;
  int jackpotIncrementTenths = 0;
};

struct Admission {
  bool allowed = true;
  QString limitName;     // "Spins limit", "Bet Total limit", ... when not allowed
  SpinCounters after;    // the counters once the spin is counted
};

Admission AdmitSpin(const SpinCounters& before, SpinKind kind, const SpinRules& rules);

}  // namespace tavlero::screen
