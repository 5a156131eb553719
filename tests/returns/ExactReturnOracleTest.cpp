// The exact line wins against the enumeration of every stop combination, on
// seeded random designs of each class of pay rules; and the whole spin
// (scatter pays, no prize, at least 1..10) against the enumeration of every
// stop combination of the strips, on designs with scatters.

#include "ExactVersusOracle.h"

#include "platform/MessageService.h"
#include "store/GameInputReader.h"
#include "store/SettingSlots.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace tavlero;
using namespace tavlero::testing;

namespace {

struct OracleCase {
  const char* name;
  DesignOptions options;
  int designs;
};

void PrintTo(const OracleCase& c, std::ostream* os) { *os << c.name; }

// TAVLERO_ORACLE_DESIGNS raises the number of designs per class for a longer run.
int DesignCount(int usual) {
  if (const char* text = std::getenv("TAVLERO_ORACLE_DESIGNS")) return std::max(1, std::atoi(text));
  return usual;
}

DesignOptions Options(PayMix mix, bool pairs, bool singles, bool ordered = true, int scatters = 0, int fewest = 3,
                      int most = 14) {
  DesignOptions o;
  o.minPictures = fewest;
  o.maxPictures = most;
  o.mix = mix;
  o.pairs = pairs;
  o.singles = singles;
  o.orderedPrizes = ordered;
  o.scatters = scatters;
  return o;
}

class ExactAgainstOracle : public ::testing::TestWithParam<OracleCase> {};

}  // namespace

TEST_P(ExactAgainstOracle, LineWinsEqualTheEnumeration) {
  const OracleCase c = GetParam();
  const int designs = DesignCount(c.designs);
  int failures = 0;
  std::string first;
  for (int k = 0; k < designs; ++k) {
    const TestDesign design = RandomDesign(static_cast<std::uint64_t>(k) + 1, c.options);
    if (const auto report = CompareWithOracle(design)) {
      if (failures++ == 0) {
        const TestDesign small = ShrinkDisagreement(design);
        first = *report + "shrunk to:\n" + CompareWithOracle(small).value_or("") + MisscoredLines(small);
      }
    }
  }
  EXPECT_EQ(failures, 0) << failures << " of " << designs << " designs differ; the first:\n" << first;
}

INSTANTIATE_TEST_SUITE_P(
    DesignClasses, ExactAgainstOracle,
    ::testing::Values(OracleCase{"LeftOnlyRuns", Options(PayMix::LeftOnly, false, false), 200},
                      OracleCase{"AnyOnlyRuns", Options(PayMix::AnyOnly, false, false), 200},
                      OracleCase{"MixedRuns", Options(PayMix::LeftRightMiddle, false, false), 200},
                      OracleCase{"LeftOnlyPairs", Options(PayMix::LeftOnly, true, false), 200},
                      OracleCase{"AnyOnlyPairs", Options(PayMix::AnyOnly, true, false), 200},
                      OracleCase{"MixedPairs", Options(PayMix::LeftRightMiddle, true, false), 200},
                      OracleCase{"LeftOnlySingles", Options(PayMix::LeftOnly, true, true), 200},
                      OracleCase{"AnyOnlySingles", Options(PayMix::AnyOnly, true, true), 200},
                      OracleCase{"MixedSingles", Options(PayMix::LeftRightMiddle, true, true), 200},
                      OracleCase{"EveryMix", Options(PayMix::Every, true, true), 200},
                      OracleCase{"EveryMixScatters", Options(PayMix::Every, true, true, true, 2), 100},
                      OracleCase{"UnorderedPrizes", Options(PayMix::Every, true, true, false, 0), 200},
                      OracleCase{"FewPictures", Options(PayMix::Every, true, true, true, 0, 3, 5), 300},
                      OracleCase{"ManyPictures", Options(PayMix::Every, true, true, false, 1, 12, 14), 40}),
    [](const ::testing::TestParamInfo<OracleCase>& info) { return std::string(info.param.name); });

// A stored file may hold "any position" together with the other pay rules,
// which the editor never makes. Read through the load, such a design plays
// and calculates alike.
TEST(ExactAgainstOracle, StoredContradictoryPayRulesAgreeOnceLoaded) {
  DesignOptions options = Options(PayMix::Every, true, true);
  options.contradictoryFlags = true;
  const int designs = DesignCount(200);
  int failures = 0, contradictory = 0;
  std::string first;
  for (int k = 0; k < designs; ++k) {
    TestDesign design = RandomDesign(static_cast<std::uint64_t>(k) + 1, options);
    const GameDefinition stored = design.Definition();
    for (int p = 1; p <= design.pictureCount; ++p)
      contradictory += design.prizes[p][paysAnyPositionColumn] == 1 &&
                       (design.prizes[p][paysRightToLeftColumn] == 1 || design.prizes[p][paysMiddleThreesColumn] == 1);
    ScopedScriptedMessages boxes;
    GameDefinition loaded;
    const InpootColumns rows = PackGameInputs(stored, stored.gameSettings[slot::returnWhole]);
    GameInputReader reader(rows, loaded);
    ASSERT_EQ(reader.read(), GameInputReader::Outcome::Loaded) << design.Describe();
    for (const auto& box : boxes.shown)  // the pay rules are mended quietly, not reported as damaged
      ASSERT_FALSE(box.text.contains(QStringLiteral("error code 6 "))) << box.text.toStdString();
    for (int p = 1; p <= kMaxPictures; ++p) design.prizes[p] = loaded.loadedPrizeTable[p];
    if (const auto report = CompareWithOracle(design); report && failures++ == 0) first = *report;
  }
  EXPECT_GT(contradictory, designs / 2) << "the designs hold such pictures";
  EXPECT_EQ(failures, 0) << failures << " of " << designs << " designs differ; the first:\n" << first;
}

