#pragma once
// How a payment is shown: the prize meter's speed, the win rays lit, the
// wave sound and caption of a line-prize win, and the fanfare.

namespace tavlero::screen {

struct PayoutSize {
  int size = 0;            // 1..9 for line prizes, 0 for a jackpot or money back
  int meterIntervalMs = 0;
  int raysLit = 0;         // rays 0..raysLit - 1
  int waveSlot = 0;        // gameStrings slot of the wave, 0 = none
  int captionSlot = 0;     // gameStrings slot of the caption, 0 = none
};

// Line prizes by amount / betMultiplier; a jackpot or money-back payment
// (feature) by its absolute amount, without wave or caption.
PayoutSize PayoutSizeFor(int amount, int betMultiplier, bool feature);

// The fanfare's gameStrings slot (40..43) for amount / betMultiplier, 0 = none.
int FanfareFor(int amount, int betMultiplier);

// Credits per prize-meter tick of a jackpot or money-back payment, so that
// the count takes at most kFeatureMeterTicks ticks.
constexpr int kFeatureMeterTicks = 100;
int FeatureMeterStep(int amount);

}  // namespace tavlero::screen
