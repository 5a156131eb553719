#pragma once
// Which of a picture's prize rows show, and which label a won prize lights.
// The slot a picture fills is the rules' (rules/PrizePanelPlaces.h).

#include "rules/PrizePanelPlaces.h"

#include <array>
#include <functional>

namespace tavlero::screen {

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