namespace {

// The strips shuffled, so that scatters may stand side by side and a window
// show two or three of them.
void ShuffleStrips(TestDesign& design) {
  SplitMix rng(design.seed * 7919 + 17);
  for (auto& strip : design.strips)
    for (int s = 24; s > 1; --s) std::swap(strip[s], strip[1 + rng.below(s)]);
}

struct SpinCase {
  const char* name;
  bool adjacent;
  int designs;
};

void PrintTo(const SpinCase& c, std::ostream* os) { *os << c.name; }

class SpinOutcomesAgainstOracle : public ::testing::TestWithParam<SpinCase> {};

}  // namespace

TEST_P(SpinOutcomesAgainstOracle, ScatterPaysAndNoPrizeEqualTheEnumeration) {
  const SpinCase c = GetParam();
  int anyPosition = 0, onRuns = 0;
  for (int k = 0; k < DesignCount(c.designs); ++k) {
    DesignOptions options = Options(PayMix::Every, true, true, true, 1 + k % 2, 5, 9);
    TestDesign design = RandomDesign(static_cast<std::uint64_t>(k) + 101, options);
    if (c.adjacent) ShuffleStrips(design);
    for (int p = 1; p <= design.pictureCount; ++p)
      if (design.prizes[p][scatterColumn] == 1) ++(design.prizes[p][paysAnyPositionColumn] == 1 ? anyPosition : onRuns);
    const ExactReturnResult exact = CalculateExactReturn(design.Definition(), design.counts, design.pictureCount);
    ASSERT_TRUE(exact.completed) << design.Describe();
    const SpinOutcomeTally oracle = EnumerateSpinOutcomes(design.prizes, design.strips, design.pictureCount);
    EXPECT_EQ(exact.scatterWinSum, oracle.scatterSum) << design.Describe();
    EXPECT_EQ(exact.lineWinSum, oracle.lineSum) << design.Describe();
    for (int v = 1; v <= 10; ++v) EXPECT_EQ(exact.winCount[v], oracle.atLeast[v]) << "at least " << v << design.Describe();
    EXPECT_EQ(kStopCombinations - exact.winCount[1], oracle.noPrize) << design.Describe();
    EXPECT_NEAR(exact.noWinPercent, 100.0 * static_cast<double>(oracle.noPrize) / 7962624.0, 1e-4);
  }
  EXPECT_GT(anyPosition, 0) << "scatters paying in any position were counted";
  EXPECT_GT(onRuns, 0) << "scatters paying on runs of reels were counted";
}

INSTANTIATE_TEST_SUITE_P(Strips, SpinOutcomesAgainstOracle,
                         ::testing::Values(SpinCase{"ScattersApart", false, 6}, SpinCase{"ScattersSideBySide", true, 6}),
                         [](const ::testing::TestParamInfo<SpinCase>& info) { return std::string(info.param.name); });

// A picture paying left to right and middle threes, not right to left: its
// middle three pays whatever reels 1 and 5 show, one more of it on reel 5
// included. Each reel shows one picture on all its stops, so the design has
// that one line.
TEST(ExactAgainstOracle, AMiddleThreePaysWithOneMoreBesideIt) {
  struct Case {
    std::array<int, 5> line;
    Count paid;
  } cases[] = {{{2, 1, 1, 1, 3}, 8}, {{2, 1, 1, 1, 1}, 8}, {{1, 1, 1, 1, 2}, 20}, {{3, 1, 1, 1, 1}, 9}};
  for (const Case& c : cases) {
    TestDesign design;
    design.pictureCount = 3;
    design.prizes[1][paysLeftToRightColumn] = 1;
    design.prizes[1][paysMiddleThreesColumn] = 1;
    design.prizes[1][threeOfAKindColumn] = 8;
    design.prizes[1][fourOfAKindColumn] = 20;
    design.prizes[1][fiveOfAKindColumn] = 100;
    design.prizes[3][paysLeftToRightColumn] = 1;
    design.prizes[3][oneOfAKindColumn] = 1;
    design.prizes[3][twoOfAKindColumn] = 2;
    for (int r = 1; r <= 5; ++r) design.counts[r][c.line[r - 1]] = 24;
    const ExactLineWins exact = RunExact(design);
    ASSERT_TRUE(exact.result.completed);
    EXPECT_EQ(exact.result.lineWinSum, c.paid * kStopCombinations) << c.line[0] << c.line[4];
    EXPECT_EQ(exact.result.winCount[1], kStopCombinations);
    EXPECT_FALSE(CompareWithOracle(design).has_value()) << *CompareWithOracle(design);
  }
}
