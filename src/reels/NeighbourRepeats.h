#pragma once
// One pass over a finished reel that breaks up neighbouring stops showing the
// same picture, by exchanging a stop with a randomly found partner. Scatter
// stops are never moved. A repeat may stay when no partner is found.

#include "reels/ReelDraws.h"
#include "reels/ReelRow.h"

namespace tavlero::reels {

// Partner draws per repeated stop; a partner found at the last draw is not
// taken.
constexpr int kPartnerDraws = 25;

// stops[1..24], stop 24 and stop 1 being neighbours. scatter pictures are
// 0 when the design has fewer.
void BreakNeighbourRepeats(ReelRow& stops, int firstScatter, int secondScatter, ReelDraws& draws);

}  // namespace tavlero::reels
