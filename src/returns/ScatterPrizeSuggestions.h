#pragma once
// Suggested prizes for a scatter picture: the fewer stops per reel it has,
// the larger its prizes for two, three, four and five scatters.

#include "store/GameRecords.h"

namespace tavlero {

// Writes the prizes for firstCount (2 or 3) up to five scatters into
// prizeTable(picture, 11 - count); other columns stay. A picture with no
// stops gets no suggestion.
void SuggestScatterPrizes(PrizeTable& prizes, int picture, int stopsPerReel, int firstCount);

}  // namespace tavlero
