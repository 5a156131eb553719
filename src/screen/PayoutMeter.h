#pragma once
// Every credit the game screen pays goes through PayPrize: the cash is
// raised at once, and the win is shown by its size (sound, caption, rays,
// fanfare) while the prize meter counts the cash meter up. When the meter
// arrives the state machine continues, a second stage (the line prizes
// after a jackpot) follows, or the game ends at its limit. The won labels
// flash, and the rays give way to the quote picture after the spin.

namespace tavlero::screen {

class Playdesk;

class PayoutMeter {
 public:
  explicit PayoutMeter(Playdesk& desk);

  void PayPrize(int amount);
  void StepPrizeMeter();
  void PrizeflashTick();
  void HideWinRays();
  // Esc or a right click while the meter runs: it finishes at once.
  void FinishMeterNow();

 private:
  void showWinSize(int amount);
  void writeWinMeter(int amount);
  void endGameAtLimit();

  Playdesk& desk_;
};

}  // namespace tavlero::screen
