#pragma once
// The money-back lights and pot, the run's progress after every paid spin
// and free sequence, and the two blinks (money paid back, jackpot won) that
// announce a payment before the prize meter counts it.

namespace tavlero::screen {

class Playdesk;

class MoneyBackDisplay {
 public:
  explicit MoneyBackDisplay(Playdesk& desk);

  // prizeInBets: the win to judge, in multiples of the bet.
  void AdvanceMoneyBack(double prizeInBets);
  void TimoneybackTick();
  void JackpotTick();
  // Esc during a blink: its next tick is the last.
  void HurryBlink();

 private:
  void setLight(int light, int colourSlot);
  bool pay(int payment, int paidRun);

  Playdesk& desk_;
};

}  // namespace tavlero::screen
