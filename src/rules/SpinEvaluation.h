#pragma once
// Scoring of a stopped spin: the visible window, the bet lines, the pay rules
// of every picture, substitutes, scatters, the multiplier marks and the
// highest-win reduction. Computes no money: each win record names a prize
// column and a picture, and the caller applies bets and multipliers.

#include "rules/RulesContext.h"
#include "rules/WinRecords.h"

namespace tavlero {

// Scores lines 0..linesBetMinusOne of the reels as the context holds them.
// For each bet line L, lineWinCount[L] gets the number of records (0..9) and
// lineWins[L][1..9] the records (entries beyond the count are 0). Counts of
// lines not bet are set to 0; their records are left as they were.
// Allocates nothing: it is the inner loop of the sampled return.
void EvaluateSpinPrizes(RulesContext& ctx, LineWinCounts& lineWinCount, LineWins& lineWins);

}  // namespace tavlero
