/*
 * Turns uniform draws into whole numbers by scaling, shifting and flooring, one draw per call.
 */
#include "reels/ReelDraws.h"

#include "platform/RandomSource.h"

#include <cmath>

namespace tavlero::reels {

int ReelDraws::whole(double scale, double offset) {
  return static_cast<int>(std::floor(scale * static_cast<double>(next()) + offset));
}

float SharedRandomDraws::next() { return source_.next(); }

}  // namespace tavlero::reels
