#include "rules/SpinEvaluation.h"

#include "rules/LinePayment.h"
#include "rules/LineScoring.h"
#include "rules/ReelStrips.h"
#include "rules/SubstituteSearch.h"
#include "store/SettingSlots.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace tavlero {

namespace {

// A stop outside 1..24 (never set, or damaged) is read as the stop it wraps to.
int normalisedStop(int stop) {
  if (stop >= 1 && stop <= kStops) return stop;
  return ((stop - 1) % kStops + kStops) % kStops + 1;
}

// The three rows of one reel, counted from the side the pictures enter. A
// held reel shows its stored stop in row 0 whatever the line of its sequence.
int BuildReelRows(RulesContext& ctx, int r) {
  const int s = normalisedStop(ctx.reelStops[r]);
  int first = s;  // stop of row 0; rows 1 and 2 follow one and two stops against d
  int d = ctx.spinDirection < 0 ? -1 : 1;
  if (ctx.reelHeld[r] != kFalse) {
    d = ctx.reelLastDirection[r] < 0 ? -1 : 1;
    if (ctx.featureLine == 1) first = StopMovedBy(s, d);
    if (ctx.featureLine == 2) first = StopMovedBy(s, -d);
  }
  const auto& rows = ctx.tables().reelRows[r][d > 0 ? 0 : 1][first];
  ctx.windowRow0[r] = rows[0];
  ctx.windowRow1[r] = rows[1];
  ctx.windowRow2[r] = rows[2];
  return rows[3];
}

// Where each scatter picture shows in the window; scatters pay from it.
void FindScatters(RulesContext& ctx, const std::array<int, kReels>& rowMasks) {
  const RulesTables& tables = ctx.tables();
  RulesTables::PictureMask scatters = tables.scatterPictures;
  while (scatters != 0) {
    const int p = std::countr_zero(scatters);
    scatters &= scatters - 1;
    RulesTables::ReelMask shown = 0;
    for (int r = 0; r < kReels; ++r) shown |= ((static_cast<unsigned>(rowMasks[r]) >> p) & 1u) << r;
    ctx.scatterReels[p] = shown;
    int cells = 0;
    if (ctx.definition().prizeTable[p][paysAnyPositionColumn] == 1)
      for (int r = 0; r < kReels; ++r)
        cells += (ctx.windowRow0[r] == p) + (ctx.windowRow1[r] == p) + (ctx.windowRow2[r] == p);
    ctx.scatterCells[p] = cells;  // only pictures paying in any position count cells
  }
}

// The line's pictures as the window shows them; the top row holds the highest
// of the three stops: the leading row after a downward turn, the trailing one
// after an upward turn.
void StartLine(RulesContext& ctx, int line) {
  ctx.currentLine = line;
  // Entries beyond those last written are zero already.
  for (int e = 1; e <= ctx.winRecordsInUse[line]; ++e) ctx.winRecords[line][e] = {};
  ctx.winRecordsInUse[line] = 0;
  ctx.recordWins = kFalse;
  ReelValues& window = ctx.windowLinePictures[line];
  if (line == 0) {
    window = ctx.windowRow1;
  } else {
    const ReelValues& downward = line == 1 ? ctx.windowRow0 : ctx.windowRow2;
    const ReelValues& upward = line == 1 ? ctx.windowRow2 : ctx.windowRow0;
    for (int r = 0; r < kReels; ++r) window[r] = ctx.reelLastDirection[r] == 1 ? downward[r] : upward[r];
  }
  ctx.linePictures = window;
  ctx.fixedPositions.fill(kFalse);
  ctx.fixedReels = 0;
  ctx.substitutedPositions.fill(kFalse);
  ctx.substitutedReels = 0;
}

// On the line of a running free sequence whose trigger counted a substitute,
// a substitute standing on a held reel stays the held feature picture.
void TakeHeldPictures(RulesContext& ctx) {
  const GameDefinition& def = ctx.definition();
  const int line = ctx.currentLine;
  if (std::all_of(ctx.holdMarks.begin(), ctx.holdMarks.end(), [](int mark) { return mark <= 0; })) {
    ctx.unheldLinePictures[line] = ctx.linePictures;
    return;
  }
  const bool substituteCounted = line == ctx.featureLine && ctx.featureSubstituteLines[line] == kTrue;
  for (int r = 0; r < kReels; ++r) {
    const int mark = ctx.holdMarks[r];
    const int onLine = ctx.linePictures[r];
    if (mark <= 0) {
      ctx.unheldLinePictures[line][r] = onLine;
    } else if (substituteCounted && mark <= kMaxPictures && mark != onLine &&
               def.substitutesFor[onLine][mark] == kTrue) {
      ctx.linePictures[r] = mark;
      ctx.fixedPositions[r] = kTrue;
      ctx.fixedReels |= 1u << r;
    }
  }
}

void CopyLineRecords(const RulesContext& ctx, LineWinCounts& lineWinCount, LineWins& lineWins) {
  const int line = ctx.currentLine;
  const int count = ctx.winRecordCounts[line];
  lineWinCount[line] = count;
  // The context's entries beyond the count are zero.
  std::copy(ctx.winRecords[line].begin() + 1, ctx.winRecords[line].end(), lineWins[line].begin() + 1);
}

}  // namespace

void EvaluateSpinPrizes(RulesContext& ctx, LineWinCounts& lineWinCount, LineWins& lineWins) {
  std::array<int, kReels> rowMasks;
  for (int r = 0; r < kReels; ++r) rowMasks[r] = BuildReelRows(ctx, r);
  FindScatters(ctx, rowMasks);
  ctx.winRecordCounts.fill(0);
  const int lastLine = ctx.linesBetMinusOne();
  const bool highestWinPays = ctx.definition().gameSettings[slot::allWinsPay] == 0;
  for (int line = 0; line <= lastLine; ++line) {
    StartLine(ctx, line);
    TakeHeldPictures(ctx);
    SearchSubstitutes(ctx);
    MarkLineRecords(ctx, ctx.winRecords[line], ctx.winRecordCounts[line]);
    if (highestWinPays) ctx.winRecordCounts[line] = KeepHighestWins(ctx, ctx.winRecords[line], ctx.winRecordCounts[line]);
    CopyLineRecords(ctx, lineWinCount, lineWins);
  }
  for (int line = lastLine + 1; line < kBetLines; ++line) lineWinCount[line] = 0;
}

}  // namespace tavlero
