#pragma once
// The test machine with feature pictures: F owns free-games slot A and G
// free-spins slot A, tested in the order F, G (so G first). Every pattern
// parameter starts off; each test switches on what it needs.

#include "RulesTestDesign.h"
#include "rules/FeatureTriggers.h"

namespace tavlero::test {

inline GameDefinition featureDesign() {
  GameDefinition def = testDesign();
  def.featurePictures = {F, 0, G, 0};
  def.featurePictureOrder = {F, G, 0, 0};
  def.featurePictureSlotsUsed = 2;
  def.freeGamesParams[0][8] = 10;  // games per sequence
  def.freeGamesParams[0][9] = 1;   // cumulative limit
  def.freeSpinsParams[0][14] = 5;
  def.freeSpinsParams[0][15] = 1;
  return def;
}

// The game screen's side of the trigger call.
struct FeatureCounters {
  int freeGameNumber = 0;
  int freeSpinNumber = 0;
  int featureSet = 0;
  Flag featureIsGames = kFalse;
  Flag gamesQueued = kFalse;
  Flag spinsQueued = kFalse;
  Flag sequenceStarted = kFalse;
};

// A spin at `stop` on every reel, scored, then its triggers tested.
inline void spinAndTrigger(RulesContext& ctx, FeatureCounters& c, int stop = 10, int direction = 1) {
  for (int line = 0; line < kBetLines; ++line)
    for (int r = 0; r < kReels; ++r)
      if (ctx.reelHeld[r] == kFalse) ctx.lineStops[line][r] = stop;
  spinAt(ctx, stop, direction);
  EvaluateFeatureTriggers(ctx, c.freeGameNumber, c.freeSpinNumber, c.featureSet, c.featureIsGames,
                          c.gamesQueued, c.spinsQueued, c.sequenceStarted);
}

}  // namespace tavlero::test
