/*
 * Works out the next state of a run from its step, pot, win and rules, and changes nothing else,
 * so the caller must apply the result.
 */
#include "screen/MoneyBackRun.h"

namespace tavlero::screen {

MoneyBackOutcome AdvanceMoneyBackRun(int step, int pot, double prizeInBets, const MoneyBackRules& rules) {
  MoneyBackOutcome out;
  out.step = step;
  out.pot = pot;
  const bool won = prizeInBets != 0;
  if (won && prizeInBets < rules.threshold) {
    out.action = MoneyBackAction::Cancel;
    out.lightOff = step < 1 ? 0 : step - 1;
    out.step = 0;
    return out;
  }
  if (won) {
    out.action = MoneyBackAction::Restart;
    if (step > 1) out.lightOff = step - 1;
    out.lightOn = 0;
    out.step = 1;
    out.pot = 0;
    return out;
  }
  if (step > 0) {
    // With 5 spins and a bet of 10, a run at step 1 with pot 0 reaches step 5 and pot 40 after
    // four losing spins; the fifth finds 5 + 1 > 5 and pays 40 + 10 = 50.
    if (step + 1 > rules.spins) {
      out.action = MoneyBackAction::Pay;
      out.payment = pot + rules.totalBet;
      out.paidRun = pot + rules.totalBet;
      // The paid run's last light stays lit; with threshold 0 a new run starts.
      if (rules.threshold == 0) {
        out.lightOn = 0;
        out.step = 1;
      } else {
        out.step = 0;
      }
      out.pot = 0;
      return out;
    }
    out.action = MoneyBackAction::Advance;
    out.pot = pot + rules.totalBet;
    out.lightOff = step - 1;
    out.lightOn = step;
    out.step = step + 1;
    return out;
  }
  if (rules.threshold == 0) {
    out.action = MoneyBackAction::Start;
    out.lightOn = 0;
    out.step = 1;
  }
  return out;
}

}  // namespace tavlero::screen
