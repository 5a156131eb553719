/*
 * Builds a 24-stop column in two parts, a tail fixed by the picture count and a run of random
 * counts ahead of it. The picture count first gives the largest count a draw may take and the row
 * with run length, target sum and tail. Batches of draws are then searched for a window with the
 * target sum, and swaps may spread the tail over the column. Sorting, if asked for, comes last and
 * undoes that spread.
 */
#include "reels/RandomReelCounts.h"

#include "helpers/SharedHelpers.h"
#include "platform/RandomSource.h"

#include <cmath>
#include <utility>
#include <vector>

namespace tavlero::reels {
namespace {

constexpr int kBatchSize = 100;

// The column's fixed tail and the run that heads it.
struct CountRow {
  int runLength = 0;
  int target = 0;
  int scatterFrom = 0;  // 0: the tail stays where it is
  std::array<int, kMaxPictures + 1> fixedCounts{};  // [picture], 0 inside the run
};

// Target and tail add up to 24 in every row. For n = 5 the run covers pictures 1..4 with sum 16,
// and picture 5 gets 13 - 5 = 8.
CountRow countRowFor(int n) {
  if (n <= 7) {
    CountRow row{n - 1, n + 11, 0, {}};
    row.fixedCounts[n] = 13 - n;
    return row;
  }
  // n = 8..14; fixedCounts[0] is unused.
  static const CountRow rows[] = {
      {6, 18, 7, {0, 0, 0, 0, 0, 0, 0, 5, 1}},
      {6, 17, 7, {0, 0, 0, 0, 0, 0, 0, 1, 1, 5}},
      {5, 14, 6, {0, 0, 0, 0, 0, 0, 2, 1, 1, 1, 5}},
      {9, 19, 10, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 4}},
      {9, 18, 10, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 4}},
      {9, 17, 10, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 4}},
      {9, 17, 10, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 3}},
  };
  return rows[n - 8];
}

// The first window of the batch with the target sum, or 0.
int windowWithSum(const std::array<int, kBatchSize + 1>& a, int runLength, int target) {
  for (int k = 1; k <= kBatchSize - runLength; ++k) {
    int sum = 0;
    for (int i = k; i < k + runLength; ++i) sum += a[i];
    if (sum == target) return k;
  }
  return 0;
}

}  // namespace

QString RandomReelCounts::reason(int n) const {
  switch (failure) {
    case Failure::none:
      return {};
    case Failure::pictureCount:
      return QStringLiteral("A game needs 3 to 14 pictures, not %1.").arg(n);
    case Failure::noRun:
      return QStringLiteral("No random stop counts were found.");
  }
  return {};
}

int MaxRandomCountFor(int n) {
  if (n < 3 || n > kMaxPictures) return 0;
  return n <= 8 ? 12 - n : 53 / n - 1;
}

bool PickCountRun(CountColumn& counts, int n, int maxCount, int runLength, int target, int scatterFrom,
                  ReelDraws& draws) {
  if (runLength < 1 || runLength >= kBatchSize || maxCount < 1) return false;
  // Counts of 1..maxCount can only sum to runLength..runLength * maxCount; for n = 14 that is
  // 9..18, which holds the target 17.
  if (target < runLength || target > runLength * maxCount) return false;
  if (n > kMaxPictures || runLength > n) return false;
  // The exchange partner may be the place after scatterFrom.
  if (scatterFrom < 0 || (scatterFrom > 0 && scatterFrom + 1 > n)) return false;
  for (int batch = 0; batch < kMaxRunBatches; ++batch) {
    std::array<int, kBatchSize + 1> a{};
    for (int d = 1; d <= kBatchSize; ++d) a[d] = draws.whole(maxCount, 1);
    const int k = windowWithSum(a, runLength, target);
    if (k == 0) continue;
    for (int i = 0; i < runLength; ++i) counts[1 + i] = a[k + i];
    // Swaps keep the column's sum. With scatterFrom 0 the loop must not run, since it would move
    // the unused entry 0. With scatterFrom 7, a draw of 0.5 gives 4.5, rounded to place 4.
    for (int m = scatterFrom; scatterFrom > 0 && m <= n; ++m) {
      const int y = static_cast<int>(std::nearbyint(static_cast<double>(draws.next()) * scatterFrom + 1));
      std::swap(counts[m], counts[y]);
    }
    return true;
  }
  return false;
}

RandomReelCounts GenerateRandomReelCounts(int n, bool ordered, ReelDraws& draws) {
  RandomReelCounts result;
  result.maxRandomCount = MaxRandomCountFor(n);
  if (result.maxRandomCount == 0) {
    result.failure = RandomReelCounts::Failure::pictureCount;
    return result;
  }
  const CountRow row = countRowFor(n);
  CountColumn counts{};
  // The tail goes in before the run is picked, because PickCountRun swaps tail counts with the
  // run.
  for (int p = row.runLength + 1; p <= n; ++p) counts[p] = row.fixedCounts[p];
  if (!PickCountRun(counts, n, result.maxRandomCount, row.runLength, row.target, row.scatterFrom, draws)) {
    result.failure = RandomReelCounts::Failure::noRun;
    return result;
  }
  if (ordered) {
    std::vector<int> values(counts.begin(), counts.begin() + n + 1);
    ShellSortLongs(values, n);
    std::copy(values.begin(), values.end(), counts.begin());
  }
  result.generatedCounts = counts;
  return result;
}

RandomReelCounts GenerateRandomReelCounts(int n, bool ordered, RandomSource& random) {
  SharedRandomDraws draws(random);
  return GenerateRandomReelCounts(n, ordered, draws);
}

}  // namespace tavlero::reels
