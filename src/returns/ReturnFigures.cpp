/*
 * Turns the figures of a finished calculation into settings: every step writes to a copy, and the
 * caller's array is replaced only after all figures have proved finite, so a failed call changes
 * nothing.
 */
#include "returns/ReturnFigures.h"

#include "returns/MoneyBackStrategy.h"
#include "store/DecimalSettings.h"
#include "store/PayRulesRevision.h"
#include "store/SettingSlots.h"

#include <cmath>
#include <limits>

namespace tavlero {

bool StoreReturnFigures(const ReturnFigures& figures, SettingsArray& settings) {
  SettingsArray next = settings;
  float returnPercent = figures.returnPercent;
  // Checked before it is written: a return that is not a number has no decimal text.
  if (!std::isfinite(returnPercent)) return false;
  StoreDecimalSetting(returnPercent, slot::returnWhole, slot::returnFractionZeros, false, next);
  // Must follow the storing of the return, since rounding there can change the value read here.
  float moneyBack = MoneyBackReturn(returnPercent, figures.bestRatio);
  float noPrize = figures.noPrizeChance;
  if (!std::isfinite(moneyBack) || !std::isfinite(noPrize)) return false;
  StoreDecimalSetting(moneyBack, slot::moneyBackReturnWhole, slot::moneyBackReturnFractionZeros, false, next);
  StoreDecimalSetting(noPrize, slot::noPrizeChanceWhole, slot::noPrizeChanceFractionZeros, false, next);
  if (figures.storesThresholdWinCount) {
    // The slot holds an int, so a larger 64-bit count is stored as the int maximum: 3,000,000,000
    // becomes 2,147,483,647.
    const std::int64_t count = figures.thresholdWinCount;
    next[slot::thresholdWinCount] =
        count > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max() : static_cast<int>(count);
  }
  StampCurrentPayRules(next);
  settings = next;
  return true;
}

}  // namespace tavlero
