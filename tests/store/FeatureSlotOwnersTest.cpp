// Feature slot owners as the load leaves them: slot B never held while slot A
// is free, and the slot-B flags telling whether slot B has an owner.

#include "store/FeatureSlotOwners.h"

#include "platform/MessageService.h"
#include "store/DistinctDefinition.h"
#include "store/GameInputReader.h"
#include "store/InpootColumns.h"

#include <gtest/gtest.h>

using namespace tavlero;

TEST(FeatureSlotOwners, SlotBWithoutSlotAMovesToSlotA) {
  const struct {
    std::array<int, 4> owners;
    std::array<Flag, 2> flags;
    std::array<int, 4> ownersAfter;
    std::array<Flag, 2> flagsAfter;
    bool changed;
  } cases[] = {
      {{0, 5, 0, 0}, {kTrue, kFalse}, {5, 0, 0, 0}, {kFalse, kFalse}, true},
      {{0, 0, 0, 7}, {kFalse, kTrue}, {0, 0, 7, 0}, {kFalse, kFalse}, true},
      {{0, 5, 0, 7}, {kFalse, kFalse}, {5, 0, 7, 0}, {kFalse, kFalse}, true},
      {{2, 5, 3, 7}, {kTrue, kTrue}, {2, 5, 3, 7}, {kTrue, kTrue}, false},
      {{2, 0, 0, 0}, {kTrue, kFalse}, {2, 0, 0, 0}, {kFalse, kFalse}, true},  // stale flag
      {{2, 5, 0, 0}, {kFalse, kFalse}, {2, 5, 0, 0}, {kTrue, kFalse}, true},  // missing flag
      {{4, 4, 0, 0}, {kTrue, kFalse}, {4, 0, 0, 0}, {kFalse, kFalse}, true},  // one picture in both
      {{0, 0, 0, 0}, {kFalse, kFalse}, {0, 0, 0, 0}, {kFalse, kFalse}, false},
  };
  for (const auto& c : cases) {
    GameDefinition def;
    def.featurePictures = c.owners;
    def.featureSlotBClaimed = c.flags;
    for (int k = 1; k <= 9; ++k) def.freeGamesParams[0][k] = 10 + k, def.freeGamesParams[1][k] = 20 + k;
    for (int k = 1; k <= 15; ++k) def.freeSpinsParams[0][k] = 30 + k, def.freeSpinsParams[1][k] = 40 + k;
    EXPECT_EQ(NormaliseFeatureSlots(def), c.changed) << c.owners[0] << c.owners[1] << c.owners[2] << c.owners[3];
    EXPECT_EQ(def.featurePictures, c.ownersAfter);
    EXPECT_EQ(def.featureSlotBClaimed, c.flagsAfter);
    // The owner's parameters travel with it.
    if (c.owners[0] == 0 && c.owners[1] > 0) {
      EXPECT_EQ(def.freeGamesParams[0][8], 28);
    }
    if (c.owners[2] == 0 && c.owners[3] > 0) {
      EXPECT_EQ(def.freeSpinsParams[0][14], 54);
    }
  }
}

TEST(FeatureSlotOwners, LoadPutsAFileWithSlotBAloneRight) {
  // Held that way, slot B's owner stayed out of the contention order and its
  // feature never started.
  ScopedScriptedMessages boxes;
  GameDefinition stored = distinctDefinition();
  stored.featurePictures = {0, 4, 0, 9};
  stored.featureSlotBClaimed = {kTrue, kTrue};
  GameDefinition read;
  const InpootColumns rows = PackGameInputs(stored, stored.gameSettings[slot::returnWhole]);
  GameInputReader reader(rows, read);
  ASSERT_EQ(reader.read(), GameInputReader::Outcome::Loaded);
  EXPECT_TRUE(boxes.shown.empty());
  EXPECT_EQ(read.featurePictures, (std::array<int, 4>{4, 0, 9, 0}));
  EXPECT_EQ(read.featureSlotBClaimed, (std::array<Flag, 2>{kFalse, kFalse}));
  EXPECT_EQ(read.freeGamesParams[0], stored.freeGamesParams[1]);
  EXPECT_EQ(read.freeSpinsParams[0], stored.freeSpinsParams[1]);
}
