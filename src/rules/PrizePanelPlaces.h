#pragma once
// Where each reel picture sits on the game screen's prize panel, and which
// picture a panel slot shows. The line pictures fill slots 0, 1, 2, ... in
// picture order; the scatters sit in slots 12 and 13 (a single scatter in 13
// only when all fourteen pictures are in use, else in 12).

namespace tavlero {

constexpr int kPrizePanelSlots = 14;

// The registered scatters: `first` takes slot 12, `second` slot 13. Their
// picture numbers may come in either order.
struct PanelScatters {
  int count = 0;
  int first = 0;
  int second = 0;
};

struct PanelSlot {
  int slot = 0;
  bool scatter = false;
};

// The slot used by a single scatter picture.
int SingleScatterSlot(int pictureCount);

// The slot of a picture. scattersBelow is the placing pass's running count
// of scatters with a lower number; with scatters it is set afresh for the
// picture, without scatters it keeps its value.
PanelSlot PanelSlotFor(int picture, const PanelScatters& scatters, int pictureCount, int& scattersBelow);

// The picture a slot shows, 0 for an empty slot: the inverse of PanelSlotFor.
int PanelPictureAt(int slot, const PanelScatters& scatters, int pictureCount);

}  // namespace tavlero
