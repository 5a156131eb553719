/*
 * Lays a game definition out as the three Inpoot columns, taking the row of each record from the
 * layout functions. The columns get their full length first and are then filled by row number, so
 * the order of the loops does not matter. Apart from returnWhole, the values are copied as the
 * definition holds them.
 */
#include "store/InpootColumns.h"

#include "store/SettingSlots.h"

namespace tavlero {

using namespace inpoot;

InpootColumns PackGameInputs(const GameDefinition& def, int returnWholeToWrite) {
  InpootColumns rows;
  // Each cell starts as nullopt. WriteInpootColumns dereferences every cell, so the loops below
  // must together reach every row; a record added to the layout needs its line here.
  rows.bullean.resize(kBulleanRows);
  rows.lorng.resize(kLorngRows);
  rows.streeng.resize(kStreengRows);
  auto flag = [&](int row, Flag f) { rows.bullean[row - 1] = f != 0; };
  auto number = [&](int row, qint64 v) { rows.lorng[row - 1] = v; };
  auto text = [&](int row, const QString& s) { rows.streeng[row - 1] = s; };

  for (int slot = 0; slot <= 1; ++slot) flag(featureSlotBClaimedRow(slot), def.featureSlotBClaimed[slot]);
  for (int p = 1; p <= kMaxPictures; ++p) {
    for (int t = 1; t <= kMaxPictures; ++t) flag(substitutesForRow(p, t), def.substitutesFor[p][t]);
    for (int c = 0; c <= 5; ++c) flag(substituteReelsRow(p, c), def.substituteReels[p][c]);
  }

  number(pictureCountRow(), def.pictureCount);
  // Reels count from 0 in reelStrips but from 1 in reelPictureCounts. The last strip cell, reel 4
  // and stop 24, is row 2 + 96 + 23 = 121, and the counts start at row 122.
  for (int r = 0; r < kReels; ++r)
    for (int s = 1; s <= kStops; ++s) number(reelStripRow(r, s), def.reelStrips[r][s]);
  for (int r = 1; r <= kReels; ++r)
    for (int p = 1; p <= kMaxPictures; ++p) number(reelPictureCountRow(r, p), def.reelPictureCounts[r][p]);
  for (int p = 1; p <= kMaxPictures; ++p)
    for (int c = 0; c < kPrizeColumns; ++c) number(prizeRow(p, c), def.prizeTable[p][c]);
  for (int n = 1; n <= kSettingCount; ++n)
    number(settingRow(n), n == slot::returnWhole ? returnWholeToWrite : def.gameSettings[n]);
  for (int i = 0; i <= 1; ++i) {
    for (int k = 1; k <= 9; ++k) number(freeGamesParamRow(i, k), def.freeGamesParams[i][k]);
    for (int k = 1; k <= 15; ++k) number(freeSpinsParamRow(i, k), def.freeSpinsParams[i][k]);
  }
  for (int j = 0; j <= 3; ++j) {
    number(featurePictureRow(j), def.featurePictures[j]);
    number(featurePictureOrderRow(j), def.featurePictureOrder[j]);
  }
  for (int e = 1; e <= kSavedDefaultSettingCount; ++e) number(savedDefaultSettingRow(e), def.savedDefaultSettings[e]);

  for (int n = 1; n <= kStringCount; ++n) text(gameStringRow(n), def.gameStrings[n]);
  for (int e = 1; e <= kStringCount; ++e) text(savedDefaultStringRow(e), def.savedDefaultStrings[e]);
  return rows;
}

}  // namespace tavlero
