#pragma once
// The counting copy of the stop counts and the single-prize stops of each
// reel: stops showing a picture whose prize for one of a kind pays there.

#include "returns/ExactCalcState.h"

namespace tavlero {

// Copies the counts of reels 1..5 and pictures 1..pictures, the substitution
// stops, and fills the single-prize stops and the other-prize tables.
void PrepareComboCounts(ExactCalcState& st, const PerReel& substitutionStops, const ReelPictureCounts& counts,
                        int pictures);

// Stops of `reel` showing a picture other than x1..x3 (0 excludes nothing)
// that pays its single there: any-position pictures on every reel, every
// picture on reel 1, right-to-left pictures on reel 5 as well.
int CountSinglePrizeStops(const ExactCalcState& st, int reel, int x1, int x2, int x3);

}  // namespace tavlero
