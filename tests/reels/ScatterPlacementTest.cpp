/*
 * Tests the placing of scatter stops on a reel whose plain stops are already arranged.
 * DrawScatterTargets turns one draw for each scatter stop into target stops, and PlaceScatterStops
 * puts the scatters there and moves the displaced pictures to the end of the reel. The first test
 * pins the targets for chosen draws, the second runs through every combination of gaps, and the
 * last gives plans that fit no pattern. Pictures 1 and 2 serve as the scatters, with the first
 * having at least as many stops as the second in a valid plan.
 */
#include "reels/ScatterPlacement.h"

#include "ReelDesigns.h"
#include "ScatterPlaces.h"
#include "ScriptedDraws.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tavlero::reels {
namespace {

// A pattern without a second scatter gets picture 0 and no stops for it.
ScatterPlan PlanOf(ScatterPattern pattern) { return {1, pattern.first, pattern.second > 0 ? 2 : 0, pattern.second}; }

TEST(ScatterPlacement, GapsAreDrawnAsEachPatternSays) {
  struct Case {
    ScatterPattern pattern;
    std::vector<float> draws;
    std::vector<int> first, second;
  };
  // Draws of 0.1 give the smallest gap, 0.9 the largest.
  const std::vector<Case> cases = {
      {{1, 0}, {0.1f}, {7}, {}},
      {{1, 0}, {0.9f}, {8}, {}},
      {{2, 0}, {0.9f, 0.1f}, {8, 15}, {}},
      {{4, 0}, {0.1f, 0.5f, 0.9f, 0.5f}, {4, 9, 15, 20}, {}},
      {{1, 1}, {0.9f, 0.9f}, {5}, {12}},
      {{2, 1}, {0.1f, 0.9f, 0.1f}, {4, 9}, {10}},
      {{2, 2}, {0.1f, 0.9f, 0.1f, 0.9f}, {4, 9}, {10, 17}},
      {{4, 1}, {0.1f, 0.9f, 0.1f, 0.1f, 0.9f}, {4, 9, 13, 17}, {11}},
      {{4, 2}, {0.1f, 0.1f, 0.9f, 0.1f, 0.1f, 0.1f}, {4, 8, 13, 17}, {9, 18}},
      {{4, 4}, {0.9f, 0.1f, 0.9f, 0.1f, 0.1f, 0.9f, 0.1f, 0.9f}, {5, 9, 14, 18}, {6, 11, 15, 20}},
  };
  for (const Case& c : cases) {
    ScriptedDraws draws;
    for (float r : c.draws) draws.add(r);
    const ScatterTargets targets = DrawScatterTargets(PlanOf(c.pattern), draws);
    const std::string name = std::to_string(c.pattern.first) + "," + std::to_string(c.pattern.second);
    EXPECT_EQ(draws.left(), 0u) << name;
    EXPECT_EQ(draws.taken(), static_cast<long>(c.draws.size())) << name;
    // Targets are stored from index 1, so the comparison skips entry 0.
    EXPECT_EQ(std::vector<int>(targets.first.begin() + 1, targets.first.begin() + 1 + c.pattern.first), c.first)
        << name;
    EXPECT_EQ(std::vector<int>(targets.second.begin() + 1, targets.second.begin() + 1 + c.pattern.second), c.second)
        << name;
  }
}

// Every combination of gap draws of every pattern, one attempt each: only
// four gaps of 6 with one four-stop scatter, and four gaps of 5 with two,
// leave a stop empty; every other placement keeps the plain stops and puts
// the scatters where the pattern allows.
TEST(ScatterPlacement, OnlyTheKnownGapRunsLeaveAStopEmpty) {
  for (const ScatterPattern& pattern : AllScatterPatterns()) {
    if (pattern.first == 0) continue;
    const ScatterPlan plan = PlanOf(pattern);
    const int drawsPerAttempt = pattern.first + pattern.second;
    // A single four-stop scatter has three possible gaps; every other draw has two outcomes. That
    // makes 81 combinations for 4,0 and 256 for 4,4.
    const int firstOutcomes = pattern.second == 0 && pattern.first == 4 ? 3 : 2;
    int combinations = 1;
    for (int k = 0; k < drawsPerAttempt; ++k) combinations *= k < pattern.first ? firstOutcomes : 2;
    int failures = 0;
    for (int combo = 0; combo < combinations; ++combo) {
      ScriptedDraws draws;
      std::vector<int> outcome;
      // Reads combo as a number with one digit for each draw, lowest first. For 4,0 combo 80 gives
      // 2, 2, 2, 2, which is four gaps of 6.
      for (int k = 0, rest = combo; k < drawsPerAttempt; ++k) {
        const int base = k < pattern.first ? firstOutcomes : 2;
        outcome.push_back(rest % base);
        // Aims at the middle of the outcome's interval, away from rounding at its edges: outcome 2
        // of 3 becomes about 0.83.
        draws.add(static_cast<float>((rest % base + 0.5) / base));
        rest /= base;
      }
      ReelRow stops{};
      const int plain = kStops - plan.totalStops();
      // Every plain stop gets its own number, apart from scatters 1 and 2, so a lost or doubled
      // stop shows up.
      for (int s = 1; s <= plain; ++s) stops[s] = 100 + s;
      // The last argument allows a single attempt; a retry would draw beyond the script and could
      // hide the failure.
      const int empty = PlaceScatterStops(plan, draws, stops, 1);
      const bool allLargest = std::all_of(outcome.begin(), outcome.begin() + pattern.first,
                                          [&](int o) { return o == firstOutcomes - 1; });
      const bool expectFailure = pattern.first == 4 && (pattern.second == 0 || pattern.second == 4) && allLargest;
      const std::string name = std::to_string(pattern.first) + "," + std::to_string(pattern.second) + " combo " +
                               std::to_string(combo) + ": " + Describe(stops);
      ASSERT_EQ(empty != 0, expectFailure) << name;
      if (empty != 0) {
        ++failures;
        // These are the stops meant for the fourth displaced picture, after 20 or 16 plain ones.
        // Four gaps of 6 or of 5 make the same stop the fourth target, so nothing is there to
        // move.
        EXPECT_EQ(empty, pattern.second == 0 ? 24 : 20) << name;
        continue;
      }
      std::vector<int> shown(stops.begin() + 1, stops.end());
      std::sort(shown.begin(), shown.end());
      std::vector<int> expected;
      for (int k = 0; k < pattern.first; ++k) expected.push_back(1);
      for (int k = 0; k < pattern.second; ++k) expected.push_back(2);
      for (int s = 1; s <= plain; ++s) expected.push_back(100 + s);
      std::sort(expected.begin(), expected.end());
      // Sorted, the reel must hold exactly the scatter stops and the untouched set of plain
      // numbers; where they stand is checked next.
      ASSERT_EQ(shown, expected) << name;
      ASSERT_EQ(ScatterPlaceFault(stops, 1, pattern.first, 2, pattern.second), "") << name;
    }
    // One run of four gaps of 6; four gaps of 5 with any steps of the second.
    const int expectedFailures = pattern.first != 4 ? 0 : pattern.second == 0 ? 1 : pattern.second == 4 ? 16 : 0;
    EXPECT_EQ(failures, expectedFailures) << pattern.first << "," << pattern.second;
  }
}

TEST(ScatterPlacement, AnUnplaceablePlanDrawsNothing) {
  // Three stops, a second scatter larger than the first, and no scatter at all: each must report
  // failure without using a draw.
  for (const ScatterPlan& plan : {ScatterPlan{1, 3, 0, 0}, ScatterPlan{1, 1, 2, 2}, ScatterPlan{1, 0, 0, 0}}) {
    ScriptedDraws draws;
    ReelRow stops{};
    EXPECT_NE(PlaceScatterStops(plan, draws, stops), 0);
    EXPECT_EQ(draws.taken(), 0);
  }
}

}  // namespace
}  // namespace tavlero::reels
