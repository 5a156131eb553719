#pragma once
// One random column of the stop-count grid: a count for each of the n
// pictures in use, every picture at least one stop, together the 24 stops
// of a reel. A random run of counts heads the column and a fixed tail that
// depends on n ends it; from eight pictures on the tail counts are moved to
// random places. Kept ordered, the column rises from picture 1.

#include "reels/ReelDraws.h"
#include "store/GameRecords.h"

#include <QString>
#include <array>

namespace tavlero {
class RandomSource;
}

namespace tavlero::reels {

using CountColumn = std::array<int, kMaxPictures + 1>;  // [picture 1..14]

struct RandomReelCounts {
  enum class Failure { none, pictureCount, noRun };
  Failure failure = Failure::none;
  CountColumn generatedCounts{};  // entries 1..n
  int maxRandomCount = 0;         // the largest count a draw could give

  bool ok() const { return failure == Failure::none; }
  QString reason(int n) const;
};

// 12 - n for 3..8 pictures, Int(53 / n) - 1 for 9..14; 0 for any other n.
int MaxRandomCountFor(int n);

// Batches of 100 draws tried for one run before giving up; a sound random
// source needs a few, at most a few dozen.
constexpr int kMaxRunBatches = 100000;

// counts[1..runLength] := the first window of runLength consecutive draws,
// each Int(r x maxCount + 1), whose sum is target; then, when scatterFrom is
// above 0, each count scatterFrom..n changes place with the count at the
// nearest whole number to r x scatterFrom + 1 (halves to even). False, with
// counts unchanged, when the target cannot be made or no batch gave it.
bool PickCountRun(CountColumn& counts, int n, int maxCount, int runLength, int target, int scatterFrom,
                  ReelDraws& draws);

RandomReelCounts GenerateRandomReelCounts(int n, bool ordered, ReelDraws& draws);
RandomReelCounts GenerateRandomReelCounts(int n, bool ordered, RandomSource& random);

}  // namespace tavlero::reels
