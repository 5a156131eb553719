#pragma once
// The checks a stop-count grid must pass before strips are generated from
// it, so that the fill and the scatter placement stay inside the reel.

#include "reels/ReelGeneration.h"
#include "store/ReelConfiguration.h"

namespace tavlero::reels {

// Done when n is 3..14, every count of pictures 1..n is 0..24, every reel
// adds up to 24, and the scatter pictures (prize column 2 is 1) are at most
// two, each with 1, 2 or 4 stops on every reel. Otherwise the first fault.
ReelGeneration CheckGenerationInputs(int n, const ReelConfiguration::Counts& counts, const GameDefinition& def);

}  // namespace tavlero::reels
