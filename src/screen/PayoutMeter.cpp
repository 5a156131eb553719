/*
 * Pays wins and counts them up on the cash meter. PayPrize adds the amount to the cash at once,
 * sets the step and speed and starts the meter timer; each tick then reads the cash caption, adds
 * one step and writes it back until it equals the cash. From there the meter either pauses before
 * the line prizes, ends the game at the limit, or restarts waitimer and stops itself. While
 * featurePayout is above 0 the payment is a jackpot or money back, otherwise line prizes.
 */
#include "screen/PayoutMeter.h"

#include "app/SoundAndMusic.h"
#include "platform/gui/Colours.h"
#include "rules/RulesContext.h"
#include "screen/CheckedMath.h"
#include "screen/ClickableImage.h"
#include "screen/GameEnd.h"
#include "screen/MeterTexts.h"
#include "screen/PayoutSizes.h"
#include "screen/Playdesk.h"
#include "screen/PrizePanel.h"
#include "store/SettingSlots.h"

#include <limits>

namespace tavlero::screen {
namespace {

// Doubles as a marker: a meter interval of exactly this value means "pay the line prizes next".
// Counting intervals reach at most 288, so the two cannot be confused.
constexpr int kStagePauseMs = 1000;

SettingsArray& settings() { return game().gameSettings; }
bool cheatSpin() { return rulesContext().cheatPicture > 0; }

}  // namespace

PayoutMeter::PayoutMeter(Playdesk& desk) : desk_(desk) {}

void PayoutMeter::showWinSize(int amount) {
  DeskVariables& v = desk_.v;
  const bool feature = v.featurePayout >= 1;
  const PayoutSize size = PayoutSizeFor(amount, v.betMultiplier, feature);
  // This also replaces the pause interval, so that the tick after a second-stage payment counts
  // instead of paying again.
  desk_.timers.Prizemeter.setInterval(size.meterIntervalMs);
  for (int i = 0; i < size.raysLit && i < kWinRays; ++i) desk_.ui.shapes.rayVisible[i] = true;
  desk_.update();
  // A feature payment takes only its speed and rays from the size; its wave and caption slots are
  // 0 and must not be looked up.
  if (feature) return;
  PlaySoundEffect(game().gameStrings[size.waveSlot], false);
  SetCaption(desk_.ui.lblmisc[4],
             cheatSpin() ? QStringLiteral("Cheater's Gold!") : game().gameStrings[size.captionSlot]);
}

void PayoutMeter::writeWinMeter(int amount) {
  DeskVariables& v = desk_.v;
  const QString zeros = MeterPadding(settings()[slot::gameLimit], amount);
  if (v.winMeterZeros != zeros) v.winMeterZeros = zeros;
  SetCaption(desk_.ui.lblprizemeter[1], v.winMeterZeros + QString::number(amount));
}

void PayoutMeter::PayPrize(int amount) {
  DeskVariables& v = desk_.v;
  if (amount > 0) desk_.ui.Quotez->hide();
  const int fanfare = FanfareFor(amount, v.betMultiplier);
  if (settings()[slot::midiDevice] > 0 && fanfare != 0) {
    v.introMusicOn = toFlag(PlayMidiFile(game().gameStrings[fanfare], true));
  }
  if (v.featurePayout < 1) {
    // Line prizes are multiples of the bet, so each tick counts one unit: a win of 60 at bet 5
    // takes 12 ticks.
    v.meterStep = v.betMultiplier;
    // Nothing to count, so the meter is skipped and waitimer runs on directly.
    if (amount == 0) {
      desk_.timers.waitimer.start();
      desk_.timers.Prizemeter.stop();
      return;
    }
  } else {
    // Large jackpot and money-back payments count in bigger steps.
    v.meterStep = FeatureMeterStep(amount);
  }
  showWinSize(amount);
  writeWinMeter(amount);
  QLabel* bet = desk_.ui.lblmisc[0];
  if (v.featurePayout != 0) {
    SetCaption(bet, QStringLiteral("WIN"));
  } else if (settings()[slot::bigPictures] != 0) {
    SetCaption(bet, QStringLiteral("-%1X-").arg(v.betMultiplier));
  } else {
    SetCaption(bet, QStringLiteral("%1X =").arg(v.betMultiplier));
  }
  SetLabelTextColour(bet, settings()[slot::textHighlightColour]);
  // When the addition fails the game ends here, before the meter is started.
  if (!AddChecked(v.cash, amount)) {
    QString name = QStringLiteral("Cash limit");
    desk_.gameEnd().EndGameOnLimit(name);
    return;
  }
  // A cheat's win is only shown and is taken back: it reaches no limit.
  if (v.cash >= settings()[slot::gameLimit] && !cheatSpin()) v.limitReached = kTrue;
  // During a blink the meter stays off; the last blink tick starts it.
  if (!desk_.timers.jackpot.isActive() && !desk_.timers.timoneyback.isActive()) desk_.timers.Prizemeter.start();
}

void PayoutMeter::endGameAtLimit() {
  QString name = QStringLiteral("Cash limit");
  desk_.gameEnd().EndGameOnLimit(name);
}

void PayoutMeter::StepPrizeMeter() {
  DeskVariables& v = desk_.v;
  GameTimer& meter = desk_.timers.Prizemeter;
  if (meter.interval() == kStagePauseMs) {
    // linePrizeSum is in multiples of the bet, so it becomes credits here: a sum of 12 at bet 5
    // pays 60.
    PayPrize(v.betMultiplier * v.linePrizeSum);
    return;
  }
  QLabel* cashMeter = desk_.ui.lblprizemeter[0];
  const int limit = settings()[slot::gameLimit];
  const long long shown = MeterValue(cashMeter->text());
  if (v.limitReached == kTrue && v.featurePayout == 0) {
    const bool largest = limit == std::numeric_limits<int>::max();
    // With the limit at the largest int the game ends one total bet earlier; otherwise the meter
    // has to show the limit itself.
    if (shown >= (largest ? static_cast<long long>(limit) - v.totalBet : limit)) {
      SetCaption(cashMeter, QString::number(limit));
      endGameAtLimit();
      return;
    }
  }
  long long next = shown + v.meterStep;
  // Shortens the last step so that the meter lands on the cash exactly, which the test for arrival
  // needs: 1000 shown, step 7 and cash 1003 give 1003, not 1007.
  if (next > v.cash && shown <= v.cash) next = v.cash;
  v.cashMeterPadding = MeterPadding(limit, next);
  SetCaption(cashMeter, v.cashMeterPadding + QString::number(next));
  if (next != v.cash) return;
  if (v.featurePayout > 0) {
    // Cleared before the second stage, so that PayPrize then treats the payment as line prizes,
    // with their own step, sound and caption.
    v.featurePayout = 0;
    // The line prizes after a jackpot come as a second stage, also on the
    // spin that reached a limit, so every line of it is paid.
    if (v.linePrizeSum > 0) {
      // The timer is left running; its next tick sees this interval and calls PayPrize.
      meter.setInterval(kStagePauseMs);
      return;
    }
    if (v.limitReached != kTrue && desk_.ui.Quotez->hasPicture()) PlaySoundEffect(kQuoteSoundToken, false);
  }
  if (v.limitReached == kTrue) {
    endGameAtLimit();
    return;
  }
  // The cheat's win is shown and taken back, as much as was paid, and the
  // cash meter drops back with it.
  if (cheatSpin() && v.cheatPayment > 0) {
    AddSaturating(v.cash, -static_cast<long long>(v.cheatPayment));
    v.cheatPayment = 0;
    v.cashMeterPadding = MeterPadding(limit, v.cash);
    SetCaption(cashMeter, v.cashMeterPadding + QString::number(v.cash));
  }
  desk_.timers.waitimer.start();
  meter.stop();
}

// Sets the caption one step short of the cash and lets StepPrizeMeter take that step, so the
// normal arrival code runs. With cash 1500 and step 5 it writes 1495, and the step brings 1500.
void PayoutMeter::FinishMeterNow() {
  DeskVariables& v = desk_.v;
  const long long shortOfCash = static_cast<long long>(v.cash) - v.meterStep;
  v.cashMeterPadding = MeterPadding(settings()[slot::gameLimit], shortOfCash);
  SetCaption(desk_.ui.lblprizemeter[0], v.cashMeterPadding + QString::number(shortOfCash));
  StepPrizeMeter();
  HideWinRays();
}

void PayoutMeter::HideWinRays() {
  // Without a quote picture to take their place the rays stay lit; the timer stops in both cases,
  // so this runs once per start.
  if (desk_.ui.Quotez->hasPicture()) {
    desk_.ui.shapes.rayVisible.fill(false);
    desk_.update();
    desk_.ui.Quotez->show();
  }
  desk_.timers.Vanishlines.stop();
}

void PayoutMeter::PrizeflashTick() {
  DeskVariables& v = desk_.v;
  const int count = std::min(v.wonPrizeLabelCount, kWonLabelPlaces);
  if (v.prizeFlashLit == kTrue) {
    // Gives the line pointers their normal colours back, and also recomputes totalBet.
    desk_.indicln();
    for (int i = 1; i <= count; ++i) {
      if (v.wonPrizeLabels[i] >= 0 && v.wonPrizeLabels[i] < kPanelLabels) desk_.panel().ShowLabelNormal(v.wonPrizeLabels[i]);
    }
  } else {
    // At speed 0 the timer stops on the highlighting tick, so the won labels stay highlighted
    // instead of flashing.
    if (settings()[slot::prizeFlashSpeed] == 0) desk_.timers.Prizeflash.stop();
    const QColor highlight = gui::colourFromBgr(settings()[slot::prizeHighlightColour]);
    for (int line = 0; line < 3; ++line) {
      if (v.lineWinCount[line] <= 0) continue;
      desk_.ui.shapes.pointerColours[2 * line] = highlight;
      desk_.ui.shapes.pointerColours[2 * line + 1] = highlight;
    }
    desk_.update();
    // The list of won labels starts at index 1.
    for (int i = 1; i <= count; ++i) {
      const int label = v.wonPrizeLabels[i];
      if (label < 0 || label >= kPanelLabels) continue;
      SetLabelTextColour(desk_.ui.lblprize[label], settings()[slot::prizeHighlightColour]);
      SetLabelTextColour(desk_.ui.lblprizeamt[label], settings()[slot::prizeHighlightColour]);
    }
  }
  v.prizeFlashLit = v.prizeFlashLit == kTrue ? kFalse : kTrue;
}

}  // namespace tavlero::screen
