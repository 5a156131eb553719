/*
 * Copies the reel configuration between the game definition and a window's copy, swapping the
 * index order on the way: the definition puts the reel first, the copy puts it last. Counts number
 * the reels from 1, strips from 0.
 */
#include "store/ReelConfiguration.h"

#include "store/PrizeTableHelpers.h"

namespace tavlero {

void ExportReelConfiguration(ReelConfiguration& copy, const GameDefinition& def) {
  copy.count = def.pictureCount;
  for (int p = 1; p <= def.pictureCount; ++p) {
    copy.list[p] = def.pictureList[p];
    for (int r = 1; r <= kReels; ++r) copy.counts[p][r] = def.reelPictureCounts[r][p];
  }
  for (int r = 0; r < kReels; ++r)
    for (int s = 1; s <= kStops; ++s) copy.strips[s][r] = def.reelStrips[r][s];
}

// The count is not clamped, so it must not exceed kMaxPictures, the last index of the arrays.
void ImportReelConfiguration(const ReelConfiguration& copy, GameDefinition& def) {
  def.pictureCount = copy.count;
  for (int p = 1; p <= copy.count; ++p) {
    def.pictureList[p] = copy.list[p];
    for (int r = 1; r <= kReels; ++r) def.reelPictureCounts[r][p] = copy.counts[p][r];
  }
  for (int r = 0; r < kReels; ++r)
    for (int s = 1; s <= kStops; ++s) def.reelStrips[r][s] = copy.strips[s][r];
}

void StorePictureList(const std::array<QVariant, kMaxPictures + 1>& list, int count, GameDefinition& def) {
  def.pictureCount = count;
  for (int p = 1; p <= count; ++p) def.pictureList[p] = list[p];
  // Brings auxPictureCount into step, so the prize helpers' loops cover the new pictures.
  SetPictureCount(def.pictureCount, def);
}

}  // namespace tavlero
