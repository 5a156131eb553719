#pragma once
// The cheat counter: while it is 1 or more, the next spin turns every reel
// until the counter's picture lies on the middle line, and is not charged.

#include "rules/RulesContext.h"

namespace tavlero {

// cheat -1 (the cheat command, a spin follows): arms or steps the counter
// down through the pictures half, half - 1, ..., 1, half again, where half
// is the number of pictures in play halved (halves to even). cheat 0 (an
// ordinary spin): switches it off, keeping where the next cheat continues.
void StepCheatPicture(RulesContext& ctx, Flag cheat);

}  // namespace tavlero
