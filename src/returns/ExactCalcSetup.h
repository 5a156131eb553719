#pragma once
// The set-up of an exact calculation: the design as the counting reads it.

#include "returns/ExactCalcState.h"

namespace tavlero {

// The pay flags as the play rules read them: a picture that pays any
// position pays nothing else; every other picture pays from the left, with
// or without its left-to-right flag; flags hold exactly 0 or 1.
PrizeTable PlayRuleFlags(const PrizeTable& table, int pictureCount);

// Fills st from the design: the pay flags, the money-back threshold, the
// substitution marks and stops, the scatter pictures and the counting tables.
// Throws ReturnCalcError for a prize too large to count (CheckCountablePrize).
void PrepareExactCalculation(ExactCalcState& st, const GameDefinition& game, const ReelPictureCounts& counts, int n);

}  // namespace tavlero
