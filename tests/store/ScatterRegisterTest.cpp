/*
 * Checks how scatter pictures are entered into a design's short scatter list and which reel counts
 * make a scatter combination. Registering adds to the list and to the stops per reel, so
 * ClearScatterInfo has to run before a design that was already registered is entered again.
 */
#include "store/ScatterRegister.h"

#include <gtest/gtest.h>

#include <array>

namespace tavlero {
namespace {

TEST(ScatterRegister, ScattersAreListedInTheOrderRegistered) {
  GameDefinition def;
  def.prizeTable[5][scatterColumn] = 1;
  def.prizeTable[9][scatterColumn] = 1;
  def.prizeTable[11][scatterColumn] = 1;
  ClearScatterInfo(def);
  // All 14 pictures are offered, but only marked ones are taken. Picture 5 brings 1 stop and
  // picture 9 brings 2, which makes 3; picture 11 finds no place and adds nothing.
  for (int p = 1; p <= 14; ++p) RegisterScatterPicture(p == 5 ? 1 : 2, p, false, def);
  EXPECT_EQ(def.scatterCount, 2);  // a third scatter has no place
  EXPECT_EQ(def.scatterList[1][2], 5);
  EXPECT_EQ(def.scatterList[2][2], 9);
  EXPECT_EQ(def.scatterStopsPerReel, 3);
  ClearScatterInfo(def);
  EXPECT_EQ(def.scatterCount, 0);
  EXPECT_EQ(def.scatterList[1][2], 0);
}

TEST(ScatterRegister, LargerFirstPutsTheMoreFrequentScatterFirst) {
  GameDefinition def;
  def.prizeTable[2][scatterColumn] = 1;
  def.prizeTable[3][scatterColumn] = 1;
  RegisterScatterPicture(1, 2, true, def);
  RegisterScatterPicture(4, 3, true, def);
  // In each entry, index 2 holds the picture and index 1 its count. Picture 3 came second but,
  // with 4 against 1, pushes picture 2 to the second place.
  EXPECT_EQ(def.scatterList[1][2], 3);
  EXPECT_EQ(def.scatterList[1][1], 4);
  EXPECT_EQ(def.scatterList[2][2], 2);
  EXPECT_EQ(def.scatterList[2][1], 1);
  EXPECT_EQ(def.scatterStopsPerReel, 5);

  ClearScatterInfo(def);
  // The same calls without sorting keep the order of registration, and the total of 1 + 4 = 5 does
  // not depend on it.
  RegisterScatterPicture(1, 2, false, def);
  RegisterScatterPicture(4, 3, false, def);
  EXPECT_EQ(def.scatterList[1][2], 2);
  EXPECT_EQ(def.scatterList[2][2], 3);
  EXPECT_EQ(def.scatterStopsPerReel, 5);
}

TEST(ScatterRegister, APictureThatIsNoScatterIsNotRegistered) {
  GameDefinition def;
  def.prizeTable[4][scatterColumn] = 0;
  RegisterScatterPicture(2, 4, true, def);
  EXPECT_EQ(def.scatterCount, 0);
  EXPECT_EQ(def.scatterStopsPerReel, 0);
}

TEST(ScatterRegister, OnlyOneTwoOrFourOnEveryReelMakeAScatterCombo) {
  struct Case {
    std::array<int, 5> counts;
    bool allowed;
  };
  // The refused rows include single deviations on the first, the middle and the last reel, so that
  // a check skipping one of these would be noticed.
  const Case cases[] = {
      {{1, 1, 1, 1, 1}, true},  {{2, 2, 2, 2, 2}, true},  {{4, 4, 4, 4, 4}, true},
      {{3, 3, 3, 3, 3}, false}, {{0, 0, 0, 0, 0}, false}, {{2, 2, 2, 2, 1}, false},
      {{1, 2, 2, 2, 2}, false}, {{4, 4, 0, 4, 4}, false}, {{8, 8, 8, 8, 8}, false},
  };
  for (const Case& c : cases) {
    const auto& k = c.counts;
    EXPECT_EQ(IsScatterOnlyCombo(k[0], k[1], k[2], k[3], k[4]), c.allowed)
        << k[0] << k[1] << k[2] << k[3] << k[4];
  }
}

}  // namespace
}  // namespace tavlero
