#pragma once
// What a spin of the middle line pays as a whole, counted over all 24^5 stop
// combinations of the reel strips: the scatter pays, the combinations that
// pay nothing at all, and those that pay at least 1..10 times the bet (line
// and scatter pays together, as the money-back run judges a spin). A design
// whose wins all pay and that has no substitutes scores a line by its
// pictures alone and a scatter by the three stops each reel shows, so the
// combinations are counted by the picture on the line and the scatters in
// the window of each reel, never one by one, and every count is a sum of
// products of stops: exact, and never negative.

#include "returns/CheckedArithmetic.h"
#include "store/GameRecords.h"

#include <array>
#include <functional>

namespace tavlero {

struct SpinOutcomeCounts {
  Count noPrize = 0;                 // combinations paying nothing
  Count scatterWinSum = 0;           // sum of count x scatter prize
  std::array<Count, 11> winCount{};  // [v]: combinations paying at least v, v = 1..10
};

// Sees the scatter pays: picture, combinations, prize of each.
using ScatterPaySink = std::function<void(int picture, Count count, Count prize)>;

// prizes: the prize table with its pay flags as stored (the play rules read
// them so); strips: reel 0..4, stop 1..24, each stop one of the pictures.
SpinOutcomeCounts CountSpinOutcomes(const PrizeTable& prizes, const ReelStrips& strips, int pictureCount,
                                    const ScatterPaySink& sink = {});

// The strips to count: `strips` when every reel holds the given counts of
// each picture; otherwise (counts edited since the strips were made) strips
// laid out from the counts, each scatter's stops spread evenly round the
// reel as the strip generator keeps them.
ReelStrips StripsOfCounts(const ReelStrips& strips, const ReelPictureCounts& counts, int pictureCount,
                          const PrizeTable& prizes);

}  // namespace tavlero
