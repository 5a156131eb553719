#pragma once
// The reel patterns that start free games and free spins, and the test of
// one pattern against the current line.

#include "rules/RulesContext.h"

namespace tavlero {

// Pattern entries per reel: the picture on required reels, the negated
// picture on optional reels, 0 elsewhere.
using FeaturePattern = std::array<int, kReels>;

// Free games (signedPicture < 0) need at least three required reels showing
// the picture and accept it elsewhere too; free spins (> 0) need exactly the
// required reels, and optional reels must match optionalNeeded. Fills
// ctx.matchedPattern; on success marks the reels where a substitute counted
// as the picture in ctx.substituteUsedForTrigger.
Flag MatchFeaturePattern(RulesContext& ctx, const FeaturePattern& pattern, int signedPicture, int optionalNeeded);

// The slot's patterns in their fixed order; true at the first that matches.
Flag MatchFreeGamesPattern(RulesContext& ctx, int set, int picture);
Flag MatchFreeSpinsPattern(RulesContext& ctx, int set, int picture);

}  // namespace tavlero
