#pragma once
// The middle line's scoring for every combination of reel stops, looked up
// instead of evaluated. Valid for a spin in which nothing but the stops
// decides the score: no reel held and no hold mark set (so always in designs
// without free features, and on the ordinary spins of the others). Stops
// that show a reel the same way (the same middle picture, the same scatter
// cells) share one entry, which keeps the table small; a spin is then five
// draws and one lookup.
//
// For designs with free features an entry also keeps the line's win
// records, which the trigger check reads: Replay puts them, with the window,
// into the rules context as an evaluation would have left them.

#include "rules/RulesContext.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace tavlero {

class SampledReturnTable {
 public:
  // Evaluates every combination of stop classes on `threads` threads.
  // Nullptr when there would be more than maxEntries combinations or a prize
  // does not fit 32 bits.
  static std::unique_ptr<SampledReturnTable> build(const GameDefinition& def, int threads, std::int64_t maxEntries,
                                                   bool withRecords);
  // The number of combinations the design would need.
  static std::int64_t entriesFor(const GameDefinition& def);

  std::uint32_t indexOf(const ReelValues& stops) const {
    std::uint32_t index = 0;
    for (int r = 0; r < kReels; ++r) index += offsets_[r][stops[r]];
    return index;
  }
  int prizeAt(const ReelValues& stops) const { return prizes_[indexOf(stops)]; }
  bool keepsRecords() const { return !scores_.empty(); }
  // Leaves in ctx the middle line's window, pictures and win records of a
  // spin at ctx.reelStops turning down, as EvaluateSpinPrizes would, and
  // returns its prize. Only for a table that keeps records.
  int Replay(RulesContext& ctx) const;
  std::int64_t size() const { return static_cast<std::int64_t>(std::max(prizes_.size(), scores_.size())); }

 private:
  using PackedRecords = std::array<std::uint16_t, kMaxLineWinRecords + 1>;  // [0] the count
  // One lookup finds the prize and, for a winning line, its records.
  struct Score {
    int prize = 0;
    std::uint32_t records = 0;  // index into records_, 0 none
  };

  static PackedRecords pack(const LineWinCounts& counts, const LineWins& wins);
  bool fillFirstClass(const GameDefinition& def, int first, std::int64_t stride,
                      std::vector<PackedRecords>& records);

  // [reel][stop]: the stop's class times the reel's stride.
  std::array<std::array<std::uint32_t, kStops + 1>, kReels> offsets_{};
  std::array<std::vector<int>, kReels> representatives_;
  std::vector<int> prizes_;            // tables without records
  std::vector<Score> scores_;          // tables with records
  std::vector<PackedRecords> records_;
};

}  // namespace tavlero
