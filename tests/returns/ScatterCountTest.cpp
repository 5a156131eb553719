// The scatter pays of the exact return: an estimate that differs from the
// pays of the play rules by a known amount, checked against the play rules'
// evaluation of every window of the reel strips.

#include "DesignSketch.h"
#include "RandomDesigns.h"

#include "returns/ExactReturn.h"
#include "rules/SpinEvaluation.h"

#include <gtest/gtest.h>

using namespace tavlero;
using namespace tavlero::testing;

namespace {

Count Power(Count base, int exponent) {
  Count value = 1;
  for (int i = 0; i < exponent; ++i) value *= base;
  return value;
}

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

// Single-prize stops per reel, as the play rules pay singles on the line.
std::array<Count, 6> SinglePrizeStops(const TestDesign& d) {
  std::array<Count, 6> z{};
  for (int p = 1; p <= d.pictureCount; ++p) {
    const auto& row = d.prizes[p];
    if (row[scatterColumn] == 1 || row[oneOfAKindColumn] <= 0) continue;
    for (int r = 1; r <= 5; ++r)
      if (row[paysAnyPositionColumn] == 1 || r == 1 || (r == 5 && row[paysRightToLeftColumn] == 1))
        z[r] += d.counts[r][p];
  }
  return z;
}

// The exact figure is the play rules' figure less what its estimate leaves
// out: a lone any-position scatter's single; four scatters beside a reel
// that pays a single; a both-ways pair paid from both ends.
Count ExpectedEstimate(const TestDesign& d, int q) {
  const auto& row = d.prizes[q];
  const Count c3 = 3 * d.counts[1][q], o = 24 - c3;
  const auto z = SinglePrizeStops(d);
  Count estimate = ScatterPaysOfTheWindow(d, q);
  const int four = row[fourOfAKindColumn];
  if (row[paysAnyPositionColumn] == 1) {
    estimate -= row[oneOfAKindColumn] * 5 * c3 * Power(o, 4);
    if (four > 0) estimate -= four * (z[1] + z[2] + z[3] + z[4] + z[5]);
  } else {
    const int rl = row[paysRightToLeftColumn];
    if (four > 0) estimate -= four * (z[5] + rl * z[1]);
    estimate -= rl * row[twoOfAKindColumn] * Power(c3, 4) * o;
  }
  return estimate;
}

}  // namespace

TEST(ScatterCount, DiffersFromTheWindowByTheKnownAmount) {
  DesignOptions options;
  for (std::uint64_t seed = 1; seed <= 60; ++seed) {
    options.scatters = 1 + seed % 2;
    const TestDesign d = RandomDesign(seed, options);
    Count expected = 0;
    for (int q = 1; q <= d.pictureCount; ++q)
      if (d.prizes[q][scatterColumn] == 1) expected += ExpectedEstimate(d, q);
    const ExactReturnResult result = CalculateExactReturn(d.Definition(), d.counts, d.pictureCount);
    ASSERT_TRUE(result.completed);
    ASSERT_EQ(result.scatterWinSum, expected) << d.Describe();
  }
}

TEST(ScatterCount, AnyPositionScatterWithFourStopsAReel) {
  // c3 = 12 and o = 12: five scatters on 12^5 combinations; four on 5 x 12^4 x 12 less the single-prize stops.
  const TestDesign d = DesignSketch(2).Pays(1, "SC AP", {7, 3, 0, 0, 0}).Stops(1, 4)
                           .Pays(2, "AP", {0, 0, 0, 1, 1}).Stops(2, 2).Build();
  EXPECT_EQ(LinesOf(d, 1, kScatterLayout).at(7), 248832);
  EXPECT_EQ(LinesOf(d, 1, kScatterLayout).at(3), 5 * 20736 * 12 - 5 * 2);
}

TEST(ScatterCount, LeftToRightScatterRunsFromEachEnd) {
  const TestDesign left = DesignSketch(1).Pays(1, "SC LR", {0, 0, 0, 2, 0}).Stops(1, 2).Build();
  EXPECT_EQ(LinesOf(left, 1, kScatterLayout).at(2), 18 * 576 * 36);
  const TestDesign both = DesignSketch(1).Pays(1, "SC LR RL", {0, 0, 0, 2, 0}).Stops(1, 2).Build();
  EXPECT_EQ(LinesOf(both, 1, kScatterLayout).at(2), 2 * 18 * 576 * 36 - Power(6, 4) * 18);
}

TEST(ScatterCount, NoPrizeNoLinesAndSubstitutesAddNothing) {
  TestDesign d = DesignSketch(2).Pays(1, "SC AP", {0, 0, 4, 0, 0}).Stops(1, 1).Pays(2, "AP", {0, 0, 0, 1, 1}).Build();
  EXPECT_EQ(LinesOf(d, 1, kScatterLayout).byPrize.size(), 1u);  // only the prize for three
  GameDefinition game = d.Definition();
  game.substitutesFor[2][1] = kTrue;
  const ExactReturnResult result = CalculateExactReturn(game, d.counts, d.pictureCount);
  EXPECT_EQ(result.scatterWinSum, 0);
}
