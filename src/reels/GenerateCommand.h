#pragma once
// "&Generate": the counts of the grid become the reel design. The prize
// table, scatter roles, substitutions and feature slots are brought in line
// with them, the strips are generated (again while the user asks to retry),
// and the design is handed to the game definition. A failed generation the
// user gives up on leaves the definition exactly as it was before Generate.

#include "reels/ReelConfigState.h"
#include "reels/ReelDraws.h"

namespace tavlero {
class RandomSource;
}

namespace tavlero::reels {

inline const QString kGenerationFailed = QStringLiteral(
    "Generation failed - please click Ok to retry. If, after many retries, problem still persists, click Cancel "
    "and rerun program. The newly created pics will not be deleted.");

// Everything before the strips: pictures that were not on every reel and
// dropped or changed scatters become plain left-to-right pictures with
// default prizes, new scatters get their flags and suggested prizes, every
// substitution and feature slot is cleared, reelChangeCount counts the
// changed cells (not while a new game is built), and the grid becomes the
// state's configuration counts.
void ApplyGridToDefinition(ReelConfigState& state, GameDefinition& def);

// The hand-over after the strips were made: the configuration goes to the
// definition and play's random sequence restarts from the game's seed.
void HandOverDesign(const ReelConfigState& state, GameDefinition& def, RandomSource& random);

enum class GenerateOutcome { generated, abandoned };

// The whole command. On failure the "Generation failed" box asks: OK makes
// the strips again, Cancel restores the definition as it was before the
// command. Either way play's random sequence restarts from the game's seed.
GenerateOutcome RunGenerateCommand(ReelConfigState& state, ReelDraws& draws, RandomSource& random,
                                   GameDefinition& def = game());

}  // namespace tavlero::reels
