#pragma once
// Other prizes on four reels: for the single-prize layout, where p stands on
// one reel only (the single reel e), the stop combinations of the other four
// reels that still make a prize. Counted arrangement by arrangement (which
// of the four reels show which other pictures, which stay free), each placed
// by a counting plan that depends on the pictures' pay directions and on e.

#include "returns/ExactCalcState.h"

namespace tavlero {

Count CountOtherWinsOnFourReels(ExactCalcState& st, int singleReel, int picture);

// The counting plan of arrangement kind 0..9. The first call plans (False:
// the arrangement cannot pay); a call while two passes are due mirrors the
// plan for the second pass and returns True.
bool PlanReelRanges(ExactCalcState& st, int kind);

// The other reels next to a and to b in the plan's direction, jumping over e.
void StepReelPair(const ExactCalcState& st, int a, int b, int& out1, int& out2);

void SetSkipReels(ExactCalcState& st, int first, int second);

// The free count of reel r for the pictures qa and qb (left in
// four.freeCount); with c > 0 also the lines showing qa or qb on r (left in
// four.extra) when both pay left to right.
Count SubtractPictureStops(ExactCalcState& st, int r, Count base, int LRa, int LRb, int RLa, int RLb, int qa, int qb,
                           int sa, int sb, int c);

// The lines of two singles on which the free reels i and j show qa (or qb) again.
Count SumFourReelTerms(ExactCalcState& st, int i, int j, int fa, int qa, int qb, int ka, int kb);

}  // namespace tavlero
