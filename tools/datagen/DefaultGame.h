#pragma once
// The machine that comes with the program: fourteen pictures on every reel,
// the most valuable ones rarest, all paying left to right (a single cherry
// too), returning between 92 and 97 % with money back, on the generic
// settings, marked as the program's own data (baseDataFlag 1) so its first
// load applies the generic profile of the machine it runs on.

#include "store/GameRecords.h"

namespace tavlero::datagen {

GameDefinition defaultGame();

// The stops of each picture on every reel (picture 1..14, entry 0 unused).
extern const std::array<int, kMaxPictures + 1> kDefaultStopCounts;

}  // namespace tavlero::datagen
