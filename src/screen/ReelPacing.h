#pragma once
// How fast the reel steps run on screen. The steps and their draws are
// fixed by the game; only their pace is chosen here, so that a spin takes
// about as long on every machine: the slow phases (start, stopping) run one
// step a frame at 60 frames a second, the full-speed phases a number of
// steps that grows with the speed class (which multiplies their count).

#include "screen/ReelAnimation.h"

namespace tavlero::screen {

constexpr double kSlowStepsPerSecond = 60.0;
constexpr double kFastStepsPerSecondPerClass = 18.0;
constexpr double kCachingStepsPerSecond = 180.0;

double StepsPerSecond(ReelAnimation::Phase phase, int speedClass);

// The steps due after elapsedMs, carrying the unspent time in budgetMs.
// Stops early when the phase changes its pace; the caller asks again.
int StepsDue(double& budgetMs, double stepsPerSecond);

}  // namespace tavlero::screen
