/*
 * Moves prizes and feature values by one arrow click. StepPrize first asks PrizeStepAllowed
 * whether the prize order and the substitutions permit the move, then takes the new value from
 * NextPrizeValue, or hands a scatter's X3 and X2 to the rescaling. Feature values need only their
 * fixed bounds.
 */
#include "editors/PrizeSteps.h"

#include "editors/ScatterPrizes.h"
#include "store/PrizeTableHelpers.h"

#include <array>

namespace tavlero {

namespace {

bool canPay(int column, int picture, const GameDefinition& def) {
  int found = -1;
  return CanPictureWinColumn(column, picture, found, def);
}

struct FeatureBounds {
  int low;
  int high;
};
// Boxes 0..3 (free games) and 9..12 (free spins); 4..8 are the prizes.
constexpr std::array<FeatureBounds, 13> kFeatureBounds{{
    {1, 3}, {0, 2}, {1, 10}, {0, 10}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {1, 3}, {0, 2}, {1, 5}, {0, 10},
}};

}  // namespace

// Step sizes grow with the value, and the down thresholds mirror the up ones so that a step can be
// undone: X5 goes 45, 50, 60 upwards and 60, 50, 45 downwards. At a limit v comes back unchanged.
int NextPrizeValue(int column, int v, bool up, int oneOfAKindPrize) {
  switch (column) {
    case fiveOfAKindColumn:
      if (up) return v >= 5000 ? v : v + (v < 50 ? 5 : v < 100 ? 10 : 50);
      return v > 100 ? v - 50 : v > 50 ? v - 10 : v > 25 ? v - 5 : v;
    case fourOfAKindColumn:
      if (up) return v >= 1000 ? v : v + (v < 10 ? 1 : v < 100 ? 5 : 10);
      return v > 100 ? v - 10 : v > 10 ? v - 5 : v > 5 ? v - 1 : v;
    case threeOfAKindColumn:
      if (up) return v >= 200 ? v : v + (v < 20 ? 1 : 5);
      return v > 20 ? v - 5 : v > 1 ? v - 1 : v;
    case twoOfAKindColumn:
      if (up) return v < 10 ? v + 1 : v;
      // X2 may not fall below the picture's own X1 prize.
      return v > oneOfAKindPrize ? v - 1 : v;
    case oneOfAKindColumn:
      if (up) return v < 5 ? v + 1 : v;
      return v > 0 ? v - 1 : v;
    default:
      return v;
  }
}

// Compares the value before the step, so equality already refuses. A picture that cannot win the
// compared column sets no bound.
bool PrizeStepAllowed(const PictureWindowState& state, const GameDefinition& def, int column, bool up) {
  const int p = state.picture;
  if (!CheckPrizeOrder(up, column, p, def)) return false;
  const int v = def.prizeTable[p][column];
  for (int j = 1; j <= state.pictureCount(); ++j) {
    if (j == p) continue;
    const bool jForP = def.substitutesFor[j][p] == kTrue;
    const bool pForJ = def.substitutesFor[p][j] == kTrue;
    if (up) {
      if (canPay(column, j, def) && jForP && v >= def.prizeTable[j][column]) return false;
      // A lower column means more of a kind: p's X3 at 20 cannot rise when p substitutes a picture
      // whose X4 pays 20. The column guard keeps the index within the prizes.
      if (column > fiveOfAKindColumn && canPay(column - 1, j, def) && pForJ && v >= def.prizeTable[j][column - 1]) {
        return false;
      }
    } else {
      if (canPay(column, j, def) && pForJ && def.prizeTable[j][column] >= v) return false;
      if (column < oneOfAKindColumn && canPay(column + 1, j, def) && jForP && def.prizeTable[j][column + 1] >= v) {
        return false;
      }
    }
  }
  return true;
}

bool StepPrize(PictureWindowState& state, GameDefinition& def, int column, bool up) {
  if (column < fiveOfAKindColumn || column > oneOfAKindColumn) return false;
  if (!PrizeStepAllowed(state, def, column, up)) return false;
  auto& prizes = def.prizeTable[state.picture];
  const int v = prizes[column];
  const bool scatter = prizes[scatterColumn] == 1;
  if (scatter && (column == threeOfAKindColumn || column == twoOfAKindColumn)) {
    RescaleScatterPrizes(state, def, up, 16 - column, v);
    // prizes refers to the row in def, so this sees what the rescaling wrote.
    return prizes[column] != v;
  }
  const int next = NextPrizeValue(column, v, up, prizes[oneOfAKindColumn]);
  prizes[column] = next;
  return next != v;
}

// Boxes 4 to 8 and numbers outside the table return v unchanged. Box 9 runs from 1 to 3, so an
// arrow up at 3 stays at 3.
int StepFeatureValue(int box, int v, bool up) {
  if (box < 0 || box >= static_cast<int>(kFeatureBounds.size()) || (box >= 4 && box <= 8)) return v;
  const FeatureBounds b = kFeatureBounds[box];
  if (up) return v < b.high ? v + 1 : v;
  return v > b.low ? v - 1 : v;
}

}  // namespace tavlero
