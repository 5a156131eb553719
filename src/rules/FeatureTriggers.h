#pragma once
// The free-feature triggers tested after every scored spin: on each bet line,
// in the contention order of the feature pictures, a pattern of a feature
// picture that its slot accepts starts a free sequence, replaces the running
// one or is queued behind it.

#include "rules/RulesContext.h"

namespace tavlero {

// Reads the win records, line pictures and window of the evaluation just
// made. freeGameNumber and freeSpinNumber are the caller's counters (in and
// out); featureSet and featureIsGames receive the running sequence's slot
// (0 A, 1 B) and kind; gamesQueued, spinsQueued and sequenceStarted report
// what this spin did. A cheat spin or a design without feature pictures
// tests nothing and leaves the arguments alone. Last, lineStops of the
// feature line takes the running sequence's record (or zeros).
void EvaluateFeatureTriggers(RulesContext& ctx, int& freeGameNumber, int& freeSpinNumber, int& featureSet,
                             Flag& featureIsGames, Flag& gamesQueued, Flag& spinsQueued, Flag& sequenceStarted);

// One slot (set 0..1) of free games or free spins against the current line.
void CheckFreeGamesTrigger(RulesContext& ctx, int set, int picture);
void CheckFreeSpinsTrigger(RulesContext& ctx, int set, int picture);

}  // namespace tavlero
