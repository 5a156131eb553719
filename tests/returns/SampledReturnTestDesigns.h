#pragma once
// Machines for the sampled-return tests.

#include "store/GameRecords.h"
#include "store/SettingSlots.h"

#include <initializer_list>
#include <random>

namespace tavlero::sampled {

inline void setPrizes(GameDefinition& def, int p, std::initializer_list<int> fiveToOne) {
  int column = fiveOfAKindColumn;
  for (int prize : fiveToOne) def.prizeTable[p][column++] = prize;
}

// Fills each reel with `stops[p]` stops of picture p, shuffled by `seed`.
inline void fillReels(GameDefinition& def, std::initializer_list<int> stops, unsigned seed) {
  std::mt19937 random(seed);
  for (int r = 0; r < kReels; ++r) {
    std::vector<int> strip;
    int p = 1;
    for (int count : stops) {
      strip.insert(strip.end(), count, p);
      def.reelPictureCounts[r + 1][p] = count;
      ++p;
    }
    std::shuffle(strip.begin(), strip.end(), random);
    for (int stop = 1; stop <= kStops; ++stop) def.reelStrips[r][stop] = strip[stop - 1];
  }
}

inline void baseSettings(GameDefinition& def, int spins) {
  def.gameSettings[slot::monteCarloSpins] = spins;
  def.gameSettings[slot::allWinsPay] = 1;
  def.gameSettings[slot::substituteMultiplier] = 2;
  def.gameSettings[slot::gameLimit] = 100000000;
  for (int i = 0; i < 5; ++i) def.gameSettings[slot::betMultiplierChoices + i] = i + 1;
}

// Four pictures, left to right only, every reel A 2, B 4, C 7, D 11 stops:
// a design the exact calculation accepts. Its line wins sum to 7,429,843
// over the 24^5 stop combinations (93.30898 %), and 2,328,768 of those win.
inline GameDefinition fourPictureDesign(int spins) {
  GameDefinition def;
  def.pictureCount = 4;
  def.auxPictureCount = 4;
  setPrizes(def, 1, {1000, 100, 20, 5, 1});
  setPrizes(def, 2, {100, 30, 10, 2, 0});
  setPrizes(def, 3, {30, 10, 5, 1, 0});
  setPrizes(def, 4, {10, 5, 2, 0, 0});
  for (int p = 1; p <= 4; ++p) def.prizeTable[p][paysLeftToRightColumn] = 1;
  fillReels(def, {2, 4, 7, 11}, 5);
  baseSettings(def, spins);
  return def;
}

// Eight pictures with every kind of pay rule, a scatter, a wild substitute,
// free games on picture 7 and free spins on picture 8.
inline GameDefinition featureDesign(int spins) {
  GameDefinition def;
  def.pictureCount = 8;
  def.auxPictureCount = 8;
  setPrizes(def, 1, {500, 100, 25, 5, 1});
  setPrizes(def, 2, {200, 50, 10, 3, 0});
  setPrizes(def, 3, {100, 20, 5, 2, 0});
  setPrizes(def, 4, {80, 16, 4, 2, 0});
  setPrizes(def, 5, {50, 10, 3, 1, 0});  // scatter
  for (int p = 1; p <= 8; ++p) def.prizeTable[p][paysLeftToRightColumn] = 1;
  def.prizeTable[2][paysRightToLeftColumn] = 1;
  def.prizeTable[3][paysAnyPositionColumn] = 1;
  def.prizeTable[4][paysMiddleThreesColumn] = 1;
  def.prizeTable[5][scatterColumn] = 1;
  for (int p = 1; p <= 4; ++p) def.substitutesFor[6][p] = kTrue;  // 6 is wild
  for (int r = 1; r <= kReels; ++r) def.substituteReels[6][r] = kTrue;
  def.featurePictures = {7, 0, 8, 0};
  def.featurePictureOrder = {7, 8, 0, 0};
  def.featurePictureSlotsUsed = 2;
  def.freeGamesParams[0][1] = 2;   // any three reels
  def.freeGamesParams[0][5] = 1;   // queue
  def.freeGamesParams[0][6] = 2;   // win multiplier
  def.freeGamesParams[0][7] = 1;   // no-win bonus
  def.freeGamesParams[0][8] = 5;
  def.freeGamesParams[0][9] = 3;
  def.freeSpinsParams[0][1] = 1;   // a pair on reels 1-2
  def.freeSpinsParams[0][4] = 1;   // three on reels 1-2-3
  def.freeSpinsParams[0][12] = 3;
  def.freeSpinsParams[0][14] = 4;
  def.freeSpinsParams[0][15] = 2;
  fillReels(def, {2, 3, 3, 4, 2, 2, 4, 4}, 9);
  baseSettings(def, spins);
  return def;
}

}  // namespace tavlero::sampled
