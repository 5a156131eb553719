#pragma once
// The play rules' state: one context per player of the rules.
//
// A RulesContext reads one game definition (held by const reference, never
// changed) and owns everything the rules write: the reel positions and the
// visible window, the win records of the last evaluation, the substitute
// scratch, the free-feature state (pending sequences, hold marks, counters)
// and the cheat counter. The game screen uses the process-wide instance
// rulesContext(), bound to game(); a test or a simulation worker makes its
// own, one per thread. Contexts share nothing, so several may evaluate at
// once as long as nobody edits the definition meanwhile.
//
// The procedures are free functions taking the context:
//   SpinEvaluation.h    EvaluateSpinPrizes (scores every bet line)
//   FeatureTriggers.h   EvaluateFeatureTriggers (starts or queues free sequences)
//   FeatureSequences.h  ResetFeatureState, NextFeatureSequence, StepFeatureReels
//   FeatureFactors.h    the running sequence's prize multiplier and no-win bonus
//   CheatPicture.h      StepCheatPicture
//   MoneyBackSlots.h    UpdateMoneyBackSlots and the step-bet packing (settings only)
//
// A spin on the game screen: set reelStops, spinDirection, reelLastDirection
// (the reels' stops as they landed) and lineStops[line][0..4] for the lines
// whose reels turned, then EvaluateSpinPrizes, then EvaluateFeatureTriggers.
// At the first game or spin of a sequence call StepFeatureReels and draw the
// held cells it returns. When a sequence's games or spins are used up call
// NextFeatureSequence.
//
// freeGamesCount and freeSpinsCount have one owner: this context. The save
// reads PlayState's copies, so the game screen copies them to play() before
// it saves.
//
// After the definition changes (a load, the configuration), call
// ResetFeatureState or refreshTables() before the next evaluation: the
// evaluation reads digests of the definition built at those points.

#include "rules/RulesTables.h"
#include "rules/SubstituteScratch.h"
#include "rules/WinRecords.h"
#include "store/GameRecords.h"

#include <array>

namespace tavlero {

constexpr int kFeatureSlots = 4;   // 0, 1 free games A and B; 2, 3 free spins A and B
constexpr int kQueuePlaces = 11;   // place 0 the running sequence, 1..10 waiting ones
constexpr int kMaxQueuedSequences = kQueuePlaces - 1;

using ReelValues = std::array<int, kReels>;
using ReelFlags = std::array<Flag, kReels>;

class RulesContext {
 public:
  explicit RulesContext(const GameDefinition& definition);

  // Reads another definition from now on; the state is kept.
  void bind(const GameDefinition& definition);
  const GameDefinition& definition() const { return *definition_; }
  const RulesTables& tables() const { return tables_; }
  void refreshTables() { tables_.build(*definition_); }

  // The last bet line (0..2): linesBetMinusOne of the settings, unless a
  // caller that must not touch the settings (a simulation) overrides it.
  int linesBetMinusOne() const;
  void overrideLinesBet(int linesMinusOne) { linesBetOverride_ = linesMinusOne; }
  void followLinesBetSetting() { linesBetOverride_ = -1; }

  // --- Reels, set by the caller before an evaluation ---
  ReelValues reelStops{1, 1, 1, 1, 1};        // stop 1..24 of reels 0..4
  ReelFlags reelHeld{};
  int spinDirection = 1;                      // +1 down, -1 up
  ReelValues reelLastDirection{1, 1, 1, 1, 1};
  int featureLine = 0;                        // line of the running free sequence

  // --- Visible window of the last evaluation: rows counted from the side the
  // pictures enter (row 0 the leading cell) ---
  ReelValues windowRow0{}, windowRow1{}, windowRow2{};
  int windowCell(int row, int reel) const {
    return row == 0 ? windowRow0[reel] : row == 1 ? windowRow1[reel] : windowRow2[reel];
  }

  // --- Evaluation records (read by the trigger check after the evaluation) ---
  int currentLine = 0;
  ReelValues linePictures{};
  std::array<int, kMaxPictures + 1> pictureMultipliers{};
  ReelFlags substitutedPositions{};
  RulesTables::ReelMask substitutedReels = 0;  // the same as reel bits
  void markSubstituted(int reel) {
    substitutedPositions[reel] = kTrue;
    substitutedReels |= 1u << reel;
  }
  ReelFlags fixedPositions{};
  RulesTables::ReelMask fixedReels = 0;  // the same as reel bits
  std::array<ReelValues, kBetLines> windowLinePictures{};
  std::array<ReelValues, kBetLines> unheldLinePictures{};
  Flag recordWins = kFalse;
  LineWinCounts winRecordCounts{};
  LineWins winRecords{};
  LineWinCounts winRecordsInUse{};  // highest entry written since the line was cleared
  SubstituteScratch substitutes;
  // Per scatter picture, from the window: reels showing it, and for one that
  // pays in any position the cells showing it.
  std::array<RulesTables::ReelMask, kMaxPictures + 1> scatterReels{};
  std::array<int, kMaxPictures + 1> scatterCells{};

  // --- Free-feature state ---
  ReelValues holdMarks{};                 // feature picture held per reel, <= 0 none
  std::array<Flag, kBetLines> featureSubstituteLines{};
  ReelValues matchedPattern{};
  ReelFlags substituteUsedForTrigger{};
  std::array<ReelValues, kBetLines> triggerLineStops{};
  std::array<std::array<int, kFeatureSlots>, kBetLines> pendingCounts{};
  // [line][slot][queue place][field]
  std::array<std::array<std::array<LineStopRecord, kQueuePlaces>, kFeatureSlots>, kBetLines>
      pendingSequences{};
  std::array<LineStopRecord, kBetLines> lineStops{};
  Flag runningFeatureIsGames = kFalse;
  int runningFeatureSet = 0;
  Flag sequenceStarted = kFalse;
  Flag gamesQueued = kFalse;
  Flag spinsQueued = kFalse;
  Flag startedFromIdle = kFalse;
  int freeGamesCount = 0;   // number of the free game being played, 0 none
  int freeSpinsCount = 0;

  // --- Cheat ---
  int cheatPicture = 0;     // > 0 the picture of the next spin, < 0 off

 private:
  const GameDefinition* definition_;
  RulesTables tables_;
  int linesBetOverride_ = -1;
};

// The game screen's context, bound to game().
RulesContext& rulesContext();

}  // namespace tavlero
