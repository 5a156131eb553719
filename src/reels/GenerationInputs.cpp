/*
 * Checks a grid in a fixed order, picture count, then each reel, then scatters, and returns the
 * first fault with its reel, picture and offending value, using 0 where reel or picture does not
 * apply.
 */
#include "reels/GenerationInputs.h"

#include "store/ScatterRegister.h"

namespace tavlero::reels {

ReelGeneration CheckGenerationInputs(int n, const ReelConfiguration::Counts& counts, const GameDefinition& def) {
  using enum GenerationFailure;
  if (n < 3 || n > kMaxPictures) return {pictureCount, 0, 0, n};
  for (int r = 1; r <= kReels; ++r) {
    int sum = 0;
    for (int p = 1; p <= n; ++p) {
      const int count = counts[p][r];
      // Tested per cell because a sum alone could hide it: -1 and 25 also add up to 24.
      if (count < 0 || count > kStops) return {countOutOfRange, r, p, count};
      sum += count;
    }
    if (sum != kStops) return {reelSum, r, 0, sum};
  }
  int scatters = 0;
  for (int p = 1; p <= n; ++p) {
    if (def.prizeTable[p][scatterColumn] != 1) continue;
    const auto& c = counts[p];
    if (!IsScatterOnlyCombo(c[1], c[2], c[3], c[4], c[5])) return {scatterCounts, 0, p, c[1]};
    if (++scatters > 2) return {tooManyScatters, 0, p, scatters};
  }
  return {};
}

}  // namespace tavlero::reels
