#include "rules/FeatureTriggers.h"

#include "rules/FeaturePatterns.h"
#include "rules/FeatureSequences.h"

#include <algorithm>

namespace tavlero {

namespace {

// What distinguishes the two kinds of sequence in the trigger rules.
struct TriggerRules {
  bool games;
  int slot;          // queue slot 0..3
  int reset;         // 0: a new trigger replaces the running sequence
  int limit;         // most sequences of the slot counted on one line
  bool naturalsOnly;
};

TriggerRules gamesRules(const GameDefinition& def, int set) {
  const auto& params = def.freeGamesParams[set];
  return {true, set, params[5], params[9], params[4] == 1};
}

TriggerRules spinsRules(const GameDefinition& def, int set) {
  const auto& params = def.freeSpinsParams[set];
  return {false, set + 2, params[11], params[15], params[10] == 1};
}

bool SubstitutesOnReel(const GameDefinition& def, int s, int p, int reel) {
  return def.substitutesFor[s][p] == kTrue && def.substituteReels[s][reel + 1] == kTrue;
}

bool LineHasWinOf(const RulesContext& ctx, int picture, bool substitutedOnly) {
  const int line = ctx.currentLine;
  for (int e = 1; e <= ctx.winRecordCounts[line]; ++e) {
    const WinRecord& record = ctx.winRecords[line][e];
    if (record[winPictureField] == picture && (!substitutedOnly || record[substituteTookPartField] == 1))
      return true;
  }
  return false;
}

// A substitute at a reel may have served in a substituted win of another
// picture q that lies on the line where it could stand in for q.
bool SubstituteServedAnotherWin(const RulesContext& ctx, int substitute, int p) {
  const GameDefinition& def = ctx.definition();
  const int line = ctx.currentLine;
  for (int e = 1; e <= ctx.winRecordCounts[line]; ++e) {
    const WinRecord& record = ctx.winRecords[line][e];
    const int q = record[winPictureField];
    if (record[substituteTookPartField] != 1 || q == p) continue;
    for (int r2 = 0; r2 < kReels; ++r2)
      if (ctx.linePictures[r2] == q && SubstitutesOnReel(def, substitute, q, r2)) return true;
  }
  return false;
}

// The line as the trigger of picture p sees it: a substitute may count as p,
// unless it took part in another picture's win.
void TakeTriggerLinePictures(RulesContext& ctx, int p) {
  const GameDefinition& def = ctx.definition();
  const int line = ctx.currentLine;
  RulesTables::PictureMask onLine = 0;
  for (int r = 0; r < kReels; ++r) {
    ctx.linePictures[r] = ctx.holdMarks[r] > 0 ? ctx.windowLinePictures[line][r] : ctx.unheldLinePictures[line][r];
    onLine |= 1u << ctx.linePictures[r];
  }
  // Without a substitute for or by p on the line, the line stays as read.
  const RulesTables& tables = ctx.tables();
  if ((tables.substitutesFor[p] & onLine) == 0 && (tables.substitutedBy[p] & onLine) == 0) return;
  for (int r = 0; r < kReels; ++r) {
    const int here = ctx.linePictures[r];
    if (SubstitutesOnReel(def, p, here, r)) {
      if (!LineHasWinOf(ctx, here, true)) continue;
      // p served as a substitute in that win and does not count for itself.
      for (int& picture : ctx.linePictures)
        if (picture == p) picture = here;
      ctx.featureSubstituteLines[line] = kTrue;
      return;
    }
    if (SubstitutesOnReel(def, here, p, r) && ctx.holdMarks[r] <= 0 && ctx.substituteUsedForTrigger[r] == kFalse) {
      if (SubstituteServedAnotherWin(ctx, here, p)) return;
      ctx.linePictures[r] = p;
      ctx.featureSubstituteLines[line] = kTrue;
    }
  }
}

bool NaturalsRuleRefuses(const RulesContext& ctx, const TriggerRules& rules, int p) {
  if (!rules.naturalsOnly) return false;
  const ReelValues& window = ctx.windowLinePictures[ctx.currentLine];
  for (int r = 0; r < kReels; ++r) {
    if (!rules.games && ctx.matchedPattern[r] <= 0) continue;
    if (SubstitutesOnReel(ctx.definition(), window[r], p, r)) return true;
  }
  return false;
}

int& runningCount(RulesContext& ctx, bool games) { return games ? ctx.freeGamesCount : ctx.freeSpinsCount; }

int runningSlot(const RulesContext& ctx) {
  const int set = std::clamp(ctx.runningFeatureSet, 0, 1);
  return ctx.runningFeatureIsGames == kTrue ? set : set + 2;
}

void DropOneFromRunningQueue(RulesContext& ctx) {
  int& count = ctx.pendingCounts[ctx.featureLine][runningSlot(ctx)];
  count = std::max(count - 1, 0);
}

// The matched pattern starts its sequence on the current line.
void StartSequence(RulesContext& ctx, const TriggerRules& rules, int set) {
  const int line = ctx.currentLine;
  ctx.featureLine = line;
  ctx.runningFeatureSet = set;
  runningCount(ctx, rules.games) = 1;
  ctx.runningFeatureIsGames = toFlag(rules.games);
  StoreFeatureSequence(ctx, rules.slot, 0);
  ctx.pendingCounts[line][rules.slot] = 1;
  ctx.holdMarks = ctx.matchedPattern;
}

// Queues behind the running sequence, up to the slot's cumulative limit; the
// queue holds at most ten waiting places whatever the limit says.
void QueueSequence(RulesContext& ctx, const TriggerRules& rules) {
  const int line = ctx.currentLine;
  int& count = ctx.pendingCounts[line][rules.slot];
  if (count >= std::min(rules.limit, kMaxQueuedSequences)) {
    ctx.substituteUsedForTrigger.fill(kFalse);
    return;
  }
  (rules.games ? ctx.gamesQueued : ctx.spinsQueued) = kTrue;
  const bool runningQueue = runningCount(ctx, rules.games) > 0 && line == ctx.featureLine &&
                            rules.slot == runningSlot(ctx);
  if (runningQueue) {
    StoreFeatureSequence(ctx, rules.slot, count);
    ++count;
  } else {
    ++count;
    StoreFeatureSequence(ctx, rules.slot, count);
  }
}

void ActOnMatch(RulesContext& ctx, const TriggerRules& rules, int set) {
  int& own = runningCount(ctx, rules.games);
  int& other = runningCount(ctx, !rules.games);
  if (own == 0 && other > 0) {
    if (rules.reset != 0) return QueueSequence(ctx, rules);
    // The running sequence of the other kind is cancelled.
    DropOneFromRunningQueue(ctx);
    ctx.pendingSequences[ctx.featureLine][runningSlot(ctx)][0].fill(0);
    other = 0;
    StartSequence(ctx, rules, set);
    ctx.sequenceStarted = kTrue;
  } else if (own == 0) {
    ctx.startedFromIdle = kTrue;
    StartSequence(ctx, rules, set);
  } else if (rules.reset == 0) {
    DropOneFromRunningQueue(ctx);
    StartSequence(ctx, rules, set);
    ctx.sequenceStarted = kTrue;
  } else {
    QueueSequence(ctx, rules);
  }
}

void CheckTrigger(RulesContext& ctx, const TriggerRules& rules, int set, int picture) {
  if (ctx.sequenceStarted == kTrue) return;
  const Flag matched =
      rules.games ? MatchFreeGamesPattern(ctx, set, picture) : MatchFreeSpinsPattern(ctx, set, picture);
  if (matched == kFalse || NaturalsRuleRefuses(ctx, rules, picture)) return;
  if (rules.reset == 0 && ctx.startedFromIdle == kTrue) return;
  ActOnMatch(ctx, rules, set);
}

void ScanLine(RulesContext& ctx, int line, const ReelValues& saved) {
  const GameDefinition& def = ctx.definition();
  ctx.currentLine = line;
  ctx.sequenceStarted = kFalse;
  for (int r = 0; r < kReels; ++r) {
    ctx.triggerLineStops[line][r] = ctx.lineStops[line][r];
    if (ctx.holdMarks[r] > 0)
      ctx.holdMarks[r] = line == ctx.featureLine ? saved[r] : ctx.windowLinePictures[line][r];
  }
  const int used = std::clamp(def.featurePictureSlotsUsed, 0, kFeatureSlots);
  for (int k = used; k >= 1; --k) {
    const int p = def.featurePictureOrder[k - 1];
    if (p < 1 || p > kMaxPictures) continue;
    if (def.prizeTable[p][scatterColumn] == 1 && line != 0) continue;
    TakeTriggerLinePictures(ctx, p);
    for (int slot = 0; slot < kFeatureSlots; ++slot) {
      if (def.featurePictures[slot] != p) continue;
      if (slot < 2)
        CheckFreeGamesTrigger(ctx, slot, p);
      else
        CheckFreeSpinsTrigger(ctx, slot - 2, p);
      break;
    }
  }
}

// The running sequence's record goes to its line, or the line is cleared.
void CopyRunningSequenceToFeatureLine(RulesContext& ctx) {
  LineStopRecord& target = ctx.lineStops[ctx.featureLine];
  const bool gamesRun = ctx.runningFeatureIsGames == kTrue && ctx.freeGamesCount > 0;
  const bool spinsRun = ctx.runningFeatureIsGames == kFalse && ctx.freeSpinsCount > 0;
  if (gamesRun || spinsRun)
    target = ctx.pendingSequences[ctx.featureLine][runningSlot(ctx)][0];
  else
    target.fill(0);
}

}  // namespace

void CheckFreeGamesTrigger(RulesContext& ctx, int set, int picture) {
  CheckTrigger(ctx, gamesRules(ctx.definition(), set), set, picture);
}

void CheckFreeSpinsTrigger(RulesContext& ctx, int set, int picture) {
  const auto& params = ctx.definition().freeSpinsParams[set];
  if (params[9] == 1 && LineHasWinOf(ctx, picture, false)) return;
  CheckTrigger(ctx, spinsRules(ctx.definition(), set), set, picture);
}

void EvaluateFeatureTriggers(RulesContext& ctx, int& freeGameNumber, int& freeSpinNumber, int& featureSet,
                             Flag& featureIsGames, Flag& gamesQueued, Flag& spinsQueued, Flag& sequenceStarted) {
  ctx.gamesQueued = kFalse;
  ctx.spinsQueued = kFalse;
  ctx.startedFromIdle = kFalse;
  // A cheat spin is a forced win: it must not start a free sequence.
  if (ctx.definition().featurePictureSlotsUsed > 0 && ctx.cheatPicture < 1) {
    ctx.freeGamesCount = freeGameNumber;
    ctx.freeSpinsCount = freeSpinNumber;
    ReelValues saved = ctx.holdMarks;
    for (int line = 0; line <= ctx.linesBetMinusOne(); ++line) {
      ScanLine(ctx, line, saved);
      if (ctx.sequenceStarted == kTrue) break;
      if (line == ctx.featureLine) saved = ctx.holdMarks;
    }
    sequenceStarted = ctx.sequenceStarted;
    if (ctx.sequenceStarted == kFalse)
      for (int r = 0; r < kReels; ++r)
        if (saved[r] != 0) ctx.holdMarks[r] = saved[r];
    ctx.substituteUsedForTrigger.fill(kFalse);
    freeGameNumber = ctx.freeGamesCount;
    freeSpinNumber = ctx.freeSpinsCount;
    featureSet = ctx.runningFeatureSet;
    featureIsGames = ctx.runningFeatureIsGames;
    gamesQueued = ctx.gamesQueued;
    spinsQueued = ctx.spinsQueued;
  }
  CopyRunningSequenceToFeatureLine(ctx);
}

}  // namespace tavlero
