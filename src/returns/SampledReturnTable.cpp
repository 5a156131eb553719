/*
 * Works out in advance the middle-line prize of every distinct outcome of the five reels, so that
 * a spin can be scored by a lookup. Stops of a reel that score alike form a class, and one
 * representative of each combination of classes is evaluated under the full rules. build() shares
 * this work among threads and turns each stop into an offset; the offsets of the five reels add up
 * to an entry's index. Once built, the table is only read, and Replay() writes to the caller's
 * context alone.
 */
#include "returns/SampledReturnTable.h"

#include "returns/SampledReturnChunk.h"
#include "rules/FeatureSequences.h"
#include "rules/SpinEvaluation.h"

#include <algorithm>
#include <atomic>
#include <map>
#include <thread>

namespace tavlero {

namespace {

// Classes are numbered from 0 in the order their first stop appears, and representative[c] is that
// stop. Stops count from 1, so classOf[0] is unused.
struct ReelClasses {
  std::array<int, kStops + 1> classOf{};
  std::vector<int> representative;  // a stop of each class
};

// What a stop shows of its reel when the reels turn down: the middle-row
// picture and the cells of each scatter picture.
std::vector<int> stopKey(const RulesTables& tables, int reel, int stop) {
  // Scatter cells are counted without regard to their row. With picture 3 the only scatter, rows
  // 3, 5, 7 and rows 7, 5, 3 both give the key {5, 1} and share a class.
  const auto& rows = tables.reelRows[reel][0][stop];
  std::vector<int> key{rows[1]};
  for (int p = 1; p <= tables.pictureCount; ++p)
    if (tables.isScatter(p)) key.push_back((rows[0] == p) + (rows[1] == p) + (rows[2] == p));
  return key;
}

std::array<ReelClasses, kReels> classifyStops(const GameDefinition& def) {
  RulesTables tables;
  tables.build(def);
  std::array<ReelClasses, kReels> reels;
  for (int r = 0; r < kReels; ++r) {
    std::map<std::vector<int>, int> classes;
    for (int stop = 1; stop <= kStops; ++stop) {
      // The map's size before the insertion is the next free class number; a key already present
      // keeps its own. Keys A, B, A become classes 0, 1, 0 with stops 1 and 2 as representatives.
      const auto [found, added] = classes.emplace(stopKey(tables, r, stop), static_cast<int>(classes.size()));
      if (added) reels[r].representative.push_back(stop);
      reels[r].classOf[stop] = found->second;
    }
  }
  return reels;
}

// Each reel has between 1 and 24 classes, so the product is at least 1 and at most 24^5 =
// 7,962,624, which also fits the 32-bit offsets.
std::int64_t combinations(const std::array<ReelClasses, kReels>& reels) {
  std::int64_t count = 1;
  for (const ReelClasses& reel : reels) count *= static_cast<std::int64_t>(reel.representative.size());
  return count;
}

// A record in 16 bits: substitute mark, column - 6, picture, multiplier mark.
std::uint16_t packRecord(const WinRecord& record) {
  // Column 8, picture 5 and both marks set give 1 + 4 + 80 + 256 = 341. The column must lie in
  // 6..13 and the picture in 0..15, or their bits would run into the neighbouring fields.
  return static_cast<std::uint16_t>((record[substituteTookPartField] & 1) | ((record[prizeColumnField] - 6) << 1) |
                                    (record[winPictureField] << 4) | ((record[multiplierMarkField] & 1) << 8));
}

WinRecord unpackRecord(std::uint16_t packed) {
  // The values stand in the order of the record's field indexes; 341 comes back as {1, 8, 5, 1}.
  return {packed & 1, ((packed >> 1) & 7) + 6, (packed >> 4) & 15, (packed >> 8) & 1};
}

}  // namespace

std::int64_t SampledReturnTable::entriesFor(const GameDefinition& def) { return combinations(classifyStops(def)); }

SampledReturnTable::PackedRecords SampledReturnTable::pack(const LineWinCounts& counts, const LineWins& wins) {
  PackedRecords packed{};
  packed[0] = static_cast<std::uint16_t>(counts[0]);
  for (int e = 1; e <= counts[0]; ++e) packed[e] = packRecord(wins[0][e]);
  return packed;
}

// Fills the entries whose first-reel class is `first`; false on an overflow.
// The records of every entry go to `records` (an entry each) when a table
// keeps them; build() gathers the winning ones afterwards.
bool SampledReturnTable::fillFirstClass(const GameDefinition& def, int first, std::int64_t stride,
                                        std::vector<PackedRecords>& records) {
  // Each call has a context of its own and writes only its own range of entries, so threads need
  // no lock. The setup must match that of a chunk, or the stored prizes would differ from played
  // ones.
  RulesContext rules(def);
  rules.overrideLinesBet(0);
  ResetFeatureState(rules);
  rules.spinDirection = 1;
  rules.reelLastDirection.fill(1);
  LineWinCounts counts{};
  LineWins wins{};
  std::array<int, kReels> cls{first, 0, 0, 0, 0};
  for (std::int64_t i = first * stride; i < (first + 1) * stride; ++i) {
    for (int r = 0; r < kReels; ++r) rules.reelStops[r] = representatives_[r][cls[r]];
    EvaluateSpinPrizes(rules, counts, wins);
    int prize = 0;
    if (!MiddleLinePrize(def, counts, wins, prize)) return false;
    // An empty vector means a table of prizes only; with records it has at least one entry.
    if (records.empty()) {
      prizes_[i] = prize;
    } else {
      scores_[i].prize = prize;
      records[i] = pack(counts, wins);
    }
    for (int r = kReels - 1; r >= 1; --r) {  // the next combination, the last reel fastest
      // Counts like an odometer, in step with i: with 2 and 3 classes on the last two reels the
      // order is 0 0, 0 1, 0 2, 1 0. The first reel stays at its class.
      if (++cls[r] < static_cast<int>(representatives_[r].size())) break;
      cls[r] = 0;
    }
  }
  return true;
}

std::unique_ptr<SampledReturnTable> SampledReturnTable::build(const GameDefinition& def, int threads,
                                                              std::int64_t maxEntries, bool withRecords) {
  const std::array<ReelClasses, kReels> reels = classifyStops(def);
  const std::int64_t entries = combinations(reels);
  // A null result means no table, and the chunks then evaluate each spin in full.
  if (entries > maxEntries) return nullptr;
  auto table = std::unique_ptr<SampledReturnTable>(new SampledReturnTable);
  std::vector<PackedRecords> everyRecord;
  if (withRecords) {
    table->scores_.assign(static_cast<std::size_t>(entries), Score{});
    everyRecord.assign(static_cast<std::size_t>(entries), PackedRecords{});
  } else {
    table->prizes_.assign(static_cast<std::size_t>(entries), 0);
  }
  // Class counts 3, 4, 2, 1, 5 make 120 entries with strides 40, 10, 5, 5, 1, so classes 2, 1, 0,
  // 0, 3 lead to entry 80 + 10 + 3 = 93. fillFirstClass() must walk the entries in this same
  // order.
  std::int64_t stride = entries;
  for (int r = 0; r < kReels; ++r) {
    table->representatives_[r] = reels[r].representative;
    stride /= static_cast<std::int64_t>(reels[r].representative.size());
    for (int stop = 1; stop <= kStops; ++stop)
      table->offsets_[r][stop] = static_cast<std::uint32_t>(reels[r].classOf[stop] * stride);
  }
  const int firstClasses = static_cast<int>(reels[0].representative.size());
  std::atomic<int> nextClass{0};
  std::atomic<bool> overflow{false};
  auto work = [&] {
    for (int first = nextClass++; first < firstClasses; first = nextClass++)
      if (!table->fillFirstClass(def, first, entries / firstClasses, everyRecord)) overflow = true;
  };
  std::vector<std::thread> helpers;
  // The calling thread works too, so one helper fewer is started, and never more threads than
  // first-reel classes.
  for (int t = 1; t < std::clamp(threads, 1, firstClasses); ++t) helpers.emplace_back(work);
  work();
  for (std::thread& helper : helpers) helper.join();
  if (overflow) return nullptr;
  if (withRecords) {
    table->records_.push_back({});  // index 0: no records
    // Runs after the join, in entry order, so the layout does not depend on the threads. Entries
    // without a win share index 0, which saves their records' space.
    for (std::size_t i = 0; i < everyRecord.size(); ++i) {
      if (everyRecord[i][0] == 0) continue;
      table->scores_[i].records = static_cast<std::uint32_t>(table->records_.size());
      table->records_.push_back(everyRecord[i]);
    }
  }
  return table;
}

// Leaves the context as the steps after scoring expect it. Needs a table built with records and a
// spin with no held reel or hold mark.
int SampledReturnTable::Replay(RulesContext& ctx) const {
  const Score& score = scores_[indexOf(ctx.reelStops)];
  const RulesTables& tables = ctx.tables();
  for (int r = 0; r < kReels; ++r) {
    const auto& rows = tables.reelRows[r][0][ctx.reelStops[r]];
    ctx.windowRow0[r] = rows[0];
    ctx.windowRow1[r] = rows[1];
    ctx.windowRow2[r] = rows[2];
  }
  ctx.currentLine = 0;
  ctx.windowLinePictures[0] = ctx.windowRow1;
  ctx.unheldLinePictures[0] = ctx.windowRow1;
  ctx.linePictures = ctx.windowRow1;
  // Clears what the previous spin used; otherwise one record after a spin with three would leave
  // the second and third behind.
  for (int e = 1; e <= ctx.winRecordsInUse[0]; ++e) ctx.winRecords[0][e] = {};
  const PackedRecords& packed = records_[score.records];
  const int count = packed[0];
  for (int e = 1; e <= count; ++e) ctx.winRecords[0][e] = unpackRecord(packed[e]);
  ctx.winRecordCounts = {count, 0, 0};
  ctx.winRecordsInUse[0] = count;
  return score.prize;
}

}  // namespace tavlero
