/*
 * Keeps up to two scatter pictures with their stop counts and the sum of those stops; registering
 * appends, so a rebuild must call ClearScatterInfo() first.
 */
#include "store/ScatterRegister.h"

#include <utility>

namespace tavlero {

void ClearScatterInfo(GameDefinition& def) {
  def.scatterCount = 0;
  def.scatterStopsPerReel = 0;
  for (int k = 1; k <= 2; ++k) def.scatterList[k][1] = def.scatterList[k][2] = 0;
}

void RegisterScatterPicture(int stopCount, int picture, bool largerFirst, GameDefinition& def) {
  if (picture < 1 || picture > kMaxPictures) return;
  if (def.prizeTable[picture][scatterColumn] != 1 || def.scatterCount >= 2) return;
  const int k = ++def.scatterCount;
  def.scatterList[k][1] = stopCount;
  def.scatterList[k][2] = picture;
  // With largerFirst, stops 1 then 4 are reordered to 4, 1 and the sum is 5; equal counts keep
  // their order.
  if (k == 2 && largerFirst && def.scatterList[1][1] < def.scatterList[2][1]) {
    std::swap(def.scatterList[1], def.scatterList[2]);
  }
  def.scatterStopsPerReel = k == 1 ? def.scatterList[1][1] : def.scatterList[1][1] + def.scatterList[2][1];
}

bool IsScatterOnlyCombo(int c1, int c2, int c3, int c4, int c5) {
  // Five 2s pass; five 3s fail, and so does 2, 2, 2, 2, 1.
  const bool allowed = c1 == 1 || c1 == 2 || c1 == 4;
  return allowed && c2 == c1 && c3 == c1 && c4 == c1 && c5 == c1;
}

}  // namespace tavlero
