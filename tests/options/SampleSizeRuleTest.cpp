/*
 * Checks what chooseSampleSize does to the stored return figures when the Monte Carlo sample size
 * changes. Each test starts from exactProfile, whose current and loaded settings agree, then
 * changes one side and compares the outcome, the size shown and the slots. Going back to size 0
 * restores the loaded figures only if they were exact and still apply; otherwise the slots are
 * cleared and a recalculation is due.
 */
#include "options/SampleSizeRule.h"
#include "store/SettingSlots.h"

#include <gtest/gtest.h>

using namespace tavlero;
using namespace tavlero::options;

namespace {

GameDefinition exactProfile() {
  GameDefinition g;
  int v = 11;
  // Gives the slots of the range the values 11, 12, 13 and so on, so none is 0 and a mixed-up or
  // cleared slot shows.
  for (int s = slot::returnWhole; s <= slot::noPrizeChanceFraction; ++s) g.gameSettings[s] = v++;
  g.gameSettings[slot::monteCarloSpins] = 0;
  g.loadedGameSettings = g.gameSettings;
  return g;
}

TEST(SampleSizeRule, BackToZeroKeepsTheExactReturnTheProfileHad) {
  GameDefinition g = exactProfile();
  int shown = 0;
  EXPECT_EQ(chooseSampleSize(50000, shown, g), SampleSizeOutcome::RecalculationDue);
  EXPECT_EQ(g.gameSettings[slot::monteCarloSpins], 50000);
  EXPECT_EQ(shown, 50000);
  EXPECT_EQ(chooseSampleSize(0, shown, g), SampleSizeOutcome::ExactReturnRestored);
  EXPECT_EQ(g.gameSettings, g.loadedGameSettings);
}

TEST(SampleSizeRule, ZeroWithoutAnExactBaselineClearsAndLeavesRecalculationDue) {
  struct Case {
    const char* name;
    void (*spoil)(GameDefinition&);
  };
  const Case cases[] = {
      {"loaded with a sample", [](GameDefinition& g) { g.loadedGameSettings[slot::monteCarloSpins] = 100000; }},
      {"reels changed since", [](GameDefinition& g) { g.gameSettings[slot::reelChangeCount] += 1; }},
      {"no return worked out", [](GameDefinition& g) { g.loadedGameSettings[slot::returnWhole] = 0; }},
  };
  for (const Case& c : cases) {
    GameDefinition g = exactProfile();
    c.spoil(g);
    // The size shown differs from 0, so choosing 0 counts as a change.
    int shown = 100000;
    EXPECT_EQ(chooseSampleSize(0, shown, g), SampleSizeOutcome::RecalculationDue) << c.name;
    for (int s = slot::returnWhole; s <= slot::noPrizeChanceFraction; ++s)
      EXPECT_EQ(g.gameSettings[s], 0) << c.name << " slot " << s;
    EXPECT_EQ(g.gameSettings[slot::monteCarloSpins], 0);
  }
}

TEST(SampleSizeRule, TheSizeShownChangesNothing) {
  GameDefinition g = exactProfile();
  g.gameSettings[slot::monteCarloSpins] = -200000;  // a stored negative sample
  int shown = 200000;
  EXPECT_EQ(chooseSampleSize(200000, shown, g), SampleSizeOutcome::Unchanged);
  // The choice is compared with the size shown, 200000, so the minus sign of the stored sample
  // survives.
  EXPECT_EQ(g.gameSettings[slot::monteCarloSpins], -200000);
}

}  // namespace
