#pragma once
// The money-back run: a qualifying win starts or restarts a run, a smaller
// win cancels it, a losing spin advances it, and the losing spin after the
// last light pays the run's bets back. Wins are judged in multiples of the
// bet (line prizes are counted that way; a jackpot in credits is divided by
// the bet multiplier first), so the threshold means the same at every bet.

namespace tavlero::screen {

enum class MoneyBackAction { None, Cancel, Restart, Advance, Pay, Start };

struct MoneyBackOutcome {
  MoneyBackAction action = MoneyBackAction::None;
  int step = 0;         // moneyBackStep afterwards
  int pot = 0;          // moneyBackPot afterwards
  int lightOff = -1;    // light (0-based) put out, -1 none
  int lightOn = -1;     // light lit, -1 none
  int payment = 0;      // the payment due (Pay)
  int paidRun = 0;      // the run's bets paid back (Pay): moneyBackLastPaid
};

struct MoneyBackRules {
  int spins = 0;       // lights of a run
  int threshold = 0;   // in multiples of the bet; 0 = a losing spin starts a run
  int totalBet = 0;
};

// prizeInBets: the spin's win in multiples of the bet (0 = a losing spin).
MoneyBackOutcome AdvanceMoneyBackRun(int step, int pot, double prizeInBets, const MoneyBackRules& rules);

}  // namespace tavlero::screen
