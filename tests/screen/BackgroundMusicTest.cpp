/*
 * Checks how the background track is stepped: a positive order plays tracks in turn, a negative
 * one varies them, zero changes nothing.
 */
#include "screen/BackgroundMusic.h"

#include <gtest/gtest.h>

namespace tavlero::screen {
namespace {

TEST(BackgroundMusic, InTurnWrapsAfterTheLastTrack) {
  // Order 4 of 4 wraps to 1, and the track is 43 plus the order; the false flag does not hold back
  // a positive order.
  MusicSteps m{4, 47, 0};
  EXPECT_TRUE(StepBackgroundOrder(m, 4, false));
  EXPECT_EQ(m.order, 1);
  EXPECT_EQ(m.nextTrack, 44);
  EXPECT_TRUE(StepBackgroundOrder(m, 4, false));
  EXPECT_EQ(m.order, 2);
  EXPECT_EQ(m.nextTrack, 45);
}

TEST(BackgroundMusic, VaryingOrderRepeatsOnceThenMovesOn) {
  // Next and last track are both 47, so the repeat is over and the step moves on.
  MusicSteps m{-2, 47, 47};
  EXPECT_TRUE(StepBackgroundOrder(m, 7, true));
  EXPECT_EQ(m.order, -3);
  EXPECT_EQ(m.nextTrack, 50);
  EXPECT_TRUE(StepBackgroundOrder(m, 7, true));  // 50 recorded: plays once more
  EXPECT_EQ(m.lastTrack, 50);
  EXPECT_EQ(m.nextTrack, 50);
  EXPECT_TRUE(StepBackgroundOrder(m, 7, true));
  EXPECT_EQ(m.nextTrack, 44);
}

TEST(BackgroundMusic, VaryingCounterWrapsAtTheTrackCount) {
  // The magnitude wraps from 3 to 1 and the sign stays, so the order remains varying.
  MusicSteps m{-3, 44, 0};
  StepBackgroundOrder(m, 3, true);
  EXPECT_EQ(m.order, -1);
}

TEST(BackgroundMusic, NoStepWithoutOrderOrWhileTheGameRuns) {
  MusicSteps none{0, 45, 0};
  EXPECT_FALSE(StepBackgroundOrder(none, 7, true));
  EXPECT_EQ(none.nextTrack, 45);
  // With a negative order, the false flag blocks the step.
  MusicSteps busy{-2, 45, 0};
  EXPECT_FALSE(StepBackgroundOrder(busy, 7, false));
  EXPECT_EQ(busy.order, -2);
}

TEST(BackgroundMusic, OptionSwitchFlipsTheOrderKeepingItsMagnitude) {
  int order = 3;
  EXPECT_FALSE(VaryingBackgroundOrder(order));
  ToggleBackgroundOrder(order);
  EXPECT_EQ(order, -3);
  EXPECT_TRUE(VaryingBackgroundOrder(order));
  ToggleBackgroundOrder(order);
  EXPECT_EQ(order, 3);
}

}  // namespace
}  // namespace tavlero::screen
