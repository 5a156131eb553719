#include "rules/SubstituteSearch.h"

#include "rules/LineScoring.h"
#include "rules/SubstituteEnumeration.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace tavlero {

namespace {

// Counters of the scan of one line.
struct LineScan {
  std::array<int, kMaxPictures + 1> count{};  // (picture stood for, reel) pairs per substitute
  std::array<bool, kMaxPictures + 1> met{};   // the substitute met a picture it stands for
  RulesTables::PictureMask metSubstitutes = 0;  // the same as picture bits
  int state = 1;
  int secondPicturePosition = -1;
};

bool LineHoldsSubstitute(const RulesContext& ctx) {
  if (!ctx.tables().anySubstitutes) return false;
  for (int r = 0; r < kReels; ++r)
    if ((ctx.tables().activeSubstitutes[r] >> ctx.linePictures[r]) & 1u) return true;
  return false;
}

// --- The scan: which substitutes on the line meet a picture they stand for ---

void AddEntry(SubstituteScratch& search, int a, int substitute, int replacement) {
  int& used = search.entryCounts[a];
  if (used >= kMaxSubstituteEntries) return;
  search.substituteEntries[a][++used] = {substitute, replacement};
}

// A further meeting of the first substitute picture.
void CollectLineSubstitutes(SubstituteScratch& search, int substitute, int picture, int r2) {
  auto& positions = search.candidatePositions;
  if (r2 == positions[0]) {
    AddEntry(search, 0, substitute, 0);
  } else if (positions[1] == -1) {
    AddEntry(search, 0, substitute, picture);
    positions[1] = r2;
  } else if (r2 != positions[1] && positions[2] == -1) {
    AddEntry(search, 0, substitute, picture);
    positions[2] = r2;
  } else if (r2 != positions[1] && r2 != positions[2] && positions[3] == -1) {
    AddEntry(search, 0, substitute, picture);
    positions[3] = r2;
  }
}

void RecordMeeting(SubstituteScratch& search, LineScan& scan, int s, int p, int r2) {
  scan.met[s] = true;
  scan.metSubstitutes |= 1u << s;
  auto& entries = search.substituteEntries;
  switch (scan.state) {
    case 1:
      AddEntry(search, 0, s, p);
      search.candidatePositions[0] = r2;
      scan.state = 2;
      break;
    case 2:
      if (s == entries[0][1][0]) {
        CollectLineSubstitutes(search, s, p, r2);
      } else {
        entries[1][1] = {s, p};
        search.entryCounts[1] = 1;
        scan.secondPicturePosition = r2;
        scan.state = 3;
      }
      break;
    default:  // a third substitute picture is ignored
      if (s == entries[0][1][0]) {
        entries[0][2][0] = s;
        search.entryCounts[0] = std::max(search.entryCounts[0], 2);
      } else if (s == entries[1][1][0]) {
        entries[1][2] = {s, r2 == scan.secondPicturePosition ? 0 : p};
        search.entryCounts[1] = 2;
      }
      break;
  }
}

// Only pictures that a substitute on the line stands for can change the
// scan, so the loops visit just those, in the same order.
void ScanLineSubstitutes(RulesContext& ctx, LineScan& scan) {
  const RulesTables& tables = ctx.tables();
  std::array<RulesTables::ReelMask, kMaxPictures + 1> at{};
  RulesTables::PictureMask stoodFor = 0;
  for (int r = 0; r < kReels; ++r) {
    const int s = ctx.linePictures[r];
    at[s] |= 1u << r;
    if (tables.substitutesOnReel(s, r)) stoodFor |= tables.substitutesFor[s];
  }
  while (stoodFor != 0) {
    const int p = std::countr_zero(stoodFor);
    stoodFor &= stoodFor - 1;
    for (int r = 0; r < kReels; ++r) {
      const int s = ctx.linePictures[r];
      if (!tables.substitutes(s, p) || !tables.substitutesOnReel(s, r)) continue;
      ++scan.count[s];
      RulesTables::ReelMask met = at[p] & ~(1u << r);
      while (met != 0) {
        const int r2 = std::countr_zero(met);
        met &= met - 1;
        RecordMeeting(ctx.substitutes, scan, s, p, r2);
      }
    }
  }
}

// --- Free substitutes: those that met nothing but could stand for two or more ---

void CollectFreeSubstitutes(RulesContext& ctx, const LineScan& scan) {
  SubstituteScratch& search = ctx.substitutes;
  for (int p = 1; p <= ctx.tables().pictureCount; ++p) {
    if (scan.count[p] <= 1 || scan.met[p]) continue;
    if (search.freeSubstituteCount == kMaxFreeSubstitutes) break;
    search.freeSubstitutes[search.freeSubstituteCount++] = {p, 0};
  }
}

// --- Placing substitutes on the line ---

// Gives the next position of the first substitute picture after `after`, up
// to `last`, the picture of entry `entry`; last becomes that position.
void SubstituteNextPosition(RulesContext& ctx, int entry, int after, int& last) {
  const auto& chosen = ctx.substitutes.substituteEntries[0][std::clamp(entry, 0, kMaxSubstituteEntries)];
  const int substitute = chosen[0];
  const int replacement = chosen[1];
  const int end = last;
  for (int r = after + 1; r <= end; ++r) {
    if (ctx.fixedPositions[r] != kFalse) {
      SetSubstituteMultiplier(ctx, kTrue, ctx.linePictures[r]);
      continue;
    }
    // A position another substitute already took is no longer this substitute.
    if (substitute == 0 || ctx.linePictures[r] != substitute || !ctx.tables().substitutesOnReel(substitute, r) ||
        ((ctx.substitutedReels >> r) & 1u) != 0)
      continue;
    // An entry without replacement keeps the substitute: nothing is
    // substituted there, and no win through it earns the multiplier.
    if (replacement > 0 && replacement != substitute) {
      ctx.linePictures[r] = replacement;
      SetSubstituteMultiplier(ctx, kTrue, replacement);
      ctx.markSubstituted(r);
    }
    last = r;
    return;
  }
}

void ApplySubstitutePicture(RulesContext& ctx, int slot) {
  const auto [substitute, chosen] = ctx.substitutes.freeSubstitutes[slot];
  for (int r = 0; r < kReels; ++r) {
    if (ctx.fixedPositions[r] != kFalse) {
      SetSubstituteMultiplier(ctx, kTrue, ctx.linePictures[r]);
      ctx.markSubstituted(r);
    } else if (ctx.linePictures[r] == substitute && ctx.tables().substitutesOnReel(substitute, r)) {
      ctx.linePictures[r] = chosen;
      SetSubstituteMultiplier(ctx, kTrue, chosen);
      ctx.markSubstituted(r);
    }
  }
}

void ApplyChosenFreeSubstitutes(RulesContext& ctx) {
  for (int slot = 0; slot < ctx.substitutes.freeSubstituteCount; ++slot)
    if (ctx.substitutes.freeSubstitutes[slot][1] > 0) ApplySubstitutePicture(ctx, slot);
}

void ScoreAssignment(RulesContext& ctx, int i, int j, int k) {
  SubstituteScratch& search = ctx.substitutes;
  search.currentAssignment = {i, j, k};
  if (ctx.recordWins != kFalse) {
    ScoreLine(ctx);
    return;
  }
  // Tries of two or more positions give many lines twice (a position kept by
  // entry 0 or by an entry without replacement): their totals are remembered.
  const bool repeats = search.substituteMode[0] > 1 || search.substitutePositionCount[1] > 0;
  search.assignmentTallies[i][j][k] = repeats ? TallyLine(ctx) : LinePaid(ctx);
  search.triedUpTo = {std::max(search.triedUpTo[0], i), std::max(search.triedUpTo[1], j),
                      std::max(search.triedUpTo[2], k)};
}

// --- The tries: one assignment of entries to positions, scored ---

void EvaluateOneSubstitute(RulesContext& ctx, int i) {
  BuildLineWindow(ctx);
  if (ctx.recordWins != kFalse) ApplyChosenFreeSubstitutes(ctx);
  int last = 4;
  if (i > 0) SubstituteNextPosition(ctx, i, -1, last);
  ScoreAssignment(ctx, i, 0, 0);
}

// The first two positions of the first substitute picture.
void PlaceFirstTwo(RulesContext& ctx, int i, int j) {
  int last = 3;
  if (i > 0)
    SubstituteNextPosition(ctx, i, -1, last);
  else
    last = 0;
  int end = 4;
  if (j > 0) SubstituteNextPosition(ctx, j, last, end);
}

void EvaluateTwoSubstitutes(RulesContext& ctx, int i, int j) {
  BuildLineWindow(ctx);
  if (ctx.recordWins != kFalse) ApplyChosenFreeSubstitutes(ctx);
  PlaceFirstTwo(ctx, i, j);
  ScoreAssignment(ctx, i, j, 0);
}

void EvaluateThreeSubstitutes(RulesContext& ctx, int i, int j, int k) {
  BuildLineWindow(ctx);
  int a = 2;
  int b = 3;
  if (i > 0)
    SubstituteNextPosition(ctx, i, -1, a);
  else
    a = 0;
  if (j > 0)
    SubstituteNextPosition(ctx, j, a, b);
  else
    b = i != 0 ? a + 1 : 0;
  int end = 4;
  if (k > 0) SubstituteNextPosition(ctx, k, b, end);
  ScoreAssignment(ctx, i, j, k);
}

void EvaluateMixedSubstitutes(RulesContext& ctx, int i, int j, int k) {
  BuildLineWindow(ctx);
  PlaceFirstTwo(ctx, i, j);
  if (k > 0) {
    const auto [second, replacement] = ctx.substitutes.substituteEntries[1][1];
    // Only a reel that shows the second substitute itself: one the first
    // substitute turned into it stands for nothing more.
    for (int r = 0; r < kReels; ++r) {
      if (ctx.linePictures[r] != second || !ctx.tables().substitutesOnReel(second, r) ||
          ((ctx.substitutedReels >> r) & 1u) != 0)
        continue;
      ctx.linePictures[r] = replacement;
      SetSubstituteMultiplier(ctx, kTrue, replacement);
      ctx.markSubstituted(r);
      break;
    }
  }
  ScoreAssignment(ctx, i, j, k);
}

// --- The choice of the best try ---

void TryEachSubstitutePicture(RulesContext& ctx) {
  SubstituteScratch& search = ctx.substitutes;
  for (int slot = 0; slot < search.freeSubstituteCount; ++slot) {
    const int substitute = search.freeSubstitutes[slot][0];
    for (int c = 1; c <= ctx.tables().pictureCount; ++c) {
      if (!ctx.tables().substitutes(substitute, c)) continue;
      search.freeSubstitutes[slot][1] = c;
      BuildLineWindow(ctx);
      ApplySubstitutePicture(ctx, slot);
      search.freeSubstituteTallies[slot][c] = LinePaid(ctx);
    }
  }
}

// Ties go to the highest indexes, found first from 4 downwards; a free
// substitute changes only when it beats every total seen before.
void PickBestSubstitution(RulesContext& ctx) {
  SubstituteScratch& search = ctx.substitutes;
  if (search.freeSubstituteCount > 0) TryEachSubstitutePicture(ctx);
  std::int64_t best = 0;
  // Assignments not tried this line total nothing and cannot be chosen.
  const auto& [lastI, lastJ, lastK] = search.triedUpTo;
  for (int i = std::min(lastI, 4); i >= 0; --i)
    for (int j = std::min(lastJ, 4); j >= 0; --j)
      for (int k = std::min(lastK, 4); k >= 0; --k)
        if (search.assignmentTallies[i][j][k] > best) {
          best = search.assignmentTallies[i][j][k];
          search.currentAssignment = {i, j, k};
        }
  // Slots without a free substitute total nothing and keep no pick.
  for (int slot = 0; slot < search.freeSubstituteCount; ++slot) {
    int pick = 0;
    for (int c = 0; c <= ctx.tables().pictureCount; ++c) {
      if (search.freeSubstituteTallies[slot][c] > best) {
        pick = c;
        best = search.freeSubstituteTallies[slot][c];
      }
      search.freeSubstituteTallies[slot][c] = 0;
    }
    search.freeSubstitutes[slot][1] = pick;
  }
  ctx.recordWins = kTrue;
}

// Four or more of one substitute: every one becomes the picture it met.
void SubstituteEverywhere(RulesContext& ctx) {
  BuildLineWindow(ctx);
  const auto [substitute, replacement] = ctx.substitutes.substituteEntries[0][1];
  for (int r = 0; r < kReels; ++r) {
    if (ctx.linePictures[r] == substitute) {
      ctx.linePictures[r] = replacement;
      ctx.markSubstituted(r);
    } else {
      SetSubstituteMultiplier(ctx, kTrue, ctx.linePictures[r]);
    }
  }
  ctx.recordWins = kTrue;
  ScoreLine(ctx);
}

// Highest entry index the tries of two or three substitute positions use:
// 2 x the pictures met - 1, and at least every entry the scan recorded, so
// that each position may keep its picture or take any picture met (three
// substitutes meeting one or two pictures record more entries than that).
int lastEntryIndex(const SubstituteScratch& search) {
  const int positions = search.substitutePositionCount[0];
  return std::min(std::max(2 * positions - 1, search.entryCounts[0]), kAssignmentIndexes - 1);
}

void SearchOneSubstitutePicture(RulesContext& ctx) {
  SubstituteScratch& search = ctx.substitutes;
  const int positions = search.substitutePositionCount[0];
  const int last = lastEntryIndex(search);
  switch (search.substituteMode[0]) {
    case 1:
      for (int i = 0; i <= std::min(positions, kAssignmentIndexes - 1); ++i) EvaluateOneSubstitute(ctx, i);
      PickBestSubstitution(ctx);
      EvaluateOneSubstitute(ctx, search.currentAssignment[0]);
      break;
    case 2:
      for (int i = 0; i <= last; ++i)
        for (int j = 0; j <= last; ++j) EvaluateTwoSubstitutes(ctx, i, j);
      PickBestSubstitution(ctx);
      EvaluateTwoSubstitutes(ctx, search.currentAssignment[0], search.currentAssignment[1]);
      break;
    case 3:
      for (int i = 0; i <= last; ++i)
        for (int j = 0; j <= last; ++j)
          for (int k = 0; k <= last; ++k) EvaluateThreeSubstitutes(ctx, i, j, k);
      PickBestSubstitution(ctx);
      EvaluateThreeSubstitutes(ctx, search.currentAssignment[0], search.currentAssignment[1],
                               search.currentAssignment[2]);
      break;
    default:
      SubstituteEverywhere(ctx);
      break;
  }
}

void SearchTwoSubstitutePictures(RulesContext& ctx) {
  SubstituteScratch& search = ctx.substitutes;
  int lastI = 1, lastJ = 0, lastK = 1;
  if (search.substitutePositionCount[0] == 2 || search.substitutePositionCount[1] == 2) {
    if (search.substitutePositionCount[1] == 2) {
      std::swap(search.substituteEntries[0], search.substituteEntries[1]);
      std::swap(search.entryCounts[0], search.entryCounts[1]);
      std::swap(search.substituteMode[0], search.substituteMode[1]);
      std::swap(search.substitutePositionCount[0], search.substitutePositionCount[1]);
    }
    lastI = 2;
    lastJ = 2;
  } else if (search.substituteMode[0] == 2) {
    lastJ = 1;
  }
  for (int i = 0; i <= lastI; ++i)
    for (int j = 0; j <= lastJ; ++j)
      for (int k = 0; k <= lastK; ++k) EvaluateMixedSubstitutes(ctx, i, j, k);
  PickBestSubstitution(ctx);
  const auto [i, j, k] = search.currentAssignment;
  EvaluateMixedSubstitutes(ctx, i, j, k);
}

// --- Which search the line needs ---

void ScoreWithFreeSubstitutesOnly(RulesContext& ctx) {
  ScoreAssignment(ctx, 0, 0, 0);  // the unchanged line
  PickBestSubstitution(ctx);
  BuildLineWindow(ctx);
  ApplyChosenFreeSubstitutes(ctx);
  ScoreLine(ctx);
}

// The cells the complete search may change, on the line as read (the
// window, and the held pictures that stay through every try): each cell of a
// substitute that met a picture on its own, each free substitute's cells
// together.
AssignmentGroups FindAssignmentGroups(const RulesContext& ctx, const LineScan& scan) {
  const RulesTables& tables = ctx.tables();
  const SubstituteScratch& search = ctx.substitutes;
  ReelValues line = ctx.windowLinePictures[ctx.currentLine];
  for (int r = 0; r < kReels; ++r)
    if (ctx.fixedPositions[r] != kFalse) line[r] = ctx.linePictures[r];
  AssignmentGroups found;
  for (int r = 0; r < kReels; ++r) {
    const int s = line[r];
    if (!scan.met[s] || !tables.substitutesOnReel(s, r)) continue;
    RulesTables::PictureMask elsewhere = 0;
    for (int r2 = 0; r2 < kReels; ++r2)
      if (r2 != r) elsewhere |= 1u << line[r2];
    found.groups[found.count++] = {1u << r, tables.substitutesFor[s] & elsewhere};
  }
  for (int slot = 0; slot < search.freeSubstituteCount; ++slot) {
    const int s = search.freeSubstitutes[slot][0];
    RulesTables::ReelMask reels = 0;
    for (int r = 0; r < kReels; ++r)
      if (line[r] == s && tables.substitutesOnReel(s, r)) reels |= 1u << r;
    found.groups[found.count++] = {reels, tables.substitutesFor[s]};
  }
  return found;
}

void CountSubstitutePositions(SubstituteScratch& search) {
  const auto& entries = search.substituteEntries;
  search.substitutePositionCount[0] =
      static_cast<int>(std::count_if(search.candidatePositions.begin(), search.candidatePositions.end(),
                                     [](int position) { return position != -1; }));
  search.substituteMode[0] = 1;
  for (int k = 2; k <= 5; ++k)
    if (entries[0][k][0] != 0 && entries[0][k][1] == 0) ++search.substituteMode[0];
  if (entries[1][1][0] == 0) return;
  if (entries[1][2][0] != 0) {
    search.substitutePositionCount[1] = 2;
  } else {
    search.substitutePositionCount[1] = 1;
    search.substituteMode[1] = 1;
  }
}

}  // namespace

