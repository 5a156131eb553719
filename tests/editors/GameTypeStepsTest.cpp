/*
 * Checks the step rules behind the panel's arrows as plain functions, without a model or a window.
 * Jackpot and bounded boxes take a value and a direction and give the next value, while the bet
 * multiplier arrow changes a set of five linked boxes in place and reports whether the index of
 * the choice in use must be cleared. Tables of single steps come first, then a long pseudo-random
 * run that checks the order of the multipliers after each arrow.
 */
#include "editors/GameTypeSteps.h"

#include <gtest/gtest.h>
#include <vector>

namespace tavlero::editors {
namespace {

TEST(GameTypeSteps, JackpotStartClimbsItsLadderAndComesBackTheSameWay) {
  // Steps widen on the way up: by 1 to 10, by 10 to 50, by 50 to 250, then by 250 to 1000. Each
  // neighbouring pair is tried in both directions.
  const std::vector<int> ladder = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 20, 30, 40, 50, 100, 150, 200, 250, 500, 750, 1000};
  for (std::size_t i = 0; i + 1 < ladder.size(); ++i) {
    EXPECT_EQ(jackpotStartStep(ladder[i], true), ladder[i + 1]) << ladder[i];
    EXPECT_EQ(jackpotStartStep(ladder[i + 1], false), ladder[i]) << ladder[i + 1];
  }
  // An empty result means that no step was taken, at the top as well as beyond it. The caller then
  // leaves the pot alone.
  EXPECT_FALSE(jackpotStartStep(1000, true));
  EXPECT_FALSE(jackpotStartStep(1250, true));
  EXPECT_EQ(jackpotStartStep(1, false), 1);  // a step all the same: the pot is set
  EXPECT_FALSE(jackpotStartStep(0, false));
}

TEST(GameTypeSteps, BoundedBoxesStopAtTheirEnds) {
  struct Range {
    int box, low, high, step;
  };
  const Range ranges[] = {{jackpotGrowthBox, 1, 10, 1},      {startCashBox, 50, 500, 50},
                          {moneyBackThresholdBox, 0, 10, 1}, {moneyBackSpinsBox, 2, 15, 1},
                          {substituteMultiplierBox, 1, 3, 1}, {naturalsMultiplierBox, 1, 3, 1}};
  for (const Range& r : ranges) {
    EXPECT_EQ(boundedStep(r.box, r.high, true), r.high) << r.box;
    EXPECT_EQ(boundedStep(r.box, r.low, false), r.low) << r.box;
    // One step short of an end must land exactly on it: for the starting cash 500 - 50 = 450, and
    // up from there gives 500.
    EXPECT_EQ(boundedStep(r.box, r.high - r.step, true), r.high) << r.box;
    EXPECT_EQ(boundedStep(r.box, r.low + r.step, false), r.low) << r.box;
  }
}

// One arrow click on the five linked boxes. Boxes are numbered 7 to 11, so box 7 is the first
// value; 0 marks a free box. clearsIndex is the expected return value.
struct ArrowCase {
  std::array<int, 5> before;
  int box;
  bool up;
  std::array<int, 5> after;
  bool clearsIndex;
};

TEST(GameTypeSteps, BetMultipliersStayStrictlyIncreasing) {
  const ArrowCase cases[] = {
      {{1, 2, 5, 0, 0}, 8, true, {1, 3, 5, 0, 0}, true},
      {{1, 2, 5, 0, 0}, 7, true, {1, 2, 5, 0, 0}, false},   // no room below 2
      {{1, 2, 5, 0, 0}, 9, false, {1, 2, 4, 0, 0}, true},
      {{1, 2, 5, 0, 0}, 8, false, {1, 0, 0, 0, 0}, true},   // meets 1: leaves with the later ones
      {{1, 2, 0, 0, 0}, 9, true, {1, 2, 3, 0, 0}, true},    // the free box takes the next value
      {{1, 10, 0, 0, 0}, 9, true, {1, 10, 0, 0, 0}, true},  // nothing above 10, the index is cleared
      {{1, 0, 0, 0, 0}, 7, false, {1, 0, 0, 0, 0}, false},
      {{3, 0, 0, 0, 0}, 7, false, {2, 0, 0, 0, 0}, true},
      {{1, 2, 3, 4, 0}, 11, true, {1, 2, 3, 4, 5}, true},
      {{1, 2, 3, 10, 0}, 11, true, {1, 2, 3, 10, 0}, false},
      {{1, 2, 3, 4, 10}, 11, true, {1, 2, 3, 4, 10}, false},
      {{1, 2, 3, 4, 9}, 11, true, {1, 2, 3, 4, 10}, true},
      {{1, 2, 3, 4, 5}, 11, false, {1, 2, 3, 4, 0}, true},
      {{1, 2, 3, 4, 9}, 11, false, {1, 2, 3, 4, 8}, true},
  };
  for (const ArrowCase& c : cases) {
    BetMultiplierBoxes boxes;
    boxes.values = c.before;
    // All boxes are open here, so that the table tests the values alone.
    boxes.enabled = {true, true, true, true, true};
    EXPECT_EQ(betMultiplierArrow(boxes, c.box, c.up), c.clearsIndex) << c.box;
    EXPECT_EQ(boxes.values, c.after) << c.box << (c.up ? " up" : " down");
  }
}

TEST(GameTypeSteps, RemovingAChoiceDisablesTheBoxesAfterItAndAFreeBoxEnablesTheNext) {
  BetMultiplierBoxes boxes;
  boxes.values = {1, 2, 5, 0, 0};
  boxes.enabled = {true, true, true, true, false};
  // Box 8 goes from 2 to 1, meets the 1 before it and is emptied together with the 5 after it. It
  // stays open as the first free box, while those behind it close.
  betMultiplierArrow(boxes, 8, false);
  EXPECT_EQ(boxes.enabled, (std::array<bool, 5>{true, true, false, false, false}));
  // The free box takes 2, the value after 1, and box 9 opens as the next free one.
  betMultiplierArrow(boxes, 8, true);
  EXPECT_EQ(boxes.values, (std::array<int, 5>{1, 2, 0, 0, 0}));
  EXPECT_EQ(boxes.enabled, (std::array<bool, 5>{true, true, true, false, false}));
}

// Whatever the arrows do, the used choices stay strictly increasing within 1..10.
TEST(GameTypeSteps, NoRunOfArrowsBreaksTheOrder) {
  BetMultiplierBoxes boxes;
  boxes.values = {1, 0, 0, 0, 0};
  boxes.enabled = {true, true, false, false, false};
  unsigned seed = 12345;
  for (int n = 0; n < 20000; ++n) {
    // Unsigned arithmetic wraps by definition, and the seed is fixed, so a failure can be
    // repeated. Higher bits choose the box and bit 8 the direction.
    seed = seed * 1103515245u + 12345u;
    const int box = 7 + static_cast<int>((seed >> 16) % 5);
    // A closed box has no working arrow, so the draw is skipped.
    if (!boxes.enabled[static_cast<std::size_t>(box - 7)]) continue;
    betMultiplierArrow(boxes, box, (seed >> 8) & 1);
    int previous = 0;
    bool ended = false;
    // After the first 0 all later values must be 0 too. Starting previous at 0 also keeps the
    // first choice at 1 or more.
    for (int v : boxes.values) {
      if (v == 0) ended = true;
      if (ended) {
        ASSERT_EQ(v, 0);
        continue;
      }
      ASSERT_GT(v, previous);
      ASSERT_LE(v, 10);
      previous = v;
    }
  }
}

}  // namespace
}  // namespace tavlero::editors
