/*
 * Uses the counter's sign as the on/off switch, so an ordinary spin can store the next picture
 * without leaving the cheat on.
 */
#include "rules/CheatPicture.h"

#include <cmath>

namespace tavlero {

void StepCheatPicture(RulesContext& ctx, Flag cheat) {
  const int half = static_cast<int>(std::nearbyint(ctx.definition().auxPictureCount / 2.0));
  int& counter = ctx.cheatPicture;
  if (cheat != kFalse) {
    if (counter == 0 || counter == 1)
      counter = half;
    else if (counter < 0)
      counter = -counter;
    else
      counter -= 1;
  } else if (counter == 1) {
    counter = -half;
  } else if (counter > 1) {
    // From 3 this stores -2, and the next cheat resumes at 2.
    counter = -(counter - 1);
  }
}

}  // namespace tavlero
