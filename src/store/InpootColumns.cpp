#include "store/InpootColumns.h"

#include "store/SettingSlots.h"

namespace tavlero {

InpootColumns PackGameInputs(const GameDefinition& def, int returnWholeToWrite) {
  InpootColumns rows;
  auto flag = [&](Flag f) { rows.bullean.emplace_back(f != 0); };
  auto number = [&](qint64 v) { rows.lorng.emplace_back(v); };
  auto text = [&](const QString& s) { rows.streeng.emplace_back(s); };

  flag(def.featureSlotBClaimed[0]);
  flag(def.featureSlotBClaimed[1]);
  for (int p = 1; p <= kMaxPictures; ++p) {
    for (int t = 1; t <= kMaxPictures; ++t) flag(def.substitutesFor[p][t]);
    for (int c = 0; c <= 5; ++c) flag(def.substituteReels[p][c]);
  }

  number(def.pictureCount);
  for (int r = 0; r < kReels; ++r)
    for (int s = 1; s <= kStops; ++s) number(def.reelStrips[r][s]);
  for (int r = 1; r <= kReels; ++r)
    for (int p = 1; p <= kMaxPictures; ++p) number(def.reelPictureCounts[r][p]);
  for (int p = 1; p <= kMaxPictures; ++p)
    for (int c = 0; c < kPrizeColumns; ++c) number(def.prizeTable[p][c]);
  for (int n = 1; n <= kSettingCount; ++n) number(n == slot::returnWhole ? returnWholeToWrite : def.gameSettings[n]);
  for (int i = 0; i <= 1; ++i) {
    for (int k = 1; k <= 9; ++k) number(def.freeGamesParams[i][k]);
    for (int k = 1; k <= 15; ++k) number(def.freeSpinsParams[i][k]);
  }
  for (int j = 0; j <= 3; ++j) {
    number(def.featurePictures[j]);
    number(def.featurePictureOrder[j]);
  }
  for (int e = 1; e <= kSavedDefaultSettingCount; ++e) number(def.savedDefaultSettings[e]);

  for (int n = 1; n <= kStringCount; ++n) text(def.gameStrings[n]);
  for (int e = 1; e <= kStringCount; ++e) text(def.savedDefaultStrings[e]);
  return rows;
}

}  // namespace tavlero
