#include "screen/PrizePanelSlots.h"

namespace tavlero::screen {

std::array<bool, 5> VisiblePrizeRows(
    int picture, bool isScatter, const std::function<bool(int, int, int&)>& canWin) {
  std::array<bool, 5> rows{};
  int found = -1;  // once set it keeps the picture, so every later row shows
  for (int r = 0; r < 5; ++r) {
    const bool wins = canWin(6 + r, picture, found);
    rows[r] = wins || isScatter;
  }
  return rows;
}

const char* PrizeCountCaption(int column) {
  static const char* const captions[5] = {"X 5", "X 4", "X3", "X2", "X1"};
  return (column >= 0 && column < 5) ? captions[column] : "";
}

}  // namespace tavlero::screen
