/*
 * Checks the inputs, classifies the pictures, then builds the five strips one reel after another
 * from a single sequence of draws. Each strip starts as shuffled plain stops in a working row,
 * receives its scatters, and has neighbouring repeats broken up before it is written out whole.
 * The first reel that fails ends the run and its result goes back to the caller.
 */
#include "reels/ReelStripGenerator.h"

#include "platform/RandomSource.h"
#include "reels/GenerationInputs.h"
#include "reels/NeighbourRepeats.h"
#include "reels/PictureClassification.h"
#include "reels/ScatterPlacement.h"
#include "reels/StripShuffle.h"

namespace tavlero::reels {
namespace {

void writeStops(int reelIndex, const ReelRow& stops, int last, ReelConfiguration::Strips& strips) {
  for (int s = 1; s <= last; ++s) strips[s][reelIndex] = stops[s];
}

ReelGeneration generateStrip(int reelIndex, int n, const ReelConfiguration::Counts& counts,
                             ReelConfiguration::Strips& strips, const GameDefinition& def, ReelDraws& draws) {
  using enum GenerationFailure;
  const int reel = reelIndex + 1;
  const ScatterPlan plan = ScatterPlanOf(def);
  // Plain pictures fill the front of the row and leave room for the scatters: with 6 scatter stops
  // in the plan they take stops 1..18.
  const int plainStops = kStops - plan.totalStops();
  ReelRow stops{};
  switch (ShufflePlainStops(n, counts, reel, def.prizeTable, plainStops, draws, stops)) {
    case ShuffleOutcome::shuffled:
      break;
    case ShuffleOutcome::countsDoNotFit:
      return {reelSum, reel, 0, 0};
    case ShuffleOutcome::noArrangement:
      return {noArrangement, reel, 0, 0};
  }
  writeStops(reelIndex, stops, plainStops, strips);
  if (def.scatterCount > 0) {
    const int empty = PlaceScatterStops(plan, draws, stops);
    if (empty != 0) {
      // A nonzero result is the stop left empty, so the row is written up to that stop and its
      // number is returned as the value.
      writeStops(reelIndex, stops, empty, strips);
      return {scatterPlacement, reel, 0, empty};
    }
  }
  // Repeats are handled after the scatters are in, because placing them changes which stops are
  // neighbours.
  BreakNeighbourRepeats(stops, plan.firstPicture, plan.secondPicture, draws);
  writeStops(reelIndex, stops, kStops, strips);
  return {};
}

}  // namespace

ReelGeneration GenerateReelStrips(int n, const ReelConfiguration::Counts& counts, ReelConfiguration::Strips& strips,
                                  GameDefinition& def, ReelDraws& draws) {
  const ReelGeneration inputs = CheckGenerationInputs(n, counts, def);
  if (!inputs.ok()) return inputs;
  // This must follow the check, so that refused inputs leave def alone, and precede the strips,
  // which read the scatter data and prize table from def.
  ClassifyPictures(n, counts, def);
  for (int i = 0; i < kReels; ++i) {
    const ReelGeneration reel = generateStrip(i, n, counts, strips, def, draws);
    if (!reel.ok()) return reel;
  }
  return {};
}

ReelGeneration GenerateReelStrips(int n, const ReelConfiguration::Counts& counts, ReelConfiguration::Strips& strips,
                                  GameDefinition& def) {
  return GenerateReelStrips(n, counts, strips, def, randomSource());
}

ReelGeneration GenerateReelStrips(int n, const ReelConfiguration::Counts& counts, ReelConfiguration::Strips& strips,
                                  GameDefinition& def, RandomSource& random) {
  SharedRandomDraws draws(random);
  return GenerateReelStrips(n, counts, strips, def, draws);
}

}  // namespace tavlero::reels
