/*
 * Checks how edits to the game definition are counted against a baseline: a check that finds
 * differences adds them to a counter and makes the edited state the new baseline, so the same
 * check repeated at once finds nothing.
 */
#include "store/ChangeTracking.h"
#include "store/GameRecords.h"
#include "store/SettingSlots.h"

#include <gtest/gtest.h>

using namespace tavlero;

TEST(ChangeTracking, EachDifferenceIsCountedOnce) {
  game() = GameDefinition{};
  game().pictureCount = 3;
  game().prizeTable[2][fourOfAKindColumn] = 50;
  SnapshotGameBaseline();
  EXPECT_FALSE(CheckGameDefinitionChanged());

  game().prizeTable[2][fourOfAKindColumn] = 60;
  game().prizeTable[2][presenceClassColumn] = 7;  // the class is the generator's, not counted
  game().prizeTable[9][fiveOfAKindColumn] = 1;    // beyond the pictures in play
  EXPECT_TRUE(CheckGameDefinitionChanged());
  EXPECT_EQ(game().gameSettings[slot::symbolChangeCount], 1);
  EXPECT_FALSE(CheckGameDefinitionChanged());

  // Two watched settings change, so the general counter rises by two in one check.
  game().gameSettings[slot::betMultiplierChoices + 4] = 10;
  game().gameSettings[slot::allWinsPay] = 1;
  game().gameSettings[slot::savedCash] = 99;  // not a watched setting
  EXPECT_TRUE(CheckGameDefinitionChanged());
  EXPECT_EQ(game().gameSettings[slot::generalChangeCount], 2);

  // A change to a counter itself also counts as a change, and its new value is taken into the
  // baseline.
  game().gameSettings[slot::reelChangeCount] = 4;
  EXPECT_TRUE(CheckGameDefinitionChanged());
  EXPECT_EQ(game().loadedGameSettings[slot::reelChangeCount], 4);
  EXPECT_FALSE(CheckGameDefinitionChanged());
}
