#pragma once
// A reel's plain (non-scatter) stops in random order: a random arrangement
// of the positions, then the pictures grouped in picture order and read back
// through it.

#include "reels/ReelDraws.h"
#include "reels/ReelRow.h"
#include "store/ReelConfiguration.h"

namespace tavlero::reels {

// Batches of 100 draws tried for one arrangement before giving up; a sound
// random source needs a handful.
constexpr int kMaxOrderBatches = 10000;

// order[1..size] := a random arrangement of the positions 0..size - 1. Each
// batch takes 100 draws of Int(size x r) and keeps their first occurrences;
// a batch that misses a position is dropped whole. False when no batch of
// kMaxOrderBatches gave one (only a broken source does that).
bool DrawStopOrder(int size, ReelDraws& draws, ReelRow& order);

enum class ShuffleOutcome { shuffled, countsDoNotFit, noArrangement };

// stops[1..plainStops] := the plain pictures of reel (1..5) in random order.
// The fill never writes past the row: counts that do not fill exactly
// plainStops stops are refused before anything is drawn.
ShuffleOutcome ShufflePlainStops(int n, const ReelConfiguration::Counts& counts, int reel, const PrizeTable& prizes,
                                 int plainStops, ReelDraws& draws, ReelRow& stops);

}  // namespace tavlero::reels
