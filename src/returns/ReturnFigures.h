#pragma once
// The figures a return calculation leaves in the settings: the return, the
// return with money back and the chance of no prize as decimal settings, and
// the count of wins that reach the money-back threshold.

#include "store/GameRecords.h"

#include <cstdint>

namespace tavlero {

struct ReturnFigures {
  float returnPercent = 0;   // value of game, per cent of the stake
  float noPrizeChance = 0;   // per cent of spins without any prize
  float bestRatio = 0;       // return with money back of the best betting sequence over the return, 0 when none
  bool storesThresholdWinCount = false;
  std::int64_t thresholdWinCount = 0;
};

// Writes every figure into settings at once. False, with nothing written,
// when a figure cannot be formed (not a number). The money-back return is formed from the return
// as it is stored, so a rounding carry (99.9995 -> 100) is seen by it.
bool StoreReturnFigures(const ReturnFigures& figures, SettingsArray& settings);

}  // namespace tavlero
