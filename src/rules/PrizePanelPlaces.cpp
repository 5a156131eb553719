/*
 * Maps pictures to panel slots and back by numbering the line pictures in order with the scatters
 * left out. Both directions take a single scatter's slot from the same function, which keeps them
 * inverse.
 */
#include "rules/PrizePanelPlaces.h"

namespace tavlero {
namespace {

bool isScatter(int picture, const PanelScatters& scatters) {
  return (scatters.count >= 1 && picture == scatters.first) || (scatters.count >= 2 && picture == scatters.second);
}

}  // namespace

// With fourteen pictures the thirteen line pictures fill slots 0 to 12, so the single scatter has
// to move to 13.
int SingleScatterSlot(int pictureCount) { return pictureCount == 14 ? 13 : 12; }

PanelSlot PanelSlotFor(int picture, const PanelScatters& scatters, int pictureCount, int& scattersBelow) {
  if (scatters.count >= 2) {
    if (picture == scatters.first) return {12, true};
    if (picture == scatters.second) return {13, true};
    scattersBelow = (scatters.first < picture ? 1 : 0) + (scatters.second < picture ? 1 : 0);
  } else if (scatters.count == 1) {
    if (picture == scatters.first) return {SingleScatterSlot(pictureCount), true};
    scattersBelow = picture < scatters.first ? 0 : 1;
  }
  // With scatters 5 and 9, picture 7 has one scatter below it and lands in slot 7 - 1 - 1 = 5.
  return {picture - scattersBelow - 1, false};
}

int PanelPictureAt(int slot, const PanelScatters& scatters, int pictureCount) {
  if (slot < 0 || slot >= kPrizePanelSlots) return 0;
  if (scatters.count >= 2 && slot >= 12) return slot == 12 ? scatters.first : scatters.second;
  if (scatters.count == 1 && slot == SingleScatterSlot(pictureCount)) return scatters.first;
  // Line slot: the (slot + 1)-th picture that is not a scatter.
  int lineSlot = -1;
  for (int picture = 1; picture <= pictureCount; ++picture) {
    if (isScatter(picture, scatters)) continue;
    if (++lineSlot == slot) return picture;
  }
  return 0;
}

}  // namespace tavlero
