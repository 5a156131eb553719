#pragma once
// A game definition with every record filled with distinct values that pass
// the load checks, for round trips through the rows and the file.

#include "store/GameRecords.h"
#include "store/SettingRules.h"
#include "store/SettingSlots.h"

namespace tavlero {

inline GameDefinition distinctDefinition() {
  GameDefinition def;
  def.pictureCount = 9;
  def.featureSlotBClaimed = {kTrue, kFalse};
  for (int p = 1; p <= kMaxPictures; ++p) {
    for (int t = 1; t <= kMaxPictures; ++t) def.substitutesFor[p][t] = toFlag((p * 3 + t) % 4 == 0);
    for (int c = 0; c <= 5; ++c) def.substituteReels[p][c] = toFlag((p + c) % 3 == 0);
    def.prizeTable[p] = {p % 18, p % 2, 0, (p + 1) % 2, 1, 0, 1000 + p, 100 + p, 10 + p, p, p % 3};
  }
  for (int r = 0; r < kReels; ++r)
    for (int s = 1; s <= kStops; ++s) def.reelStrips[r][s] = 1 + (r * 7 + s) % 9;
  for (int r = 1; r <= kReels; ++r)
    for (int p = 1; p <= kMaxPictures; ++p) def.reelPictureCounts[r][p] = (r + p) % 23;
  for (int n = 1; n <= kSettingCount; ++n) {
    const auto& limit = settingRule(n).upperLimit;
    def.gameSettings[n] = limit ? (n % (*limit + 1)) : 7000 + n;
  }
  def.gameSettings[slot::betMultiplierIndex] = 3;
  def.gameSettings[slot::wallpaperColour] = -1;
  for (int i = 0; i <= 1; ++i) {
    for (int k = 1; k <= 9; ++k) def.freeGamesParams[i][k] = (k + i) % 2 + (k >= 6 ? 1 : 0);
    for (int k = 1; k <= 15; ++k) def.freeSpinsParams[i][k] = (k + i) % 2 + (k == 14 ? 3 : 0);
  }
  // Slot B is held only while slot A is (the load puts any other file right).
  def.featurePictures = {1, 4, 9, 0};
  def.featurePictureOrder = {4, 1, 9, 0};
  for (int e = 1; e <= kSavedDefaultSettingCount; ++e) def.savedDefaultSettings[e] = 300 + e;
  for (int n = 1; n <= kStringCount; ++n) {
    def.gameStrings[n] = QStringLiteral("s%1").arg(n);
    def.savedDefaultStrings[n] = QStringLiteral("d%1").arg(n);
  }
  def.gameStrings[slot::wallpaperBitmapPath] = "/home/ann/Pictures/wall paper.jpg";
  def.gameStrings[slot::welcomeMessage] = QString::fromUtf8("Caf\u00e9 \u00a3 Welcome!");
  return def;
}

}  // namespace tavlero
