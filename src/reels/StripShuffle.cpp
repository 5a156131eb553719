/*
 * Shuffles a reel's plain pictures by drawing an order of positions and reading the grouped
 * pictures through it. ShufflePlainStops first checks that the counts fill the reel exactly, then
 * calls DrawStopOrder, and writes the caller's stops only when both succeed. The grouped row
 * counts from 0, while the order and the stops count from 1.
 */
#include "reels/StripShuffle.h"

namespace tavlero::reels {
namespace {

constexpr int kBatchSize = 100;

// Positions 0..size - 1 hold the plain pictures grouped in picture order.
bool fillPlainPictures(int n, const ReelConfiguration::Counts& counts, int reel, const PrizeTable& prizes,
                       int size, ReelRow& row) {
  int position = 0;
  for (int p = 1; p <= n; ++p) {
    if (prizes[p][scatterColumn] == 1) continue;  // scatters are placed later
    const int count = counts[p][reel];
    // Comparing with the room left keeps the writes inside the row and avoids adding up a huge
    // count.
    if (count < 0 || count > size - position) return false;
    for (int c = 0; c < count; ++c) row[position++] = p;
  }
  return position == size;
}

}  // namespace

bool DrawStopOrder(int size, ReelDraws& draws, ReelRow& order) {
  if (size < 1 || size > kStops) return false;
  for (int batch = 0; batch < kMaxOrderBatches; ++batch) {
    // Each batch starts with nothing taken, so positions from a failed batch never carry over.
    std::array<bool, kStops> taken{};
    int listed = 0;
    // The whole batch is drawn even when the list fills early.
    for (int d = 0; d < kBatchSize; ++d) {
      const int position = draws.whole(size);
      // Repeats are skipped: for size 3 the draws 2, 0, 2, 1 list 2, 0, 1.
      if (listed == size || position < 0 || position >= size || taken[position]) continue;
      taken[position] = true;
      order[++listed] = position;
    }
    if (listed == size) return true;
  }
  return false;
}

ShuffleOutcome ShufflePlainStops(int n, const ReelConfiguration::Counts& counts, int reel, const PrizeTable& prizes,
                                 int plainStops, ReelDraws& draws, ReelRow& stops) {
  ReelRow row{};
  if (plainStops < 1 || plainStops > kStops || !fillPlainPictures(n, counts, reel, prizes, plainStops, row))
    return ShuffleOutcome::countsDoNotFit;
  ReelRow order{};
  if (!DrawStopOrder(plainStops, draws, order)) return ShuffleOutcome::noArrangement;
  // Grouped pictures 1, 1, 2 read through the order 2, 0, 1 become 2, 1, 1.
  for (int k = 1; k <= plainStops; ++k) stops[k] = row[order[k]];
  return ShuffleOutcome::shuffled;
}

}  // namespace tavlero::reels
