/*
 * Holds a step's bets as decimal digits in one integer and splits them again at the separating
 * zero. The update at the end of a run reduces each step to one bet and, for a paid run, totals
 * them.
 */
#include "rules/MoneyBackSlots.h"

#include "store/SettingSlots.h"

#include <QString>

namespace tavlero {

namespace {
constexpr int kMoneyBackSteps = 15;
}

int PackMoneyBackStepBet(int stepValue, int bet) {
  const QString text = QString::number(stepValue) + QLatin1Char('0') + QString::number(bet);
  bool ok = false;
  const int packed = text.toInt(&ok);
  return ok ? packed : stepValue;
}

int FirstMoneyBackStepBet(int stepValue) {
  if (stepValue <= 30) return stepValue;
  const QString text = QString::number(stepValue);
  // The third digit is tested first: 1005 has zeros in both places, and testing the second first
  // would give 1 instead of 10.
  if (text.size() >= 3 && text[2] == QLatin1Char('0')) return text.left(2).toInt();
  if (text[1] == QLatin1Char('0')) return text.left(1).toInt();
  return stepValue;
}

int LastMoneyBackStepBet(int stepValue) { return QString::number(stepValue).right(2).toInt(); }

void UpdateMoneyBackSlots(SettingsArray& gameSettings, Flag compress) {
  const int runSteps = gameSettings[slot::moneyBackSpins];
  const int lastPaidSteps = gameSettings[slot::moneyBackLastSteps];
  for (int k = 1; k <= kMoneyBackSteps; ++k) {
    int& step = gameSettings[slot::moneyBackStepBetSum + k];
    if (k > runSteps) {
      if (k > lastPaidSteps) step = 0;
    } else if (compress != kFalse) {
      step = FirstMoneyBackStepBet(step);
    } else {
      step = LastMoneyBackStepBet(step);
      // These are running totals, so a second call for the same run would count its steps twice.
      gameSettings[slot::moneyBackStepBetSum] += step;
      gameSettings[slot::moneyBackStepBetCount] += 1;
    }
  }
}

}  // namespace tavlero
