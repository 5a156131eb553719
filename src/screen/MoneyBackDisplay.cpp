/*
 * Applies the outcome of a money-back run to the desk: it recolours the lights, rewrites the pot
 * and stores the new step and pot in the game settings. When a run pays, it starts a blink, and
 * the last tick of that blink starts the prize meter. The jackpot blink follows the same pattern
 * and shares the blink phase and count with it, so only one of the two can run at a time.
 */
#include "screen/MoneyBackDisplay.h"

#include "app/SoundAndMusic.h"
#include "screen/CheckedMath.h"
#include "screen/MoneyBackRun.h"
#include "screen/PayoutMeter.h"
#include "screen/Playdesk.h"
#include "screen/RulesCalls.h"
#include "store/SettingSlots.h"

#include <limits>

namespace tavlero::screen {
namespace {

constexpr int kBlinkTicks = 15;

SettingsArray& settings() { return game().gameSettings; }

// The first cast makes the whole sum 64-bit, so adding three large counters cannot wrap before the
// result is cut to the int range.
int spinTotal() {
  const SettingsArray& s = settings();
  return static_cast<int>(std::min<long long>(
      static_cast<long long>(s[slot::freeGamesPlayed]) + s[slot::freeSpinsPlayed] + s[slot::paidSpinsPlayed],
      std::numeric_limits<int>::max()));
}

}  // namespace

MoneyBackDisplay::MoneyBackDisplay(Playdesk& desk) : desk_(desk) {}

void MoneyBackDisplay::setLight(int light, int colourSlot) {
  // The outcome uses -1 for "no light", and this check drops it, so callers pass lightOff and
  // lightOn on without testing them.
  if (light < 0 || light >= kMoneyBackLights) return;
  SetLabelTextColour(desk_.ui.lblmoneyback[light], settings()[colourSlot]);
}

void MoneyBackDisplay::AdvanceMoneyBack(double prizeInBets) {
  DeskVariables& v = desk_.v;
  if (v.freeGameNumber != 0 || v.freeSpinNumber != 0) return;
  SettingsArray& s = settings();
  const MoneyBackRules rules{s[slot::moneyBackSpins], s[slot::moneyBackThreshold], v.totalBet};
  const MoneyBackOutcome out = AdvanceMoneyBackRun(s[slot::moneyBackStep], s[slot::moneyBackPot], prizeInBets, rules);
  QLabel* pot = desk_.ui.lblmisc[7];
  switch (out.action) {
    case MoneyBackAction::None:
      break;
    case MoneyBackAction::Cancel:
      // The settings still hold the old step and pot during this call; the new ones are written
      // after the switch.
      UpdateMoneyBackRecords(true);
      pot->setText(QString());
      break;
    case MoneyBackAction::Restart:
      pot->setText(QStringLiteral("0"));
      UpdateMoneyBackRecords(true);
      break;
    case MoneyBackAction::Advance:
      pot->setText(QString::number(out.pot));
      break;
    case MoneyBackAction::Start:
      break;
    case MoneyBackAction::Pay:
      // Returning here skips the lights, step and pot below.
      if (!pay(out.payment, out.paidRun)) return;
      pot->setText(QString());
      break;
  }
  setLight(out.lightOff, slot::wallpaperTextColour);
  setLight(out.lightOn, slot::textHighlightColour);
  s[slot::moneyBackStep] = out.step;
  s[slot::moneyBackPot] = out.pot;
}

// The run's bets are paid back after the blink; false when the payment
// passed the money-back limit and was paid at once (the run stays as it was).
bool MoneyBackDisplay::pay(int payment, int paidRun) {
  DeskVariables& v = desk_.v;
  SettingsArray& s = settings();
  v.featurePayout = payment;
  SetLabelTextColour(desk_.ui.lblmisc[1], s[slot::textHighlightColour]);
  SetCaption(desk_.ui.lblmisc[4], game().gameStrings[slot::moneyBackCaption]);
  // The ticks count up from here, so a count left by an earlier blink would cut this one short.
  v.blinkCount = 0;
  UpdateMoneyBackRecords(false);
  s[slot::moneyBackLastSteps] = s[slot::moneyBackSpins];
  s[slot::moneyBackLastPaid] = paidRun;
  s[slot::moneyBackLastSpin] = spinTotal();
  if (!AddChecked(s[slot::moneyBackPaidTotal], paidRun) || s[slot::moneyBackPaidTotal] > s[slot::gameLimit]) {
    // Paid without the blink; the game ends when the meter arrives.
    v.limitReached = kTrue;
    s[slot::moneyBackPaidTotal] = s[slot::gameLimit];
    desk_.payout().PayPrize(v.featurePayout);
    return false;
  }
  // While this timer is active PayPrize does not start the prize meter; the last blink tick does.
  desk_.timers.timoneyback.start();
  PlaySoundEffect(game().gameStrings[slot::soundFiles + 2], false);
  desk_.timers.waitimer.stop();
  return true;
}

void MoneyBackDisplay::TimoneybackTick() {
  DeskVariables& v = desk_.v;
  QLabel* status = desk_.ui.lblmisc[1];
  if (v.blinkPhase == kFalse) {
    status->setText(QStringLiteral("Money Paid Back"));
    v.blinkPhase = kTrue;
  } else {
    status->setText(QString());
    v.blinkPhase = kFalse;
  }
  // Counts the tick just shown: ticks 1 to 14 return here, and the 15th goes on to restore the
  // label and start the meter.
  if (++v.blinkCount < kBlinkTicks) return;
  v.blinkPhase = kFalse;
  desk_.timers.timoneyback.stop();
  SetLabelTextColour(status, settings()[slot::wallpaperTextColour]);
  status->setText(desk_.geometry.moneyBackStatusCaption);
  desk_.timers.Prizemeter.start();
}

void MoneyBackDisplay::JackpotTick() {
  DeskVariables& v = desk_.v;
  QLabel* caption = desk_.ui.lblmisc[2];
  if (v.blinkPhase == kFalse) {
    caption->setText(QStringLiteral("Jackpot Activated"));
    v.blinkPhase = kTrue;
  } else {
    // The amount is read at each tick, so featurePayout has to stay set until the blink is over.
    caption->setText(QStringLiteral("Amount Won = %1").arg(v.featurePayout));
    v.blinkPhase = kFalse;
  }
  if (++v.blinkCount < kBlinkTicks) return;
  v.blinkPhase = kFalse;
  desk_.timers.jackpot.stop();
  desk_.timers.Prizemeter.start();
}

// Sets the count to 14, so the next tick raises it to 15 and takes the normal ending, whichever
// blink is running.
void MoneyBackDisplay::HurryBlink() { desk_.v.blinkCount = kBlinkTicks - 1; }

}  // namespace tavlero::screen
