#pragma once
// The five lines the information window shows about the reel picture behind
// a prize thumbnail of the game screen: its pay rules, the pictures it
// substitutes for and on which reels, and the free games or free spins it
// starts with their trigger rules.

#include "store/GameRecords.h"

#include <QString>
#include <array>

namespace tavlero {

using PictureInfoLines = std::array<QString, 5>;

// The picture the prize thumbnail `slot` (0..13) shows; 0 when none.
int PictureOfPrizeThumbnail(const GameDefinition& def, int slot);

// The lines for picture p (1..kMaxPictures).
PictureInfoLines ComposePictureInfo(const GameDefinition& def, int picture);

}  // namespace tavlero
