#pragma once
// Shapes shared by the play rules and their callers: the per-line win records
// a spin produces and the stored record of a line's stops.

#include <array>

namespace tavlero {

constexpr int kBetLines = 3;            // 0 middle, 1 top, 2 bottom
constexpr int kMaxLineWinRecords = 9;   // entries 1..9 of a line
// Every record one spin can produce over its bet lines; a caller that lists
// the won prizes of a spin (the highlighted prize labels) needs this many places.
constexpr int kMaxSpinWinRecords = kBetLines * kMaxLineWinRecords;

// Fields of a win record.
enum WinRecordField : int {
  substituteTookPartField = 0,  // 1 when a substitute took part in the win
  prizeColumnField = 1,         // prize column 6..10 (11 - count)
  winPictureField = 2,
  multiplierMarkField = 3,      // 1 when the active multiplier applies
};

using WinRecord = std::array<int, 4>;
using LineWinCounts = std::array<int, kBetLines>;
// [line 0..2][entry 0..9]; entry 0 is unused.
using LineWins = std::array<std::array<WinRecord, kMaxLineWinRecords + 1>, kBetLines>;

// Fields 0..4 are the stops of reels 1..5 (positive on held reels, negated on
// turning ones), 5 the feature picture, 6 the spin direction at the trigger.
constexpr int kLineStopFields = 7;
enum LineStopField : int {
  featurePictureField = 5,
  triggerDirectionField = 6,
};
using LineStopRecord = std::array<int, kLineStopFields>;

}  // namespace tavlero
