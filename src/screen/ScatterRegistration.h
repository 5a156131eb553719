#pragma once
// The registered scatter pictures (scatterCount, scatterList,
// scatterStopsPerReel of the game definition), as the reel configuration
// keeps them. The game screen's load registers its scatters picture by
// picture in increasing order.

#include "store/GameRecords.h"

namespace tavlero::screen {

// Empties the list.
void ClearScatterInfo(GameDefinition& def = game());

// Appends the picture when it is a scatter (prize column 2 is 1); with
// largerFirst the two entries change places when the first has fewer stops.
// The list holds two entries; a third scatter is not registered.
void RegisterScatterPicture(int stopCount, int picture, bool largerFirst, GameDefinition& def = game());

}  // namespace tavlero::screen
