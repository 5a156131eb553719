#pragma once
// Free-reel combinations that make another prize. A layout places its
// pictures and counts the remaining reels by their free stops; the
// combinations of those stops that pay something more belong to other
// layouts and are taken off.

#include "returns/ExactCalcState.h"

namespace tavlero {

// True when picture v, standing on the reels of `reelMask` (bit r for reel r)
// and nowhere else on the line, makes a prize that another layout counts: a
// run of three or more whatever it pays, a pair or a single that pays.
bool MakesOtherPrize(const ExactCalcState& st, int v, unsigned reelMask);

// Fills the tables behind the two counts below; run once per calculation.
void BuildOtherWinTables(ExactCalcState& st);

// Stop pairs of two free reels (either order) showing no picture of the
// layout (pic1..pic3, 0 = none) and no substitution picture, that make another prize.
Count CountOtherWinsOnTwoReels(const ExactCalcState& st, int reelA, int reelB, int pic1, int pic2, int pic3);

// The same for three free reels, given ascending or descending.
Count CountOtherWinsOnThreeReels(const ExactCalcState& st, int reelA, int reelB, int reelC, int pic1, int pic2);

}  // namespace tavlero
