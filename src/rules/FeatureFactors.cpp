/*
 * Reads the win multiplier and no-prize bonus from the parameter set whose picture the feature
 * line's record holds.
 */
#include "rules/FeatureFactors.h"

#include <algorithm>

namespace tavlero {

FeatureFactors RunningFeatureFactors(const RulesContext& ctx, int freeGameNumber, int freeSpinNumber) {
  const GameDefinition& def = ctx.definition();
  const int picture = ctx.lineStops[ctx.featureLine][featurePictureField];
  if (freeSpinNumber > 0) {
    const auto& params = def.freeSpinsParams[picture == def.featurePictures[2] ? 0 : 1];
    // Only the multiplier is clamped, so a stored 0 becomes 1; the bonus passes through unchanged.
    return {std::max(params[12], 1), params[13]};
  }
  if (freeGameNumber > 0) {
    const auto& params = def.freeGamesParams[picture == def.featurePictures[0] ? 0 : 1];
    return {std::max(params[6], 1), params[7]};
  }
  return {};
}

}  // namespace tavlero
