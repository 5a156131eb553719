#include "stats/PictureInformation.h"

#include <gtest/gtest.h>

namespace tavlero {
namespace {

// Picture 3 of the worked example: pays left to right and right to left,
// substitutes for 1 and 5 on reels 2, 3 and 4, owns free-spins slot A.
GameDefinition example() {
  GameDefinition def;
  def.pictureCount = 14;
  def.prizeTable[3][1] = 1;
  def.prizeTable[3][3] = 1;
  def.substitutesFor[3][1] = kTrue;
  def.substitutesFor[3][5] = kTrue;
  for (int r : {2, 3, 4}) def.substituteReels[3][r] = kTrue;
  def.featurePictures = {0, 0, 3, 0};
  auto& spins = def.freeSpinsParams[0];
  // Entries 1 and 2 set to 1 give "(12)" and "(45)", entry 4 set to 2 gives "Any Three", and entry
  // 14 is the number of spins.
  spins[1] = 1;
  spins[2] = 1;
  spins[4] = 2;
  spins[14] = 10;
  return def;
}

TEST(PictureInformation, WorkedExample) {
  const GameDefinition def = example();
  // Thumbnails count from 0, so without scatters thumbnail 2 is picture 3.
  EXPECT_EQ(PictureOfPrizeThumbnail(def, 2), 3);
  EXPECT_EQ(ComposePictureInfo(def, 3),
            (PictureInfoLines{"Pays Left to Right Right to Left", "Pic 3 Substituting for 1 5", " On reels 2 3 4 ",
                              "10 Free resettable Spins, operating:", "(12) (45) Any Three"}));
}

struct PayCase {
  int left, right, middle;
  const char* line;
};

// The left value decides first: unless it is 1 the line is "Pays any", even when right and middle
// are set, as in {0, 1, 1}. With 1, the other two add their own words.
TEST(PictureInformation, PayRules) {
  const PayCase cases[] = {{1, 0, 0, "Pays Left to Right"},
                           {1, 1, 1, "Pays Left to Right Right to Left Middle Threes"},
                           {1, 0, 1, "Pays Left to Right Middle Threes"},
                           {0, 1, 1, "Pays any"},
                           {2, 1, 0, "Pays any"}};
  for (const PayCase& c : cases) {
    GameDefinition def;
    // Clears the whole row, so that the three values set below are its only contents.
    def.prizeTable[4] = {};
    def.prizeTable[4][1] = c.left;
    def.prizeTable[4][3] = c.right;
    def.prizeTable[4][4] = c.middle;
    EXPECT_EQ(ComposePictureInfo(def, 4)[0], c.line);
  }
}

TEST(PictureInformation, NoSubstitutionNamesNoReelsAndNoFeature) {
  GameDefinition def;
  // A reel flag without a picture to substitute for must not produce an "On reels" line.
  def.substituteReels[4][2] = kTrue;
  const PictureInfoLines lines = ComposePictureInfo(def, 4);
  EXPECT_EQ(lines[1], "Pic 4 Substituting for no pictures");
  EXPECT_EQ(lines[2], "");
  EXPECT_EQ(lines[3], "No Free Games or Spins");
  EXPECT_EQ(lines[4], "");
}

struct GamesCase {
  int mode, rightToLeft, middle, games, limit;
  const char* line4;
  const char* line5;
};

// A limit of 0 reads "resettable", another value "store of" that value. Mode 1 lists the
// directions, mode 2 gives the fixed "Any Three, Four or Five", and mode 0 leaves the rule empty
// although both direction flags are set.
TEST(PictureInformation, FreeGamesSlots) {
  const GamesCase cases[] = {
      {1, 0, 1, 5, 25, "5 Free Games, store of 25, operating:", "Left to Right Middle Threes"},
      {1, 1, 1, 5, 0, "5 Free resettable Games, operating:", "Left to Right Right to Left Middle Threes"},
      {1, 1, 0, 7, 0, "7 Free resettable Games, operating:", "Left to Right Right to Left"},
      {1, 0, 0, 7, 0, "7 Free resettable Games, operating:", "Left to Right"},
      {2, 1, 1, 3, 9, "3 Free Games, store of 9, operating:", "Any Three, Four or Five"},
      {0, 1, 1, 3, 0, "3 Free resettable Games, operating:", ""},
  };
  for (const GamesCase& c : cases) {
    GameDefinition def;
    def.featurePictures = {0, 6, 0, 0};  // free-games slot B
    auto& g = def.freeGamesParams[1];
    g[1] = c.mode;
    g[2] = c.rightToLeft;
    g[3] = c.middle;
    g[8] = c.games;
    g[9] = c.limit;
    const PictureInfoLines lines = ComposePictureInfo(def, 6);
    EXPECT_EQ(lines[3], c.line4);
    EXPECT_EQ(lines[4], c.line5);
  }
}

struct SpinsCase {
  // Entry 0 is filler, so the indexes match those of freeSpinsParams.
  std::array<int, 9> params;  // 1..8
  const char* rule;
};

TEST(PictureInformation, FreeSpinsRules) {
  // Entries 1, 2 and 3 stand for (12), (45) and the middle pairs (23) (34); 4, 5 and 6 for (123),
  // (345) and (234); 7 and 8 for (1234) and (2345). A 2 in entry 1, 4 or 7 gives the "Any" form.
  // The fourth case has no pair rule, and its text starts with a space.
  const SpinsCase cases[] = {
      {{0, 1, 1, 1, 1, 1, 1, 1, 1}, "(12) (23) (34) (45) (123) (234) (345) (1234) (2345)"},
      {{0, 1, 0, 1, 1, 0, 1, 1, 0}, "(12) (23) (34) (123) (234) (1234)"},
      {{0, 2, 0, 0, 2, 0, 0, 2, 0}, "Any Two Any Three Any Four"},
      {{0, 0, 0, 0, 1, 1, 0, 0, 0}, " (123) (345)"},
      {{0, 0, 0, 0, 0, 0, 0, 0, 0}, ""},
  };
  for (const SpinsCase& c : cases) {
    GameDefinition def;
    def.featurePictures = {0, 0, 0, 2};  // free-spins slot B
    for (int k = 1; k <= 8; ++k) def.freeSpinsParams[1][k] = c.params[k];
    def.freeSpinsParams[1][14] = 4;
    def.freeSpinsParams[1][15] = 12;
    const PictureInfoLines lines = ComposePictureInfo(def, 2);
    EXPECT_EQ(lines[3], "4 Free Spins, store of 12, operating:");
    EXPECT_EQ(lines[4], c.rule);
  }
}

// Picture 3 owns slot A of both kinds here; the line must come from the 10 spins, not the 5 games.
TEST(PictureInformation, FreeSpinsSlotDescribedOverAFreeGamesSlot) {
  GameDefinition def = example();
  def.featurePictures = {3, 0, 3, 0};
  def.freeGamesParams[0][8] = 5;
  EXPECT_EQ(ComposePictureInfo(def, 3)[3], "10 Free resettable Spins, operating:");
}

// Ordinary pictures come first and skip the scatters: thumbnail 5 is picture 7 because 6 is a
// scatter, and thumbnail 11 is picture 13. Thumbnails 12 and 13 then follow the order of
// registration, so swapping the list swaps just those two.
TEST(PictureInformation, TwoScattersInEitherOrderShowTheirOwnPictures) {
  for (bool swapped : {false, true}) {
    GameDefinition def;
    def.pictureCount = 14;
    def.scatterCount = 2;
    def.scatterList[1][2] = swapped ? 14 : 6;
    def.scatterList[2][2] = swapped ? 6 : 14;
    EXPECT_EQ(PictureOfPrizeThumbnail(def, 5), 7);
    EXPECT_EQ(PictureOfPrizeThumbnail(def, 11), 13);
    EXPECT_EQ(PictureOfPrizeThumbnail(def, 12), swapped ? 14 : 6);
    EXPECT_EQ(PictureOfPrizeThumbnail(def, 13), swapped ? 6 : 14);
  }
}

}  // namespace
}  // namespace tavlero
