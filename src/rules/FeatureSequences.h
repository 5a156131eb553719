#pragma once
// Free sequences once triggered: their records in the queues of each bet line
// and feature slot, the resumption of the next waiting sequence when one has
// been played out, and the held reels at the first spin of a sequence.

#include "rules/RulesContext.h"

namespace tavlero {

// Clears every pending sequence, count, hold mark, per-line flag, lineStops
// and the feature line, and the free-game and free-spin counters. Also
// rebuilds the context's digests of the definition: call it after a load.
void ResetFeatureState(RulesContext& ctx);
// ResetFeatureState without rebuilding the digests.
void ClearFeatureState(RulesContext& ctx);

// Stores the current line's record (stops signed by the matched pattern, the
// slot's feature picture, the spin direction) at queue place 0..10 of slot
// 0..3. A place outside the queue is ignored.
void StoreFeatureSequence(RulesContext& ctx, int slot, int place);

// Resumes the next waiting sequence of the slot on ctx.currentLine; true when
// there was one. Games take slots 0..1, spins 2..3 (featureSet is then 0..1).
Flag ResumeFreeGamesSequence(RulesContext& ctx, int slot, int& featureSet, int& freeGameNumber,
                             int& freeSpinNumber, Flag& featureIsGames);
Flag ResumeFreeSpinsSequence(RulesContext& ctx, int slot, int& featureSet, int& freeGameNumber,
                             int& freeSpinNumber, Flag& featureIsGames);

// Closes the sequence just played and resumes the next one (line 0 first,
// feature pictures from the last contention place down). True (-1) when none
// is left: all feature state is then reset.
Flag NextFeatureSequence(RulesContext& ctx, int& featureSet, int& freeGameNumber, int& freeSpinNumber,
                         Flag& featureIsGames);

// The stops whose pictures the four cells of each held reel show, for the
// cell cellMap[reel][k] of the game screen; 0 on reels that turn.
using HeldCellStops = std::array<std::array<int, 4>, kReels>;

// At the first spin of a sequence: decides which reels stay held, moves their
// stops onto the feature line (two stops further when the direction turned
// round since the trigger) and returns the stops their cells must show.
HeldCellStops StepFeatureReels(RulesContext& ctx, Flag directionChanged);

// 0 for line 0, -1 for the top line, +1 for the bottom line.
int LineOffset(int line);

}  // namespace tavlero
