#pragma once
// The scatter pays of the exact return: for a registered scatter picture,
// the stop combinations in which two, three, four or five scatters show in
// the window, added with the scatter's prize for that many. The figure is an
// estimate: each scatter stop is taken to be visible at three stop positions
// of its reel, and lines whose other reels make a further prize are taken
// off with uncorrected counts.

#include "returns/ExactCalcState.h"

namespace tavlero {

void CountScatterPays(ExactCalcState& st);

}  // namespace tavlero
