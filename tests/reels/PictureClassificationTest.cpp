/*
 * Checks how ClassifyPictures turns the stop counts of each reel into a picture's class, pay
 * flags, prizes, feature slots and place in the scatter register. Each test builds a ReelDesign,
 * calls ClassifyPictures once on it, and reads the results from the same design's definition,
 * which is changed in place. Most designs come from DesignWithPictureOn, which fills picture 3's
 * row with old values so that both cleared and kept columns can be told apart. The scatter test
 * builds its own design because it needs two marked pictures of different size.
 */
#include "reels/PictureClassification.h"

#include "ReelDesigns.h"

#include <gtest/gtest.h>

#include <string>

namespace tavlero::reels {
namespace {

// The classes as the game's designers list them: the reels carrying a
// picture, its class and the pay rules it gets.
struct ClassRow {
  // Each string is one set of reels, a digit per reel: "124" means reels 1, 2 and 4.
  std::vector<std::string> reelSets;
  int presenceClass;
  // One digit per column: "13" means columns 1 and 3 are set and the other flag columns must be 0.
  std::string flags;  // flag columns set to 1
};
const std::vector<ClassRow> kClassRows = {
    {{"1", "2", "3", "4", "5"}, 1, "5"},
    {{"12"}, 2, "1"},
    {{"45"}, 3, "13"},
    {{"23", "34"}, 4, "5"},
    {{"13", "14", "15", "24", "25", "35"}, 5, "5"},
    {{"123"}, 6, "1"},
    {{"345"}, 7, "13"},
    {{"234"}, 8, "14"},
    {{"124", "125"}, 9, "5"},
    {{"145", "245"}, 10, "5"},
    {{"134", "235"}, 11, "5"},
    {{"135"}, 12, "5"},
    {{"1234"}, 13, "1"},
    {{"2345"}, 14, "13"},
    {{"1245"}, 15, "5"},
    {{"1235"}, 16, "5"},
    {{"1345"}, 17, "5"},
};

// A one-picture-per-row design: picture 3 carried by `reels`, pictures 1
// and 2 filling the rest.
ReelDesign DesignWithPictureOn(const std::string& reels) {
  // Each reel adds up to 24 stops: 12, 10 and 2 where picture 3 is carried, 12, 12 and 0 where it
  // is not. Pictures 1 and 2 stay on all five reels.
  ReelDesign d;
  d.n = 3;
  for (int r = 1; r <= kReels; ++r) {
    const bool carried = reels.find(char('0' + r)) != std::string::npos;
    d.counts[3][r] = carried ? 2 : 0;
    d.counts[1][r] = 12;
    d.counts[2][r] = 12 - d.counts[3][r];
  }
  auto& row = d.def.prizeTable[3];
  // All flags but the scatter one start at 1, so a flag that should be cleared shows up if it is
  // left alone.
  for (int c = paysLeftToRightColumn; c <= paysAnyPositionColumn; ++c) row[c] = c == scatterColumn ? 0 : 1;
  // Each prize differs by column, so one that is kept but moved to another column is noticed as
  // well.
  for (int c = fiveOfAKindColumn; c <= oneOfAKindColumn; ++c) row[c] = 100 - c;
  // An old class, which the tests for all reels and for no reel expect to be replaced by 0.
  row[presenceClassColumn] = 7;
  return d;
}

TEST(PictureClassification, EverySetOfReelsGetsItsClassFlagsAndReachablePrizes) {
  int sets = 0;
  for (const ClassRow& rowSpec : kClassRows) {
    for (const std::string& reels : rowSpec.reelSets) {
      ++sets;
      ReelDesign d = DesignWithPictureOn(reels);
      ClassifyPictures(d.n, d.counts, d.def);
      const auto& row = d.def.prizeTable[3];
      EXPECT_EQ(row[presenceClassColumn], rowSpec.presenceClass) << reels;
      for (int c = paysLeftToRightColumn; c <= paysAnyPositionColumn; ++c) {
        const bool set = rowSpec.flags.find(char('0' + c)) != std::string::npos;
        EXPECT_EQ(row[c], set ? 1 : 0) << reels << " flag " << c;
      }
      const int carried = static_cast<int>(reels.size());
      // A picture on two reels can show at most twice in a line, so its prizes for three, four and
      // five go to 0 while those for one and two keep 100 minus their column.
      for (int count = 1; count <= kReels; ++count) {
        const int column = prizeColumnFor(count);
        EXPECT_EQ(row[column], count > carried ? 0 : 100 - column) << reels << " prize for " << count;
      }
    }
  }
  // 5 single reels, 10 pairs, 10 triples and 5 sets of four make 30. A row lost from the table
  // fails here.
  EXPECT_EQ(sets, 30);  // every set of one to four reels
}

// Both cases end with class 0, so the class alone does not tell them apart. On five reels the
// class is the one column that changes; on none the flags go to 0 but the prizes stay.
TEST(PictureClassification, AllFiveReelsKeepTheirRulesAndNoReelsClearThem) {
  ReelDesign all = DesignWithPictureOn("12345");
  const auto before = all.def.prizeTable[3];
  ClassifyPictures(all.n, all.counts, all.def);
  auto expected = before;
  expected[presenceClassColumn] = 0;
  EXPECT_EQ(all.def.prizeTable[3], expected);

  ReelDesign none = DesignWithPictureOn("");
  ClassifyPictures(none.n, none.counts, none.def);
  const auto& row = none.def.prizeTable[3];
  EXPECT_EQ(row[presenceClassColumn], 0);
  for (int c = paysLeftToRightColumn; c <= paysAnyPositionColumn; ++c) EXPECT_EQ(row[c], 0) << c;
  for (int c = fiveOfAKindColumn; c <= oneOfAKindColumn; ++c) EXPECT_EQ(row[c], 100 - c) << c;
}

// Picture 3 misses reel 5, so entries 1 and 3 are emptied, and with them the parameters of slot 1
// for both games and spins. Pictures 1 and 2 are on every reel and keep theirs.
TEST(PictureClassification, APictureOffAReelGivesUpItsFeatureSlots) {
  ReelDesign d = DesignWithPictureOn("1234");
  d.def.featurePictures = {1, 3, 2, 3};  // games B and spins B belong to picture 3
  for (int slot = 0; slot < 2; ++slot) {
    d.def.freeGamesParams[slot].fill(5);
    d.def.freeSpinsParams[slot].fill(6);
  }
  ClassifyPictures(d.n, d.counts, d.def);
  EXPECT_EQ(d.def.featurePictures, (std::array<int, 4>{1, 0, 2, 0}));
  EXPECT_EQ(d.def.freeGamesParams[1], (std::array<int, 10>{}));
  EXPECT_EQ(d.def.freeSpinsParams[1], (std::array<int, 16>{}));
  // The slots of pictures on every reel keep their settings.
  EXPECT_EQ(d.def.freeGamesParams[0][4], 5);
  EXPECT_EQ(d.def.freeSpinsParams[0][15], 6);
}

// Picture 2 is marked first but has one stop a reel against two for picture 3, so 3 is registered
// ahead of it. The total is 2 + 1 = 3. Registering has to come before the flags are cleared, or
// picture 3 would be missing from the list.
TEST(PictureClassification, ScattersAreRegisteredLargerFirstEvenWhenOffAReel) {
  ReelDesign d;
  d.n = 4;
  d.setEveryReel(1, 11);
  d.setEveryReel(2, 1);
  d.setEveryReel(3, 2);
  d.setEveryReel(4, 10);
  d.counts[3][5] = 0;  // picture 3 misses reel 5: registered, then its flags go
  d.counts[4][5] += 2;
  d.markScatter(2);
  d.markScatter(3);
  d.def.scatterCount = 2;  // a stale register is rebuilt
  // The old entry names picture 9, which this four-picture design lacks, with more stops than
  // either real scatter; it would stay in front if the register were added to instead of rebuilt.
  d.def.scatterList[1] = {0, 4, 9};
  ClassifyPictures(d.n, d.counts, d.def);
  EXPECT_EQ(d.def.scatterCount, 2);
  EXPECT_EQ(d.def.scatterList[1][2], 3);
  EXPECT_EQ(d.def.scatterList[1][1], 2);
  EXPECT_EQ(d.def.scatterList[2][2], 2);
  EXPECT_EQ(d.def.scatterStopsPerReel, 3);
  EXPECT_EQ(d.def.prizeTable[3][presenceClassColumn], 13);
  EXPECT_EQ(d.def.prizeTable[3][scatterColumn], 0);
  EXPECT_EQ(d.def.prizeTable[2][scatterColumn], 1);
}

}  // namespace
}  // namespace tavlero::reels
