/*
 * Checks timer state and reel step arithmetic directly, without starting the program or waiting
 * for time to pass.
 */
#include "DeskFixture.h"

#include "screen/ReelPacing.h"

namespace tavlero::screen::test {
namespace {

TEST(GameTimer, KeepsTheGamesIntervalWhateverThePace) {
  testApplication();
  GameTimer::setPace(0);
  GameTimer timer("Prizemeter", 288);
  timer.setInterval(1000);
  timer.start();
  EXPECT_TRUE(timer.isActive());
  EXPECT_EQ(timer.interval(), 1000);  // the meter's pause is recognised by it
  timer.setInterval(0);               // interval 0 stops a timer
  EXPECT_FALSE(timer.isActive());
  timer.start();
  EXPECT_FALSE(timer.isActive());
  // The pace is static, so it would carry over into later tests.
  GameTimer::setPace(1.0);
}

TEST(ReelPacing, SlowPhasesRunAFrameAStepAndFullSpeedGrowsWithTheClass) {
  EXPECT_EQ(StepsPerSecond(ReelAnimation::Phase::Start, 72), kSlowStepsPerSecond);
  EXPECT_EQ(StepsPerSecond(ReelAnimation::Phase::Stopping, 72), kSlowStepsPerSecond);
  // 18 * 72 = 1296 steps a second.
  EXPECT_EQ(StepsPerSecond(ReelAnimation::Phase::FullSpeed, 72), 18.0 * 72);
  EXPECT_EQ(StepsPerSecond(ReelAnimation::Phase::FullSpeed, 1), kSlowStepsPerSecond);
  double budget = 50;  // ms
  // At 60 steps a second a step costs about 16.67 ms, so 50 ms pays for three and leaves nothing,
  // while 10 ms pays for none.
  EXPECT_EQ(StepsDue(budget, 60), 3);
  EXPECT_NEAR(budget, 0, 1e-9);
  budget = 10;
  EXPECT_EQ(StepsDue(budget, 60), 0);
  EXPECT_NEAR(budget, 10, 1e-9);  // carried to the next frame
}

}  // namespace
}  // namespace tavlero::screen::test
