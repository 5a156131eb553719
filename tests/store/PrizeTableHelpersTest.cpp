/*
 * Exercises the prize table helpers and the reel configuration copy on small designs of three to
 * five pictures. The tests edit cells of a GameDefinition directly, call one helper and read back
 * its answer or the cells it wrote. Several tests go on with the same design from step to step, so
 * the order of their statements matters.
 */
#include "store/PrizeTableHelpers.h"
#include "store/ReelConfiguration.h"

#include <gtest/gtest.h>

using namespace tavlero;

namespace {

GameDefinition designOf(int pictures) {
  GameDefinition def;
  def.pictureCount = pictures;
  SetPictureCount(pictures, def);
  return def;
}

}  // namespace

// Class 7 (three reels) allows column 8 but not 7, and class 15 allows column 7 but not 6. Class 0
// sets no such limit, but column 6 then needs a five of a kind prize.
TEST(CanPictureWinColumn, PresenceClassLimitsTheColumns) {
  GameDefinition def = designOf(5);
  const struct { int presenceClass; int fivePrize; int column; bool can; } cases[] = {
      {0, 0, 6, false}, {0, 1, 6, true}, {0, 0, 9, true}, {0, 0, 10, true},
      {1, 0, 10, true}, {1, 0, 9, false}, {3, 0, 9, true}, {3, 0, 8, false},
      {7, 0, 8, true}, {7, 0, 7, false}, {15, 0, 7, true}, {15, 0, 6, false},
  };
  for (const auto& c : cases) {
    def.prizeTable[2][presenceClassColumn] = c.presenceClass;
    def.prizeTable[2][fiveOfAKindColumn] = c.fivePrize;
    // The tested column gets prize 0 to show that the answer does not need a prize there. Column 6
    // is the five of a kind column itself, so a 0 would wipe out the prize set just above.
    def.prizeTable[2][c.column] = c.column == 6 ? c.fivePrize : 0;
    int found = -1;
    EXPECT_EQ(CanPictureWinColumn(c.column, 2, found, def), c.can) << c.presenceClass << " col " << c.column;
    // The picture number is written only when the picture can win; otherwise the caller's value,
    // here -1, stays.
    EXPECT_EQ(found, c.can ? 2 : -1);
  }
  // Class 0 allows column 10 in the table above, so the refusal below can come only from the
  // scatter mark.
  def.prizeTable[2][presenceClassColumn] = 0;
  def.prizeTable[2][scatterColumn] = 1;
  int found = -1;
  EXPECT_FALSE(CanPictureWinColumn(10, 2, found, def)) << "scatters never pay in a column";
}

TEST(SetDefaultPrize, TakesTheNearestPayableNeighbour) {
  GameDefinition def = designOf(4);
  for (int p = 1; p <= 4; ++p) def.prizeTable[p][presenceClassColumn] = 7;  // three reels: no four of a kind
  SetDefaultPrize(fourOfAKindColumn, 4, def);
  EXPECT_EQ(def.prizeTable[4][fourOfAKindColumn], 100) << "nobody else can pay four of a kind";
  // Class 15 makes picture 3 able to pay four of a kind, so its 40 now takes the place of the
  // fixed default of 100.
  def.prizeTable[3][presenceClassColumn] = 15;
  def.prizeTable[3][fourOfAKindColumn] = 40;
  SetDefaultPrize(fourOfAKindColumn, 4, def);
  EXPECT_EQ(def.prizeTable[4][fourOfAKindColumn], 40);
  def.prizeTable[2][oneOfAKindColumn] = 0;
  def.prizeTable[3][presenceClassColumn] = 1;
  def.prizeTable[3][oneOfAKindColumn] = 0;
  // Starting from 9 proves that the 0 found below was written by the call and is not a leftover.
  def.prizeTable[2][oneOfAKindColumn] = 9;
  SetDefaultPrize(oneOfAKindColumn, 2, def);
  EXPECT_EQ(def.prizeTable[2][oneOfAKindColumn], 0) << "column 10 copies the neighbour even when it is 0";
  // No picture is on all five reels by now, so there is no neighbour to copy and the fixed default
  // applies.
  SetDefaultPrize(fiveOfAKindColumn, 1, def);
  EXPECT_EQ(def.prizeTable[1][fiveOfAKindColumn], 1000);
}