// The search on one line: the scan records, for the first two substitute
// pictures, the pictures they meet and where (the entries); substitutes that
// met nothing become free substitutes. The entries' count then picks the
// search: each assignment of entries to the substitute positions is tried and
// its line total kept, the best total (free substitutes' pictures included)
// is chosen, and the line is scored once more with it to record its wins.
void SearchSubstitutes(RulesContext& ctx) {
  if (!LineHoldsSubstitute(ctx)) {
    ctx.recordWins = kTrue;
    ScoreLine(ctx);
    return;
  }
  ctx.pictureMultipliers.fill(1);
  SubstituteScratch& search = ctx.substitutes;
  search.startLine();
  LineScan scan;
  ScanLineSubstitutes(ctx, scan);
  CollectFreeSubstitutes(ctx, scan);
  if (search.substituteEntries[0][1][0] == 0) {
    if (search.freeSubstituteCount == 0) {
      ctx.recordWins = kTrue;
      ScoreLine(ctx);
      return;
    }
    ScoreWithFreeSubstitutesOnly(ctx);
  } else {
    CountSubstitutePositions(search);
    if (search.substitutePositionCount[1] == 0)
      SearchOneSubstitutePicture(ctx);
    else
      SearchTwoSubstitutePictures(ctx);
  }
  // Four substitutes all become the one picture they meet, whatever the
  // total; the complete search keeps that unless a cell keeping itself pays more.
  const bool everywhere = search.substitutePositionCount[1] == 0 && search.substituteMode[0] >= 4;
  // The entry tries reach every assignment of one substitute picture; with
  // more, the complete search checks their choice.
  const int pictures = std::popcount(scan.metSubstitutes) + search.freeSubstituteCount;
  if (pictures > 1 || everywhere) ScoreBestOfEveryAssignment(ctx, FindAssignmentGroups(ctx, scan));
}

}  // namespace tavlero
