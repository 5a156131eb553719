#pragma once
// One reel's working row: the stops 1..24 of a strip being built, or the
// fill positions 0..24 before the shuffle.

#include "store/GameRecords.h"

#include <array>

namespace tavlero::reels {

using ReelRow = std::array<int, kStops + 1>;

}  // namespace tavlero::reels
