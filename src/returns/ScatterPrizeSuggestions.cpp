/*
 * Fills a scatter's prize columns from how rare it is, the prizes for four and five building on
 * the one before.
 */
#include "returns/ScatterPrizeSuggestions.h"

#include <cmath>

namespace tavlero {

void SuggestScatterPrizes(PrizeTable& prizes, int picture, int stopsPerReel, int firstCount) {
  if (stopsPerReel <= 0 || picture < 1 || picture > kMaxPictures) return;
  // How many times less often than one in eight positions the scatter shows.
  const int a = static_cast<int>(std::nearbyint((24.0 - 3.0 * stopsPerReel) / (3.0 * stopsPerReel)));
  auto& row = prizes[picture];
  const bool leftToRight = row[paysLeftToRightColumn] == 1;
  const int bothWays = row[paysRightToLeftColumn] + 1;
  int x = 0;
  // With one stop per reel a is 7: left to right and firstCount 2 give 1, 8, 64 and 448, or 896
  // for five when it pays both ways.
  for (int count = firstCount; count <= 5; ++count) {
    switch (count) {
      case 2: x = firstCount == 2 ? 1 : x; break;
      case 3: x = firstCount == 2 ? (leftToRight ? a + 1 : a) : 1; break;
      case 4: x = leftToRight ? x * (a + 1) : x * 2 * a; break;
      case 5: x = leftToRight ? x * a * bothWays : x * 5 * a; break;
      default: continue;
    }
    row[prizeColumnFor(count)] = x;
  }
}

}  // namespace tavlero
