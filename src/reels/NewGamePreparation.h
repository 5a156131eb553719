#pragma once
// Preparing a new game's definition when the reel configuration opens after
// new reel pictures were saved: rows of pictures no longer in use cleared,
// default prizes, the new-game reset and default profile, a new seed, the
// start cash, names from the profile directory, a quotes database for the
// profile, and one random column of counts on all five reels.

#include "reels/ReelConfigState.h"
#include "reels/ReelDraws.h"

namespace tavlero::reels {

// The game's name from the profile directory (dataDirPrefix): its last
// part, only the characters a displayed text may hold, at most 12 of them;
// "Profile" when nothing is left.
QString ProfileNameFromDirectory(const QString& dataDirPrefix);

// The start cash of the game being built: the number formed by the last
// three decimal digits of packedStartCash. A result below 1 would start the
// game broke, so the generic start cash stands in.
int StartCashFromPacked(int packedStartCash);
inline constexpr int kGenericStartCash = 250;

// Runs the preparation on game(), play() and storeState(), writing the
// first counts into the state's grid. Draws the counts from `draws`.
void PrepareNewGame(ReelConfigState& state, ReelDraws& draws);

}  // namespace tavlero::reels
