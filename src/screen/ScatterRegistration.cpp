/*
 * Keeps a game definition's scatter list, at most two rows of stop count and picture, in step with
 * its count and stop total.
 */
#include "screen/ScatterRegistration.h"

#include <utility>

namespace tavlero::screen {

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
  // Stop counts 2 then 3 become 3, 2; the total below is 5 in either order.
  if (k == 2 && largerFirst && def.scatterList[1][1] < def.scatterList[2][1]) {
    std::swap(def.scatterList[1], def.scatterList[2]);
  }
  def.scatterStopsPerReel = k == 1 ? def.scatterList[1][1] : def.scatterList[1][1] + def.scatterList[2][1];
}

}  // namespace tavlero::screen
