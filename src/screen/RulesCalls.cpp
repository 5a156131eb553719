#include "screen/RulesCalls.h"

#include "rules/RulesContext.h"
#include "rules/SpinEvaluation.h"

// The feature, cheat and money-back parts of the play rules are built apart
// from the evaluation; the game screen calls them once they are in the tree.
#if __has_include("rules/FeatureSequences.h")
#include "rules/FeatureSequences.h"
#define TAVLERO_HAVE_FEATURE_SEQUENCES 1
#endif
#if __has_include("rules/FeatureTriggers.h")
#include "rules/FeatureTriggers.h"
#define TAVLERO_HAVE_FEATURE_TRIGGERS 1
#endif
#if __has_include("rules/CheatPicture.h")
#include "rules/CheatPicture.h"
#define TAVLERO_HAVE_CHEAT_PICTURE 1
#endif
#if __has_include("rules/MoneyBackSlots.h")
#include "rules/MoneyBackSlots.h"
#define TAVLERO_HAVE_MONEY_BACK_SLOTS 1
#endif

namespace tavlero::screen {

void ResetFeatures() {
  RulesContext& ctx = rulesContext();
  ctx.bind(game());
#ifdef TAVLERO_HAVE_FEATURE_SEQUENCES
  ResetFeatureState(ctx);
#else
  ctx.refreshTables();
#endif
}

void EvaluateSpin(LineWinCounts& lineWinCount, LineWins& lineWins) {
  EvaluateSpinPrizes(rulesContext(), lineWinCount, lineWins);
}

void EvaluateTriggers(int& freeGameNumber, int& freeSpinNumber, int& featureSet, Flag& featureIsGames,
                      TriggerResult& result) {
#ifdef TAVLERO_HAVE_FEATURE_TRIGGERS
  EvaluateFeatureTriggers(rulesContext(), freeGameNumber, freeSpinNumber, featureSet, featureIsGames,
                          result.gamesQueued, result.spinsQueued, result.sequenceStarted);
#else
  (void)freeGameNumber, (void)freeSpinNumber, (void)featureSet, (void)featureIsGames;
  result = {};
#endif
}

bool NextSequence(int& featureSet, int& freeGameNumber, int& freeSpinNumber, Flag& featureIsGames) {
#ifdef TAVLERO_HAVE_FEATURE_SEQUENCES
  return NextFeatureSequence(rulesContext(), featureSet, freeGameNumber, freeSpinNumber, featureIsGames) != 0;
#else
  (void)featureSet, (void)featureIsGames;
  freeGameNumber = 0;
  freeSpinNumber = 0;
  return true;
#endif
}

HeldCells StepHeldReels(bool directionChanged) {
  HeldCells cells{};
#ifdef TAVLERO_HAVE_FEATURE_SEQUENCES
  const auto held = StepFeatureReels(rulesContext(), toFlag(directionChanged));
  for (size_t r = 0; r < cells.size(); ++r)
    for (size_t k = 0; k < 4; ++k) cells[r][k] = held[r][k];
#else
  (void)directionChanged;
#endif
  return cells;
}

void StepCheat(bool cheat) {
#ifdef TAVLERO_HAVE_CHEAT_PICTURE
  StepCheatPicture(rulesContext(), toFlag(cheat));
#else
  (void)cheat;
#endif
}

void UpdateMoneyBackRecords(bool compress) {
#ifdef TAVLERO_HAVE_MONEY_BACK_SLOTS
  UpdateMoneyBackSlots(game().gameSettings, toFlag(compress));
#else
  (void)compress;
#endif
}

int PackStepBet(int stepValue, int bet) {
#ifdef TAVLERO_HAVE_MONEY_BACK_SLOTS
  return PackMoneyBackStepBet(stepValue, bet);
#else
  (void)bet;
  return stepValue;
#endif
}

}  // namespace tavlero::screen
