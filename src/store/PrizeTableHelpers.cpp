/*
 * Answers which prize columns a picture can pay in, and uses that answer to pick default prizes
 * and to check their order. Columns run from five of a kind at 6 to one of a kind at 10, so a
 * smaller column means more of a kind. Searches over other pictures skip those that cannot pay in
 * the column and stop at auxPictureCount, which must be set first.
 */
#include "store/PrizeTableHelpers.h"

#include <cmath>

namespace tavlero {

void SetPictureCount(int count, GameDefinition& def) { def.auxPictureCount = count; }

namespace {

bool classAllowsColumn(int presenceClass, int column, int prize) {
  switch (presenceClass) {
    // Class 0 alone looks at the prize: three to five of a kind count only once it is at least 1.
    case 0: return column >= twoOfAKindColumn || prize >= 1;
    case 1: return column == oneOfAKindColumn;
    case 2: case 3: case 4: case 5: return column >= twoOfAKindColumn;
    case 6: case 7: case 8: case 9: case 10: case 11: case 12: return column >= threeOfAKindColumn;
    default: return column >= fourOfAKindColumn;
  }
}

bool canPay(int column, int picture, const GameDefinition& def) {
  int found = -1;
  return CanPictureWinColumn(column, picture, found, def);
}

}  // namespace

// found is left alone when the picture cannot pay, so a value other than -1 from an earlier call
// still gives true; canPay() starts from -1 to ask about one picture.
bool CanPictureWinColumn(int column, int picture, int& found, const GameDefinition& def) {
  const auto& row = def.prizeTable[picture];
  if (row[scatterColumn] != 1 && classAllowsColumn(row[presenceClassColumn], column, row[column]))
    found = picture;
  return found != -1;
}

void SetDefaultPrize(int column, int picture, GameDefinition& def) {
  int neighbour = -1;
  // Higher numbers are searched to the end before lower ones: for picture 3, a payable 5 is taken
  // ahead of a payable 2.
  for (int k = picture + 1; k <= def.auxPictureCount && neighbour == -1; ++k)
    if (canPay(column, k, def)) neighbour = k;
  for (int k = picture - 1; k >= 1 && neighbour == -1; --k)
    if (canPay(column, k, def)) neighbour = k;
  auto& prizes = def.prizeTable;
  if (neighbour != -1 && (column >= twoOfAKindColumn || prizes[neighbour][column] != 0))
    prizes[picture][column] = prizes[neighbour][column];
  else
    prizes[picture][column] = static_cast<int>(std::floor(std::pow(10.0, 9 - column)));
}

bool CheckPrizeOrder(bool raised, int column, int picture, const GameDefinition& def) {
  const auto& prizes = def.prizeTable;
  if (prizes[picture][scatterColumn] == 1) return true;
  const int v = prizes[picture][column];
  // A raised prize can only collide with the next payable column for more of a kind or the nearest
  // payable picture of lower number. Equality fails too: 50 is refused if that picture pays 50.
  if (raised) {
    for (int c = column - 1; c >= fiveOfAKindColumn; --c) {
      if (canPay(c, picture, def)) {
        if (v >= prizes[picture][c]) return false;
        break;
      }
    }
    for (int k = picture - 1; k >= 1; --k)
      if (canPay(column, k, def)) return v < prizes[k][column];
    return true;
  }
  if (column < oneOfAKindColumn && v <= prizes[picture][column + 1]) return false;
  for (int k = picture + 1; k <= def.auxPictureCount; ++k)
    if (canPay(column, k, def)) return v > prizes[k][column];
  return true;
}

void NormalisePayFlags(std::array<int, kPrizeColumns>& row) {
  if (row[paysAnyPositionColumn] != 1) return;
  row[paysRightToLeftColumn] = 0;
  row[paysMiddleThreesColumn] = 0;
}

void CountFeaturePictures(int& count, GameDefinition& def) {
  int used = 0;
  // Gaps count as used: places holding 4, 0, 7, 0 give 3.
  for (int j = 0; j <= 3; ++j)
    if (def.featurePictureOrder[j] > 0) used = j + 1;
  def.featurePictureSlotsUsed = used;
  count = used;
}

}  // namespace tavlero
