#pragma once
// What a running free sequence does to the prizes of a spin: a winning line's
// prizes are multiplied, a losing line pays a bonus of so many bets.

#include "rules/RulesContext.h"

namespace tavlero {

struct FeatureFactors {
  int winMultiplier = 1;  // applied to a winning line's prizes
  int noWinBonus = 0;     // bets paid on a line without a prize
};

// The factors of the running sequence, free spins tested before free games,
// from the slot whose picture the feature line's record holds (slot B when it
// is not slot A's). {1, 0} when no sequence runs. A multiplier below 1 counts
// as 1: a free sequence never takes its prizes away.
FeatureFactors RunningFeatureFactors(const RulesContext& ctx, int freeGameNumber, int freeSpinNumber);

}  // namespace tavlero