TEST(CheckPrizeOrder, RaisingAndLoweringKeepTheOrder) {
  GameDefinition def = designOf(3);
  // Every picture on all reels with prizes 500/50/5/1/0, 400/40/4/..., 300/30/3/...
  for (int p = 1; p <= 3; ++p) {
    def.prizeTable[p][fiveOfAKindColumn] = 600 - 100 * p;
    def.prizeTable[p][fourOfAKindColumn] = 60 - 10 * p;
    def.prizeTable[p][threeOfAKindColumn] = 6 - p;
  }
  // Picture 2's three of a kind raised to its four of a kind prize: fails; one less passes the row check
  // but must also stay below picture 1's three of a kind.
  def.prizeTable[2][threeOfAKindColumn] = 40;
  EXPECT_FALSE(CheckPrizeOrder(true, threeOfAKindColumn, 2, def));
  def.prizeTable[2][threeOfAKindColumn] = 39;
  EXPECT_FALSE(CheckPrizeOrder(true, threeOfAKindColumn, 2, def)) << "picture 1 pays 5 for three";
  // 39 now lies below picture 2's own 40 for four and below picture 1's 45 for three, so both
  // checks pass.
  def.prizeTable[1][threeOfAKindColumn] = 45;
  EXPECT_TRUE(CheckPrizeOrder(true, threeOfAKindColumn, 2, def));
  // Lowering picture 2's five of a kind below its own four of a kind fails; above picture 3's passes.
  def.prizeTable[2][fiveOfAKindColumn] = 40;
  // 40 equals picture 2's four of a kind prize, and equality already breaks the order. The same
  // goes for 300 against picture 3's 300 below, while 301 passes.
  EXPECT_FALSE(CheckPrizeOrder(false, fiveOfAKindColumn, 2, def));
  def.prizeTable[2][fiveOfAKindColumn] = 301;
  EXPECT_TRUE(CheckPrizeOrder(false, fiveOfAKindColumn, 2, def));
  def.prizeTable[2][fiveOfAKindColumn] = 300;
  EXPECT_FALSE(CheckPrizeOrder(false, fiveOfAKindColumn, 2, def));
  def.prizeTable[2][scatterColumn] = 1;
  EXPECT_TRUE(CheckPrizeOrder(false, fiveOfAKindColumn, 2, def)) << "scatters are exempt";
}

TEST(CountFeaturePictures, CountsUpToTheLastUsedPlace) {
  GameDefinition def;
  int count = -1;
  CountFeaturePictures(count, def);
  EXPECT_EQ(count, 0);
  // Gaps count: the last used place is the fourth, so the result is 4 although only two pictures
  // are set.
  def.featurePictureOrder = {3, 0, 0, 7};
  CountFeaturePictures(count, def);
  EXPECT_EQ(count, 4);
  def.featurePictureOrder = {0, 5, 0, 0};
  CountFeaturePictures(count, def);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(def.featurePictureSlotsUsed, 2);
}

TEST(ReelConfiguration, ExportAndImportTransposeAndKeepHigherPictures) {
  GameDefinition def = designOf(3);
  for (int r = 0; r < kReels; ++r)
    for (int s = 1; s <= kStops; ++s) def.reelStrips[r][s] = 1 + (r + s) % 3;
  def.reelPictureCounts[2][3] = 8;
  def.reelPictureCounts[1][5] = 9;  // beyond the pictures in use
  ReelConfiguration copy;
  ExportReelConfiguration(copy, def);
  EXPECT_EQ(copy.count, 3);
  EXPECT_EQ(copy.counts[3][2], 8);
  // The copy is indexed by stop and then reel, the design by reel and then stop.
  EXPECT_EQ(copy.strips[5][1], def.reelStrips[1][5]);
  // The cell held 1 + (1 + 5) % 3 = 1 and the count was 8, so the 3 and the 10 found in the design
  // afterwards must come from the import.
  copy.strips[5][1] = 3;
  copy.counts[3][2] = 10;
  ImportReelConfiguration(copy, def);
  EXPECT_EQ(def.reelStrips[1][5], 3);
  EXPECT_EQ(def.reelPictureCounts[2][3], 10);
  EXPECT_EQ(def.reelPictureCounts[1][5], 9);
  EXPECT_EQ(def.auxPictureCount, 3);
}
