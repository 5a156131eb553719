#pragma once
// A second, independent reading of the line pay rules: for each set of reels
// a picture occupies on a line, the columns it pays, as a table; and what a
// line pays once its records are marked and, where only the highest win
// pays, reduced.

#include "store/GameRecords.h"

#include <array>
#include <cstdint>
#include <vector>

namespace tavlero::test {

// One prize of a picture on the line: its column and the reels whose
// substitution flags it (none for a single).
struct OraclePay {
  int column;
  unsigned reels;
};

// The prizes a picture that is not a scatter earns where it lies on `reels`
// (bit r = reel r), reels in `substituted` having been given it by a
// substitute, whatever their prizes. A picture paying middle threes that
// lies on reels 2 to 4 and on reel 1 or 5 is paid its middle three instead
// when that is worth more.
std::vector<OraclePay> paysFor(const GameDefinition& def, int p, unsigned reels, unsigned substituted = 0);

// The columns of paysFor on a line without substitutes.
std::vector<int> columnsFor(const GameDefinition& def, int p, unsigned reels);

struct OracleRecord {
  int column;
  int picture;
  bool substituted;
  bool marked;
};

using OracleLine = std::array<int, kReels>;

// The line's records (scatters left out) with their multiplier marks, after
// the highest-win reduction when only the highest win pays.
std::vector<OracleRecord> settledRecords(const GameDefinition& def, const OracleLine& line, unsigned substituted);

// What the records pay per credit bet.
std::int64_t paidValue(const GameDefinition& def, const std::vector<OracleRecord>& records);

}  // namespace tavlero::test
