#pragma once
// Turns a stop-count grid into five reel strips of 24 stops. Before the
// strips it classifies every picture by the reels that carry it and rebuilds
// the scatter register; each strip is a random arrangement of its reel's
// counts with the scatters placed at bounded gaps, and neighbouring repeats
// broken up where a partner is found.
//
// Draws are taken in a fixed order (per reel: the arrangement batches, the
// scatter gaps, the partner draws), so one random state gives one result.

#include "reels/ReelDraws.h"
#include "reels/ReelGeneration.h"
#include "store/ReelConfiguration.h"

namespace tavlero {
class RandomSource;
}

namespace tavlero::reels {

// n pictures with counts[p][r] stops on reel r; strips[s][i] receives stop s
// of reel i + 1. Refused inputs change nothing. When a reel gives up, the
// reels before it hold new strips, that reel is partly written and the later
// ones are untouched, while the classification and register stay: the
// caller discards the strips. The register lists the larger scatter first.
ReelGeneration GenerateReelStrips(int n, const ReelConfiguration::Counts& counts, ReelConfiguration::Strips& strips,
                                  GameDefinition& def, ReelDraws& draws);

// The same on the game's shared random source.
ReelGeneration GenerateReelStrips(int n, const ReelConfiguration::Counts& counts, ReelConfiguration::Strips& strips,
                                  GameDefinition& def = game());
ReelGeneration GenerateReelStrips(int n, const ReelConfiguration::Counts& counts, ReelConfiguration::Strips& strips,
                                  GameDefinition& def, RandomSource& random);

}  // namespace tavlero::reels
