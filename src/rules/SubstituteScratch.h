#pragma once
// Working records of the substitute search on one bet line. Rebuilt for every
// line of every spin; nothing here survives to the next spin.

#include "rules/WinRecords.h"
#include "store/GameRecords.h"

#include <array>
#include <cstdint>

namespace tavlero {

// A line of five reels can hold five distinct free substitutes.
constexpr int kMaxFreeSubstitutes = kReels;
constexpr int kMaxSubstituteEntries = 6;  // entries 1..6 of each substitute picture
constexpr int kAssignmentIndexes = 6;     // entry indexes 0..5 of an assignment

struct SubstituteScratch {
  // [a 0..1][k 0..6][0 substitute picture, 1 replacement (0 = none)]
  std::array<std::array<std::array<int, 2>, kMaxSubstituteEntries + 1>, 2> substituteEntries{};
  std::array<int, 2> entryCounts{};  // highest entry index in use per substitute picture
  std::array<int, 4> candidatePositions{};
  // [slot][0 the free substitute, 1 the picture chosen for it (0 = none)]
  std::array<std::array<int, 2>, kMaxFreeSubstitutes> freeSubstitutes{};
  int freeSubstituteCount = 0;
  // Zero between lines: the choice clears what the tries added. The tallies are
  // wide because a damaged prize table may hold prizes near the int limit.
  std::array<std::array<std::int64_t, kMaxPictures + 1>, kMaxFreeSubstitutes> freeSubstituteTallies{};
  // Valid only for the assignments tried on the current line (up to triedUpTo).
  std::array<std::array<std::array<std::int64_t, kAssignmentIndexes>, kAssignmentIndexes>, kAssignmentIndexes>
      assignmentTallies{};
  std::array<int, 3> triedUpTo{};  // highest i, j, k tried on the line, -1 none
  std::array<int, 3> currentAssignment{};
  std::int64_t lineTotal = 0;  // what the try being scored pays
  // The records of the try being scored, entries 1..tryRecordCount.
  std::array<WinRecord, kMaxLineWinRecords + 1> tryRecords{};
  int tryRecordCount = 0;
  // What the lines already tried on this bet line pay, by their pictures and
  // which of them were substituted: many tries give the same line.
  struct RememberedTotal {
    std::uint32_t key = 0;
    std::uint32_t line = 0;  // the stamp of the bet line it belongs to, 0 none
    std::int64_t total = 0;
  };
  static constexpr int kRememberedTotals = 256;
  std::array<RememberedTotal, kRememberedTotals> rememberedTotals{};
  std::uint32_t lineStamp = 0;
  std::array<int, 2> substitutePositionCount{};  // NSUB
  std::array<int, 2> substituteMode{};           // MODE

  // Everything but the tallies, which keep their own invariants.
  void startLine() {
    substituteEntries = {};
    entryCounts = {};
    candidatePositions.fill(-1);
    freeSubstitutes = {};
    freeSubstituteCount = 0;
    triedUpTo.fill(-1);
    currentAssignment = {};
    lineTotal = 0;
    substitutePositionCount = {};
    substituteMode = {};
    if (++lineStamp == 0) {  // after 2^32 lines, the stamps start afresh
      rememberedTotals = {};
      lineStamp = 1;
    }
  }
};

}  // namespace tavlero
