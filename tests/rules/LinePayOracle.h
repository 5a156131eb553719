#pragma once
// A second, independent reading of the line pay rules: for each set of reels
// a picture occupies on a line, the columns it pays, as a table.

#include "store/GameRecords.h"

#include <vector>

namespace tavlero::test {

// The prize columns (6..10) a picture that is not a scatter earns on a line
// where it lies on `reels` (bit r = reel r), whatever their prizes.
std::vector<int> columnsFor(const GameDefinition& def, int p, unsigned reels);

}  // namespace tavlero::test
