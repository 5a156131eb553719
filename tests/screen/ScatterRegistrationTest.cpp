/*
 * Checks how scatter pictures fill the two places of a game's scatter list, by order of
 * registration or by stop count, and how the stops of the listed ones add up.
 */
#include "screen/ScatterRegistration.h"

#include <gtest/gtest.h>

namespace tavlero::screen {
namespace {

TEST(ScatterRegistration, ScattersAreListedInTheOrderRegistered) {
  GameDefinition def;
  def.prizeTable[5][scatterColumn] = 1;
  def.prizeTable[9][scatterColumn] = 1;
  def.prizeTable[11][scatterColumn] = 1;
  ClearScatterInfo(def);
  // Only 5, 9 and 11 have a scatter prize; 11 comes when both places are taken, so the sum stays 1
  // + 2 = 3.
  for (int p = 1; p <= 14; ++p) RegisterScatterPicture(p == 5 ? 1 : 2, p, false, def);
  EXPECT_EQ(def.scatterCount, 2);  // a third scatter has no place
  EXPECT_EQ(def.scatterList[1][2], 5);
  EXPECT_EQ(def.scatterList[2][2], 9);
  EXPECT_EQ(def.scatterStopsPerReel, 3);
  ClearScatterInfo(def);
  EXPECT_EQ(def.scatterCount, 0);
  EXPECT_EQ(def.scatterList[1][2], 0);
}

TEST(ScatterRegistration, LargerFirstPutsTheMoreFrequentScatterFirst) {
  GameDefinition def;
  def.prizeTable[2][scatterColumn] = 1;
  def.prizeTable[3][scatterColumn] = 1;
  RegisterScatterPicture(1, 2, true, def);
  RegisterScatterPicture(4, 3, true, def);
  EXPECT_EQ(def.scatterList[1][2], 3);
  EXPECT_EQ(def.scatterList[1][1], 4);
  EXPECT_EQ(def.scatterList[2][2], 2);
  EXPECT_EQ(def.scatterStopsPerReel, 5);
}

}  // namespace
}  // namespace tavlero::screen
