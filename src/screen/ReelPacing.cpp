/*
 * Sets the pace of the steps for each phase and converts saved-up time into whole steps, leaving
 * the remainder for the next frame.
 */
#include "screen/ReelPacing.h"

#include <algorithm>
#include <cmath>

namespace tavlero::screen {

double StepsPerSecond(ReelAnimation::Phase phase, int speedClass) {
  switch (phase) {
    case ReelAnimation::Phase::FullSpeed:
    case ReelAnimation::Phase::CheatSearch:
      // Classes up to 3 stay at 60, as 3 * 18 is 54; class 4 gives 72.
      return std::max(kSlowStepsPerSecond, kFastStepsPerSecondPerClass * std::max(speedClass, 1));
    case ReelAnimation::Phase::Caching:
      return kCachingStepsPerSecond;
    default:
      return kSlowStepsPerSecond;
  }
}

int StepsDue(double& budgetMs, double stepsPerSecond) {
  const double msPerStep = 1000.0 / stepsPerSecond;
  // At 60 steps a second, 40 ms yields 2 steps and about 6.7 ms stays in the budget.
  const int steps = static_cast<int>(std::floor(budgetMs / msPerStep));
  budgetMs -= steps * msPerStep;
  return steps;
}

}  // namespace tavlero::screen
