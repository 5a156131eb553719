/*
 * Walks the reel once and swaps a repeated stop with a random partner, provided the swap creates
 * no new repeat at either place. Later stops see the swaps already made.
 */
#include "reels/NeighbourRepeats.h"

#include "helpers/SharedHelpers.h"

#include <utility>

namespace tavlero::reels {
namespace {

int neighbourOf(int stop, int delta) { return WrapReelStop(stop, delta); }

}  // namespace

void BreakNeighbourRepeats(ReelRow& stops, int firstScatter, int secondScatter, ReelDraws& draws) {
  const auto isScatter = [&](int picture) {
    return picture != 0 && (picture == firstScatter || picture == secondScatter);
  };
  const auto besideOf = [&](int stop, int picture) {
    return stops[neighbourOf(stop, -1)] == picture || stops[neighbourOf(stop, 1)] == picture;
  };
  int lastPartner = 0;  // where the previous search of this reel ended
  for (int k = 1; k <= kStops; ++k) {
    const int picture = stops[k];
    if (!besideOf(k, picture)) continue;
    for (int attempt = 1; attempt <= kPartnerDraws; ++attempt) {
      const int j = draws.whole(kStops) + 1;
      // Both pictures are checked against their new neighbours. A partner directly beside k is
      // refused too, since picture at k is then its neighbour.
      const bool accepted = j >= 1 && j <= kStops && j != lastPartner && j != k && !isScatter(picture) &&
                            !isScatter(stops[j]) && !besideOf(k, stops[j]) && !besideOf(j, picture);
      if (!accepted && attempt < kPartnerDraws) continue;
      // Recorded even when the last draw was refused, so the next search avoids that stop as well.
      lastPartner = j;
      if (accepted && attempt < kPartnerDraws) std::swap(stops[k], stops[j]);
      break;
    }
  }
}

}  // namespace tavlero::reels
