#include "RulesTestDesign.h"

#include <gtest/gtest.h>

using namespace tavlero;
using namespace tavlero::test;

namespace {

std::string middleLineOf(GameDefinition& def, const char* middle) {
  showWindow(def, "xxxxx", middle, "xxxxx");
  RulesContext ctx(def);
  return describeLine(spinAt(ctx), 0);
}

TEST(SubstituteSearch, TheBestAssignmentIsScoredWithItsMarks) {
  struct Case {
    const char* middle;
    std::initializer_list<int> standsFor;  // pictures W substitutes for
    int naturals;                          // naturals multiplier instead of the substitute one
    const char* records;
  } cases[] = {
      {"WAABD", {A}, 0, "A8*m"},         // W A A -> A A A, a substituted win
      {"WWWWA", {A}, 0, "A6*m"},         // four substitutes all become A, no reel test
      {"AWAxx", {A}, 0, "A8*m"},
      {"Wxxxx", {A}, 0, ""},             // met nothing and stands for one pair: stays itself
      {"WWxxx", {A}, 0, "A9*m"},         // two reels of W for A: a free substitute
      {"AAABD", {A}, 2, "A8m"},          // a natural win a substitute could have joined
      {"WAABD", {A}, 2, "A8*"},          // a substituted win loses the naturals mark
      {"Axxxx", {A}, 2, "A10"},          // singles never take the naturals mark
      {"BBBxx", {A}, 2, "B8"},           // nothing stands for B
  };
  for (const Case& c : cases) {
    GameDefinition def = testDesign();
    def.substitutesFor[W] = {};
    for (int p : c.standsFor) def.substitutesFor[W][p] = kTrue;
    if (c.naturals > 0) {
      def.gameSettings[slot::substituteMultiplier] = 0;
      def.gameSettings[slot::naturalsMultiplier] = c.naturals;
    }
    EXPECT_EQ(middleLineOf(def, c.middle), c.records) << c.middle;
  }
}

TEST(SubstituteSearch, ASubstituteMeetingSeveralPicturesTriesEveryPair) {
  GameDefinition def = testDesign();
  for (int p : {A, B, C}) def.substitutesFor[W][p] = kTrue;
  showWindow(def, "xxxxx", "WWABC", "xxxxx");
  RulesContext ctx(def);
  const Spin spin = spinAt(ctx);
  const auto& entries = ctx.substitutes.substituteEntries[0];
  EXPECT_EQ(entries[1], (std::array<int, 2>{W, A}));
  EXPECT_EQ(entries[2], (std::array<int, 2>{W, 0})) << "the second W met A again";
  EXPECT_EQ(entries[3], (std::array<int, 2>{W, B}));
  EXPECT_EQ(entries[4], (std::array<int, 2>{W, C}));
  EXPECT_EQ(ctx.substitutes.substituteMode[0], 2);
  EXPECT_EQ(ctx.substitutes.substitutePositionCount[0], 3);
  EXPECT_EQ(describeLine(spin, 0), "A8*m") << "A A A B C beats B B A B C and C C A B C";
  EXPECT_EQ(ctx.substitutes.currentAssignment, (std::array<int, 3>{1, 1, 0}));
}

TEST(SubstituteSearch, EqualTotalsGoToTheHigherEntry) {
  GameDefinition def = testDesign();
  def.prizeTable[A][paysAnyPositionColumn] = 1;
  def.prizeTable[A][twoOfAKindColumn] = 2;  // as much as a pair of C
  def.prizeTable[A][oneOfAKindColumn] = 0;
  def.substitutesFor[W][C] = kTrue;
  showWindow(def, "xxxxx", "xWCAx", "xxxxx");
  RulesContext ctx(def);
  const Spin spin = spinAt(ctx);
  // Entry 1 makes a pair of A, entry 2 a pair of C: both total 2 x 2.
  EXPECT_EQ(ctx.substitutes.currentAssignment[0], 2);
  EXPECT_EQ(describeLine(spin, 0), "C9*m");
}

TEST(SubstituteSearch, AFreeSubstituteChangesOnlyWhenTheLineGains) {
  struct Case {
    const char* middle;
    const char* records;
  } cases[] = {
      {"Wxxxx", "B10"},      // B pays a single on reel 1
      {"AAAxW", "A8 B10"},   // B's single on reel 5 adds to the line
      {"xWxxx", ""},         // no candidate pays there: it stays itself
  };
  for (const Case& c : cases) {
    GameDefinition def = testDesign();
    def.substitutesFor[W] = {};
    def.substitutesFor[W][B] = kTrue;
    def.substitutesFor[W][C] = kTrue;
    EXPECT_EQ(middleLineOf(def, c.middle), c.records) << c.middle;
  }
}

// Five distinct substitutes, each standing for pictures absent from the line,
// make five free substitutes; the fifth is tried like the others, and
// together they become five A.
TEST(SubstituteSearch, AFifthFreeSubstituteIsTried) {
  GameDefinition def = testDesign();
  def.pictureCount = 14;
  for (int s = 10; s <= 14; ++s) {
    def.substitutesFor[s][A] = kTrue;
    def.substitutesFor[s][C] = kTrue;
  }
  // Picture 14 is the fifth free substitute; on reel 1 it can become A's single.
  for (int r = 0; r < kReels; ++r) def.reelStrips[r][9] = 10 + (r + 4) % 5;
  RulesContext ctx(def);
  const Spin spin = spinAt(ctx);
  EXPECT_EQ(ctx.substitutes.freeSubstituteCount, 5);
  EXPECT_EQ(ctx.substitutes.freeSubstitutes[4], (std::array<int, 2>{14, A}));
  EXPECT_EQ(describeLine(spin, 0), "A6*m");
}

// Lines whose best assignment lies beyond the first entries the scan
// records, or needs several substitute pictures at once. W stands for A, B,
// C and D; F stands for A; G for A, or for B and C.
TEST(SubstituteSearch, TheHighestLineTotalIsFoundWhereverItLies) {
  struct Case {
    const char* middle;
    bool gForBAndC;
    const char* records;
  } cases[] = {
      {"AWWWD", false, "A7*m"},      // the picture met first is numbered lower
      {"DWWWA", false, "D7*m"},      // numbered higher: the entry lies beyond the first tries
      {"BWWWA", false, "B7*m"},
      {"CWWWB", false, "B7*m"},      // four B from the right beat four C in any position
      {"xWWWB", false, "B7*m"},
      {"AWFGx", false, "A7*m"},      // three substitute pictures all become A
      {"AFxWW", false, "A9*m"},      // A A x A A: A pays from the left only
      {"AWxxG", true, "A9*m B10"},   // W becomes A and the free G the single B on reel 5
  };
  for (const Case& c : cases) {
    GameDefinition def = testDesign();
    for (int p : {A, B, C, D}) def.substitutesFor[W][p] = kTrue;
    def.substitutesFor[F][A] = kTrue;
    if (c.gForBAndC) {
      def.substitutesFor[G][B] = kTrue;
      def.substitutesFor[G][C] = kTrue;
    } else {
      def.substitutesFor[G][A] = kTrue;
    }
    EXPECT_EQ(middleLineOf(def, c.middle), c.records) << c.middle;
  }
}

TEST(SubstituteSearch, SubstitutesStandInOnlyOnTheirReels) {
  GameDefinition def = testDesign();
  def.substituteReels[W][1] = kFalse;
  EXPECT_EQ(middleLineOf(def, "WAABD"), "") << "W may not substitute on reel 1";
  def.substituteReels[W][1] = kTrue;
  EXPECT_EQ(middleLineOf(def, "WAABD"), "A8*m");
}

// A damaged prize table may hold prizes near the int limit; three times such a
// prize still beats a smaller one, whichever win pays.
TEST(SubstituteSearch, PrizesNearTheIntLimitKeepTheirOrder) {
  struct Case {
    const char* middle;
    const char* records;
  } cases[] = {
      {"AAAAW", "A6*m"},
      {"WAAWA", "A6*m"},
      {"WAAAx", "A7*m"},
  };
  for (int allWinsPay : {1, 0}) {
    for (const Case& c : cases) {
      GameDefinition def = testDesign();
      setPrizes(def, A, {1500000000, 1000000000, 800000000, 5, 1});
      def.gameSettings[slot::substituteMultiplier] = 3;
      def.gameSettings[slot::allWinsPay] = allWinsPay;
      EXPECT_EQ(middleLineOf(def, c.middle), c.records) << c.middle << " all wins pay " << allWinsPay;
    }
  }
}

}  // namespace
