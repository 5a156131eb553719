/*
 * Keeps the free sequences waiting on each line and slot and moves from one to the next.
 * StoreFeatureSequence writes a trigger's stops into a queue place; when a sequence ends,
 * NextFeatureSequence closes it and searches the lines for another, and the matching resume
 * function shifts that queue so its first entry becomes the running record in ctx.lineStops.
 * StepFeatureReels then reads this record to hold reels for the next spin. Slots 0 and 1 are free
 * games, higher ones free spins, and the sign of a stored stop tells whether its reel took part in
 * the trigger.
 */
#include "rules/FeatureSequences.h"

#include "rules/ReelStrips.h"

#include <algorithm>
#include <cstdlib>

namespace tavlero {

namespace {

bool validPicture(int picture) { return picture >= 1 && picture <= kMaxPictures; }

// Moves the waiting sequences of the slot on ctx.currentLine down one place
// and makes the first the running one.
bool TakeNextFromQueue(RulesContext& ctx, int slot) {
  const int line = ctx.currentLine;
  // The running sequence sits in place 0 and the waiting ones from 1. With a count of 2, places 1
  // and 2 move to 0 and 1 and place 2 is emptied. The count itself is not lowered here: a sequence
  // still counts while it runs, until NextFeatureSequence closes it.
  const int count = std::min(ctx.pendingCounts[line][slot], kMaxQueuedSequences);
  if (count <= 0) return false;
  auto& queue = ctx.pendingSequences[line][slot];
  for (int q = 1; q <= count; ++q) queue[q - 1] = queue[q];
  ctx.lineStops[line] = queue[0];
  queue[count] = {};
  ctx.featureLine = line;
  return true;
}

// The reels a resumed free-spins sequence holds: those whose line cell still
// shows the feature picture (or a substitute for it); a scatter counts in
// its rows.
void RebuildHoldMarks(RulesContext& ctx) {
  const GameDefinition& def = ctx.definition();
  const int line = ctx.currentLine;
  const LineStopRecord& record = ctx.lineStops[line];
  const int p = record[featurePictureField];
  // The stops refer to the direction in which the trigger fell, so the cells are looked up with
  // that direction and not with the current one.
  const int d = record[triggerDirectionField] < 0 ? -1 : 1;
  for (int r = 0; r < kReels; ++r) {
    ctx.holdMarks[r] = 0;
    const int s = record[r];
    // Zero or negative stops belong to reels that were not required by the trigger, and these are
    // not held.
    if (s <= 0 || !validPicture(p)) continue;
    if (def.prizeTable[p][scatterColumn] == 1) {
      if (StripPicture(def, r, StopMovedBy(s, -d)) == p || StripPicture(def, r, StopMovedBy(s, -2 * d)) == p ||
          (line == 0 && StripPicture(def, r, s) == p))
        ctx.holdMarks[r] = p;
    } else {
      const int q = StripPicture(def, r, StopMovedBy(s, -d - LineOffset(line)));
      if (q == p || def.substitutesFor[q][p] == kTrue) ctx.holdMarks[r] = p;
    }
  }
}

// The feature slot a picture owns; a picture owning several uses the first.
int OwnedSlot(const GameDefinition& def, int picture) {
  // A picture of 0 or less is refused before the search, so it cannot match a slot that holds the
  // same value.
  if (picture <= 0) return -1;
  for (int slot = 0; slot < kFeatureSlots; ++slot)
    if (def.featurePictures[slot] == picture) return slot;
  return -1;
}

// A substitute holds the reel only if it is also enabled there; that table counts reels from 1,
// hence r + 1. A scatter may lie one stop to either side of the line's cell as well.
bool ReelHeldForSequence(const RulesContext& ctx, int r, int s, int dir, int offset, int picture) {
  if (!validPicture(picture)) return false;
  const GameDefinition& def = ctx.definition();
  const int cell = StopMovedBy(s, -dir - offset);
  const int q = StripPicture(def, r, cell);
  if (q == picture || (def.substitutesFor[q][picture] == kTrue && def.substituteReels[q][r + 1] == kTrue))
    return true;
  return def.prizeTable[picture][scatterColumn] == 1 &&
         (StripPicture(def, r, StopMovedBy(cell, dir)) == picture ||
          StripPicture(def, r, StopMovedBy(cell, -dir)) == picture);
}

// Stop offsets of the four cells of a held reel, by direction and by whether
// the direction turned round: [dir +1, -1][unchanged, changed][cell].
constexpr int kCellDeltas[2][2][4] = {
    {{-3, 0, -1, -2}, {1, -2, -1, 0}},
    {{3, 0, 1, 2}, {-1, 2, 1, 0}},
};

}  // namespace

int LineOffset(int line) { return line == 1 ? -1 : line == 2 ? 1 : 0; }

// Use this after the definition has changed, since it also refreshes the tables; ClearFeatureState
// is enough otherwise.
void ResetFeatureState(RulesContext& ctx) {
  ClearFeatureState(ctx);
  ctx.refreshTables();
}

// Empties queues, counts, hold marks and line stops, but leaves runningFeatureSet and
// runningFeatureIsGames as they are.
void ClearFeatureState(RulesContext& ctx) {
  ctx.holdMarks.fill(0);
  for (auto& counts : ctx.pendingCounts) counts.fill(0);
  for (auto& line : ctx.pendingSequences)
    for (auto& slot : line)
      for (auto& place : slot) place.fill(0);
  ctx.featureSubstituteLines.fill(kFalse);
  for (auto& stops : ctx.lineStops) stops.fill(0);
  ctx.featureLine = 0;
  ctx.freeGamesCount = 0;
  ctx.freeSpinsCount = 0;
}

// Must run while matchedPattern still describes the trigger on ctx.currentLine. A slot or place
// out of range is ignored, and pendingCounts is left to the caller.
void StoreFeatureSequence(RulesContext& ctx, int slot, int place) {
  if (slot < 0 || slot >= kFeatureSlots || place < 0 || place >= kQueuePlaces) return;
  const int line = ctx.currentLine;
  LineStopRecord& record = ctx.pendingSequences[line][slot][place];
  for (int r = 0; r < kReels; ++r) {
    // The old sign is dropped before the new one is set. Stop 14 stays 14 on a required reel and
    // becomes -14 elsewhere, optional reels included, because their pattern entry is negative.
    const int stop = std::abs(ctx.lineStops[line][r]);
    record[r] = ctx.matchedPattern[r] > 0 ? stop : -stop;
  }
  record[featurePictureField] = ctx.definition().featurePictures[slot];
  record[triggerDirectionField] = ctx.spinDirection;
}

// Free games hold no reels, so marks left by earlier free spins are wiped. Nothing is changed if
// the queue is empty.
Flag ResumeFreeGamesSequence(RulesContext& ctx, int slot, int& featureSet, int& freeGameNumber,
                             int& /*freeSpinNumber*/, Flag& featureIsGames) {
  if (!TakeNextFromQueue(ctx, slot)) return kFalse;
  ctx.freeGamesCount = 1;
  ctx.runningFeatureIsGames = kTrue;
  ctx.runningFeatureSet = slot;
  ctx.holdMarks.fill(0);
  freeGameNumber = 1;
  featureIsGames = kTrue;
  featureSet = slot;
  return kTrue;
}

Flag ResumeFreeSpinsSequence(RulesContext& ctx, int slot, int& featureSet, int& /*freeGameNumber*/,
                             int& freeSpinNumber, Flag& featureIsGames) {
  if (!TakeNextFromQueue(ctx, slot)) return kFalse;
  ctx.freeSpinsCount = 1;
  ctx.runningFeatureIsGames = kFalse;
  // Free-spins slots start at 2, so slot 3 is set 1.
  ctx.runningFeatureSet = slot - 2;
  freeSpinNumber = 1;
  featureIsGames = kFalse;
  featureSet = slot - 2;
  // Has to follow TakeNextFromQueue, which puts the resumed record into ctx.lineStops where the
  // marks are read from.
  RebuildHoldMarks(ctx);
  return kTrue;
}

// The result reads the other way round from the resume functions: kFalse means another sequence
// was started, kTrue that none was waiting and the feature state has been cleared.
Flag NextFeatureSequence(RulesContext& ctx, int& featureSet, int& freeGameNumber, int& freeSpinNumber,
                         Flag& featureIsGames) {
  const GameDefinition& def = ctx.definition();
  const int set = std::clamp(ctx.runningFeatureSet, 0, 1);
  // Turns the set back into its slot: free spins of set 1 close slot 3.
  const int closed = ctx.runningFeatureIsGames == kTrue ? set : set + 2;
  int& count = ctx.pendingCounts[ctx.featureLine][closed];
  count = std::max(count - 1, 0);
  auto& running = ctx.pendingSequences[ctx.featureLine][closed][0];
  // Only the reel stops are zeroed; the picture and direction fields of the record stay.
  std::fill(running.begin(), running.begin() + kReels, 0);

  ctx.freeGamesCount = 0;
  ctx.freeSpinsCount = 0;
  freeGameNumber = 0;
  freeSpinNumber = 0;
  ctx.featureSubstituteLines[ctx.featureLine] = kFalse;

  const int used = std::clamp(def.featurePictureSlotsUsed, 0, kFeatureSlots);
  for (int line = 0; line <= ctx.linesBetMinusOne(); ++line) {
    // The resume functions work on ctx.currentLine, so it must be set before they are called, and
    // it stays on the line where a sequence was found.
    ctx.currentLine = line;
    // Walking the order backwards gives its last used entry the first chance on each line.
    for (int k = used; k >= 1; --k) {
      const int slot = OwnedSlot(def, def.featurePictureOrder[k - 1]);
      if (slot < 0) continue;
      const Flag resumed =
          slot < 2 ? ResumeFreeGamesSequence(ctx, slot, featureSet, freeGameNumber, freeSpinNumber, featureIsGames)
                   : ResumeFreeSpinsSequence(ctx, slot, featureSet, freeGameNumber, freeSpinNumber, featureIsGames);
      if (resumed == kTrue) return kFalse;
    }
  }
  ClearFeatureState(ctx);  // the definition has not changed: its digests stay
  return kTrue;
}

// Works out which reels stay held for the next spin and returns the stops of their four cells;
// released reels keep zeros in the result.
HeldCellStops StepFeatureReels(RulesContext& ctx, Flag directionChanged) {
  const int line = ctx.featureLine;
  const int offset = LineOffset(line);
  const int dir = ctx.spinDirection < 0 ? -1 : 1;
  LineStopRecord& record = ctx.lineStops[line];
  const int picture = record[featurePictureField];
  // The stored stops are relative to the trigger's direction and are shifted before use if the
  // spin now runs the other way, with their sign preserved.
  const bool turnedRound = record[triggerDirectionField] != dir;
  for (int r = 0; r < kReels; ++r) {
    ctx.reelLastDirection[r] = dir;
    // Row 0 of the new direction lies two stops further along.
    if (turnedRound && record[r] != 0)
      record[r] = record[r] > 0 ? StopMovedBy(record[r], 2 * dir) : -StopMovedBy(-record[r], 2 * dir);
    const int s = record[r];
    // A negative stop marks a reel outside the trigger, which is released even if its cell shows
    // the picture.
    ctx.reelHeld[r] = toFlag(s >= 0 && ReelHeldForSequence(ctx, r, s, dir, offset, picture));
  }
  HeldCellStops cells{};
  const auto& deltas = kCellDeltas[dir > 0 ? 0 : 1][directionChanged != kFalse ? 1 : 0];
  for (int r = 0; r < kReels; ++r) {
    if (ctx.reelHeld[r] == kFalse) {
      // A released reel takes the stop from triggerLineStops, replacing the one stored with the
      // sequence.
      record[r] = ctx.triggerLineStops[line][r];
      continue;
    }
    const int s = record[r];
    ctx.reelStops[r] = StopMovedBy(s, dir * offset);
    // With s = 20, direction 1 and no change of direction, the cells are 17, 20, 19 and 18, before
    // any wrap round the strip.
    for (int k = 0; k < 4; ++k) cells[r][k] = StopMovedBy(s, deltas[k]);
  }
  return cells;
}

}  // namespace tavlero
