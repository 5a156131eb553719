#pragma once
// The services every line layout of the exact return uses: adding a counted
// set of lines with its prize, the test that a set of pictures may be counted
// together, and the next group range of a position-free layout.

#include "returns/ExactCalcState.h"

namespace tavlero {

// Adds count lines paying `prize` (the whole prize of each line) to the value
// of game and to the win counts of the money-back figures. A negative count
// is added all the same and marks the calculation as failed.
void AddCombinations(ExactCalcState& st, Count count, Count prize);

// True when p and the first k co-pictures are pairwise different, none takes
// part in a substitution and none is a registered scatter picture.
bool IsPlainPictureSet(const ExactCalcState& st, int k, int p, int s1 = 0, int s2 = 0, int s3 = 0, int s4 = 0);

// The range of the next group of a position-free layout: one reel beyond the
// current reel and beyond the end of the current range, in the layout's
// direction, never leaving reels 1..5.
void NextGroupRange(const ExactCalcState& st, int reel, int last, int& nextFirst, int& nextLast);

}  // namespace tavlero
