#pragma once
// Which prize-panel slot a picture fills, which of its prize rows show, and
// which label a won prize lights. The line pictures fill slots 0, 1, 2, ...
// in picture order; the scatters sit in slots 12 and 13.

#include <array>
#include <functional>

namespace tavlero::screen {

// The registered scatters in increasing picture order (scatter 1 below scatter 2).
struct PanelScatters {
  int count = 0;
  int first = 0;
  int second = 0;
};

struct PanelSlot {
  int slot = 0;
  bool scatter = false;
};

// The slot of a picture. scattersBelow is the placing pass's running count
// of scatters with a lower number; with scatters it is set afresh for the
// picture, without scatters it keeps its value.
PanelSlot PanelSlotFor(int picture, const PanelScatters& scatters, int pictureCount,
                       int& scattersBelow);

// Prize rows 0..4 (5 down to 1 of a kind) shown for a picture: every row
// from the first column it can win in, all five for a scatter. canWin is
// CanPictureWinColumn(column, picture, found).
std::array<bool, 5> VisiblePrizeRows(int picture, bool isScatter,
                                     const std::function<bool(int column, int picture, int& found)>& canWin);

// The label lit by a won prize of the given column (6..10) in a slot.
inline int WonPrizeLabel(int slot, int prizeColumn) { return slot + 14 * (prizeColumn - 6); }

// Caption of a count label of column c (0..4): "X 5", "X 4", "X3", "X2", "X1".
const char* PrizeCountCaption(int column);

}  // namespace tavlero::screen
