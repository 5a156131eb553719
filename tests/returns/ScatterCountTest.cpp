// The scatter pays of the exact return against the play rules' evaluation
// of every window of the reel strips.

#include "DesignSketch.h"
#include "RandomDesigns.h"

#include "returns/ExactReturn.h"
#include "rules/SpinEvaluation.h"

#include <gtest/gtest.h>

using namespace tavlero;
using namespace tavlero::testing;

namespace {

// What the reels show of scatter q: per reel, the stops at which q is in one
// of the three rows (the stop and the two before it), and one stop of each
// kind. The strips keep its stops apart, so no window shows it twice.
struct ScatterVisibility {
  std::array<Count, 6> visible{};
  std::array<int, 6> shownAt{}, hiddenAt{};
};

ScatterVisibility VisibleStops(const TestDesign& d, int q) {
  ScatterVisibility v;
  for (int r = 1; r <= 5; ++r)
    for (int s = 1; s <= 24; ++s) {
      int shown = 0;
      for (int row = 0; row < 3; ++row) shown += d.strips[r - 1][(s - row + 23) % 24 + 1] == q;
      EXPECT_LE(shown, 1) << d.Describe();
      v.visible[r] += shown;
      (shown > 0 ? v.shownAt[r] : v.hiddenAt[r]) = s;
    }
  return v;
}

// The scatter pays of the play rules over every combination of stops: a
// window scored by EvaluateSpinPrizes for each set of reels showing q,
// weighted by the stops of each reel that show it or not.
Count ScatterPaysOfTheWindow(const TestDesign& d, int q) {
  const ScatterVisibility v = VisibleStops(d, q);
  const GameDefinition game = d.Definition();
  RulesContext rules(game);
  rules.overrideLinesBet(0);
  Count total = 0;
  for (unsigned mask = 0; mask < 32; ++mask) {
    Count weight = 1;
    for (int r = 1; r <= 5; ++r) {
      const bool shows = (mask >> (r - 1) & 1u) != 0;
      weight *= shows ? v.visible[r] : 24 - v.visible[r];
      rules.reelStops[r - 1] = shows ? v.shownAt[r] : v.hiddenAt[r];
    }
    if (weight == 0) continue;
    LineWinCounts counts{};
    LineWins wins{};
    EvaluateSpinPrizes(rules, counts, wins);
    for (int e = 1; e <= counts[0]; ++e)
      if (wins[0][e][winPictureField] == q) total += weight * d.prizes[q][wins[0][e][prizeColumnField]];
  }
  return total;
}

}  // namespace

TEST(ScatterCount, EqualsThePaysOfEveryWindow) {
  DesignOptions options;
  for (std::uint64_t seed = 1; seed <= 60; ++seed) {
    options.scatters = 1 + seed % 2;
    const TestDesign d = RandomDesign(seed, options);
    Count expected = 0;
    for (int q = 1; q <= d.pictureCount; ++q)
      if (d.prizes[q][scatterColumn] == 1) expected += ScatterPaysOfTheWindow(d, q);
    const ExactReturnResult result = CalculateExactReturn(d.Definition(), d.counts, d.pictureCount);
    ASSERT_TRUE(result.completed);
    ASSERT_EQ(result.scatterWinSum, expected) << d.Describe();
  }
}

TEST(ScatterCount, AnyPositionScatterWithFourStopsAReel) {
  // Each reel shows the scatter at 12 of its 24 stops, once: five on 12^5
  // combinations, four on 5 x 12^4 x 12, whatever the line shows.
  const TestDesign d = DesignSketch(2).Pays(1, "SC AP", {7, 3, 0, 0, 0}).Stops(1, 4)
                           .Pays(2, "AP", {0, 0, 0, 1, 1}).Stops(2, 2).Build();
  EXPECT_EQ(LinesOf(d, 1, kScatterLayout).at(7), 248832);
  EXPECT_EQ(LinesOf(d, 1, kScatterLayout).at(3), 5 * 20736 * 12);
}

TEST(ScatterCount, LeftToRightScatterRunsFromEachEnd) {
  const TestDesign left = DesignSketch(1).Pays(1, "SC LR", {0, 0, 0, 2, 0}).Stops(1, 2).Build();
  EXPECT_EQ(LinesOf(left, 1, kScatterLayout).at(2), 18 * 576 * 36);
  // Both ends pay a pair, also together when the middle reel breaks the run.
  const TestDesign both = DesignSketch(1).Pays(1, "SC LR RL", {0, 0, 0, 2, 0}).Stops(1, 2).Build();
  EXPECT_EQ(LinesOf(both, 1, kScatterLayout).at(2), 2 * 18 * 576 * 36);
}

TEST(ScatterCount, OnlyPrizesThatPayAreCounted) {
  TestDesign d = DesignSketch(2).Pays(1, "SC AP", {0, 0, 4, 0, 0}).Stops(1, 1).Pays(2, "AP", {0, 0, 0, 1, 1}).Build();
  EXPECT_EQ(LinesOf(d, 1, kScatterLayout).byPrize.size(), 1u);  // only the prize for three
}
