#pragma once
// The register of the design's scatter pictures (scatterCount, scatterList,
// scatterStopsPerReel of the game definition) and the stop counts a scatter
// may have. The reel generator rebuilds the register with the larger scatter
// first; the game screen's load and the exact return keep picture order.

#include "store/GameRecords.h"

namespace tavlero {

// Empties the register.
void ClearScatterInfo(GameDefinition& def = game());

// Appends the picture when it is a scatter (prize column 2 is 1); with
// largerFirst the two entries change places when the first has fewer stops.
// The register holds two entries; a third scatter is not registered.
void RegisterScatterPicture(int stopCount, int picture, bool largerFirst, GameDefinition& def = game());

// True for the five reel counts a scatter may have: 1, 2 or 4 on every reel.
bool IsScatterOnlyCombo(int c1, int c2, int c3, int c4, int c5);

}  // namespace tavlero
