/*
 * Keeps the two scatter places, the scatter prizes in the prize table and the enabled state of
 * their boxes in step. Ticking a picture claims a place and suggests prizes from its stops on reel
 * 1; unticking restores default prizes and closes the gap in the places. After that only the
 * lowest paying prize is stepped, and the prizes for more of a kind are rescaled from it. A
 * rescaled prize that grows too large sets scatterRaiseBlocked, which holds back raises until a
 * lowering or a change of the scatter options clears it.
 */
#include "editors/ScatterPrizes.h"

#include "returns/ScatterPrizeSuggestions.h"
#include "store/PrizeTableHelpers.h"
#include "store/ScatterRegister.h"

#include <cstdint>

namespace tavlero {

namespace {

// Beyond this a rescaled prize stops every further raise.
constexpr int kRaiseCeilingPrize = 10975;
constexpr int kHighestScalingPrize = 8;

bool pays(const GameDefinition& def, int picture, int column) { return def.prizeTable[picture][column] == 1; }

}  // namespace

// The product is formed in 64 bits so it cannot overflow. 5 x 3 / 2 = 7.5 has the odd quotient 7
// and goes up to 8, while 5 x 1 / 2 = 2.5 stays at 2. A zero denominator returns w unchanged.
int ScaleHalfEven(int w, int numerator, int denominator) {
  if (denominator == 0) return w;
  std::int64_t top = static_cast<std::int64_t>(w) * numerator;
  std::int64_t d = denominator;
  if (d < 0) {
    top = -top;
    d = -d;
  }
  std::int64_t q = top / d;
  std::int64_t r = top % d;
  // Division truncates towards zero, so a negative remainder is turned into a floor: -5 / 2 gives
  // -2 rest -1, then -3 rest 1, and the half goes to -2.
  if (r < 0) {
    r += d;
    --q;
  }
  if (2 * r > d || (2 * r == d && (q % 2 != 0))) ++q;
  return static_cast<int>(q);
}

// Only the prizes for two and three can have live arrows, the others follow them. Paying right to
// left rules out a pair, so its prize is cleared and its box disabled. firstCount is the smallest
// number that pays: 2 when the pair has a prize, otherwise 3.
void RefreshScatterPrizes(PictureWindowState& state, GameDefinition& def, bool recompute) {
  const int p = state.picture;
  auto& prizes = def.prizeTable[p];
  prizes[oneOfAKindColumn] = 0;
  if (pays(def, p, paysLeftToRightColumn)) state.payBoxEnabled[2] = false;
  int firstCount = 3;
  state.prizeBoxEnabled[prizeRowOf(threeOfAKindColumn)] = true;
  if (prizes[paysRightToLeftColumn] == 1) {
    state.prizeBoxEnabled[prizeRowOf(twoOfAKindColumn)] = false;
    prizes[twoOfAKindColumn] = 0;
  } else {
    state.prizeBoxEnabled[prizeRowOf(twoOfAKindColumn)] = true;
    firstCount = prizes[twoOfAKindColumn] < 1 ? 3 : 2;
  }
  for (int column : {oneOfAKindColumn, fourOfAKindColumn, fiveOfAKindColumn}) {
    state.prizeBoxEnabled[prizeRowOf(column)] = false;
  }
  if (recompute) SuggestScatterPrizes(def.prizeTable, p, state.stops(p, 1), firstCount);
}

// Expects a free place: once place 1 is held, place 2 is written without a look at what it holds.
void ClaimScatterPlace(PictureWindowState& state, GameDefinition& def) {
  if (state.scatterPlace1 < 1) {
    state.scatterPlace1 = state.picture;
    def.scatterCount = 1;
  } else {
    state.scatterPlace2 = state.picture;
    def.scatterCount = 2;
  }
  RefreshScatterPrizes(state, def, true);
  def.prizeTable[state.picture][paysMiddleThreesColumn] = 0;
}

void SetPictureScatter(PictureWindowState& state, GameDefinition& def, bool ticked) {
  const int p = state.picture;
  state.scatterRaiseBlocked = false;
  if (ticked) {
    ClaimScatterPlace(state, def);
    def.prizeTable[p][scatterColumn] = 1;
    return;
  }
  if (def.prizeTable[p][presenceClassColumn] == 0 && pays(def, p, paysLeftToRightColumn)) {
    state.payBoxEnabled[2] = true;
  }
  for (int c = fiveOfAKindColumn; c <= oneOfAKindColumn; ++c) {
    state.prizeBoxEnabled[prizeRowOf(c)] = true;
    SetDefaultPrize(c, p, def);
  }
  // With places 4 and 7, unticking 7 empties place 2, and unticking 4 moves 7 into place 1. Only
  // when the last scatter goes is the scatter information cleared.
  if (state.scatterPlace2 == p) {
    state.scatterPlace2 = 0;
    def.scatterCount = 1;
  } else if (state.scatterPlace2 < 1) {
    state.scatterPlace1 = 0;
    def.scatterCount = 0;
    ClearScatterInfo(def);
  } else {
    state.scatterPlace1 = state.scatterPlace2;
    state.scatterPlace2 = 0;
    def.scatterCount = 1;
  }
  def.prizeTable[p][scatterColumn] = 0;
}

QString SetScatterRightToLeft(PictureWindowState& state, GameDefinition& def, bool ticked) {
  auto& prizes = def.prizeTable[state.picture];
  state.scatterRaiseBlocked = false;
  if (ticked) {
    // Refused before anything is written to the table, so the redrawn box shows the old choice.
    if (prizes[twoOfAKindColumn] > 0) return QStringLiteral("Please ensure pair - prize value is zero");
    prizes[paysRightToLeftColumn] = 1;
  } else {
    prizes[paysRightToLeftColumn] = 0;
    state.prizeBoxEnabled[prizeRowOf(twoOfAKindColumn)] = true;
  }
  RefreshScatterPrizes(state, def, true);
  return {};
}

// countIndex 7 to 10 stands for two to five of a kind, and 16 - countIndex is the column, so 8
// gives column 8 and 10 gives column 6. While a pair pays, the prize for three follows the pair
// and its own arrow does nothing.
void RescaleScatterPrizes(PictureWindowState& state, GameDefinition& def, bool raised, int countIndex, int v) {
  const int p = state.picture;
  auto& prizes = def.prizeTable[p];
  const int column = 16 - countIndex;
  if (prizes[twoOfAKindColumn] > 0 && countIndex == 8) return;
  auto rescaleHigher = [&](int newValue) {
    for (int d = countIndex + 1; d <= 10; ++d) {
      int& w = prizes[16 - d];
      // Raising three of a kind from 4 to 5 takes a prize of 10 to 12.5 and so to 12.
      w = ScaleHalfEven(w, newValue, v);
      if (raised && w > kRaiseCeilingPrize) state.scatterRaiseBlocked = true;
    }
  };
  int newValue = v;
  if (raised) {
    if (v > kHighestScalingPrize || state.scatterRaiseBlocked) return;
    if (prizes[paysRightToLeftColumn] == 0) state.prizeBoxEnabled[prizeRowOf(twoOfAKindColumn)] = true;
    if (v <= 0) {
      // The pair may pay 1 only while the prize for three is what the stops imply.
      const int s = state.stops(p, 1);
      if (s > 0) {
        // With 2 stops the prize for three must be 4 (4 x 3 x 2 = 24), or 3 when any position pays
        // (3 x 3 x 2 = 18). On any other prize newValue stays at v and the pair is not raised.
        const int top = pays(def, p, paysAnyPositionColumn) ? 24 - 3 * s : 24;
        if (static_cast<std::int64_t>(prizes[threeOfAKindColumn]) * 3 * s == top) newValue = 1;
      }
    } else if (v < kHighestScalingPrize) {
      newValue = v + 1;
      rescaleHigher(newValue);
    }
    prizes[column] = newValue;
    RefreshScatterPrizes(state, def, false);
    return;
  }
  state.scatterRaiseBlocked = false;
  if (v <= 0) return;
  // Going from 1 to 0 drops the pair and leaves the higher prizes alone, since scaling by 0 would
  // wipe them out. A prize for three stops at 1.
  if (v == 1) {
    if (countIndex == 8) return;
    newValue = 0;
  } else {
    newValue = v - 1;
    rescaleHigher(newValue);
  }
  prizes[column] = newValue;
}

}  // namespace tavlero
