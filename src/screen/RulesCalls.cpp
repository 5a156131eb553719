/*
 * Hands the game screen's requests to the play rules, turning bool into Flag and rule results into
 * the screen's own types. ResetFeatures is the one call here that binds the shared rules context
 * to the current game record; the other calls that use the context take its binding as they find
 * it. Results come back through reference parameters or return values.
 */
#include "screen/RulesCalls.h"

#include "rules/CheatPicture.h"
#include "rules/FeatureSequences.h"
#include "rules/FeatureTriggers.h"
#include "rules/MoneyBackSlots.h"
#include "rules/RulesContext.h"
#include "rules/SpinEvaluation.h"

namespace tavlero::screen {

void ResetFeatures() {
  RulesContext& ctx = rulesContext();
  ctx.bind(game());
  ResetFeatureState(ctx);
}

void EvaluateSpin(LineWinCounts& lineWinCount, LineWins& lineWins) {
  EvaluateSpinPrizes(rulesContext(), lineWinCount, lineWins);
}

void EvaluateTriggers(int& freeGameNumber, int& freeSpinNumber, int& featureSet, Flag& featureIsGames,
                      TriggerResult& result) {
  EvaluateFeatureTriggers(rulesContext(), freeGameNumber, freeSpinNumber, featureSet, featureIsGames,
                          result.gamesQueued, result.spinsQueued, result.sequenceStarted);
}

bool NextSequence(int& featureSet, int& freeGameNumber, int& freeSpinNumber, Flag& featureIsGames) {
  // The rules answer with a number; nonzero becomes the true that means nothing is pending.
  return NextFeatureSequence(rulesContext(), featureSet, freeGameNumber, freeSpinNumber, featureIsGames) != 0;
}

HeldCells StepHeldReels(bool directionChanged) {
  const auto held = StepFeatureReels(rulesContext(), toFlag(directionChanged));
  // Zeroed first, then entries 0 to 3 of each of the five held rows are copied.
  HeldCells cells{};
  for (size_t r = 0; r < cells.size(); ++r)
    for (size_t k = 0; k < 4; ++k) cells[r][k] = held[r][k];
  return cells;
}

void StepCheat(bool cheat) { StepCheatPicture(rulesContext(), toFlag(cheat)); }

void UpdateMoneyBackRecords(bool compress) { UpdateMoneyBackSlots(game().gameSettings, toFlag(compress)); }

int PackStepBet(int stepValue, int bet) { return PackMoneyBackStepBet(stepValue, bet); }

}  // namespace tavlero::screen
