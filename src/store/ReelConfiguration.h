#pragma once
// The copy of the reel configuration that a window edits, and its hand-over
// to and from the game definition.

#include "store/GameRecords.h"

namespace tavlero {

struct ReelConfiguration {
  using Counts = std::array<std::array<int, kReels + 1>, kMaxPictures + 1>;  // [picture 1..14][reel 1..5]
  using Strips = std::array<std::array<int, kReels>, kStops + 1>;           // [stop 1..24][reel 0..4]

  int count = 0;
  std::array<QVariant, kMaxPictures + 1> list;  // shared picture references
  Counts counts{};
  Strips strips{};
};

// The window takes a copy of the current configuration.
void ExportReelConfiguration(ReelConfiguration& copy, const GameDefinition& def = game());
// The window hands its copy back; entries of pictures above its count stay as
// they were, and auxPictureCount is not changed.
void ImportReelConfiguration(const ReelConfiguration& copy, GameDefinition& def = game());
// The reel-picture window hands over its new pictures.
void StorePictureList(const std::array<QVariant, kMaxPictures + 1>& list, int count, GameDefinition& def = game());

}  // namespace tavlero
