/*
 * Turns a game definition into the form the counting reads. PlayRuleFlags settles the pay flags on
 * a copy of the prize table, and PrepareExactCalculation adds the marks and limits before
 * PrepareComboCounts builds the tables on them. The state should come in fresh, since substitution
 * marks are set here but not cleared.
 */
#include "returns/ExactCalcSetup.h"

#include "returns/ComboCounts.h"
#include "store/SettingSlots.h"

#include <algorithm>

namespace tavlero {

PrizeTable PlayRuleFlags(const PrizeTable& table, int pictureCount) {
  PrizeTable prizes = table;
  for (int p = 1; p <= pictureCount; ++p) {
    auto& row = prizes[p];
    for (int column = paysLeftToRightColumn; column <= paysAnyPositionColumn; ++column)
      row[column] = table[p][column] == 1 ? 1 : 0;
    // A scatter keeps its flags as read, because the line rules below do not apply to it.
    if (row[scatterColumn] == 1) continue;
    if (row[paysAnyPositionColumn] == 1) {
      row[paysLeftToRightColumn] = 0;
      row[paysRightToLeftColumn] = 0;
    } else {
      row[paysLeftToRightColumn] = 1;
    }
  }
  return prizes;
}

void PrepareExactCalculation(ExactCalcState& st, const GameDefinition& game, const ReelPictureCounts& counts, int n) {
  st.pictureCount = n;
  st.prizes = PlayRuleFlags(game.prizeTable, n);
  for (int p = 1; p <= n; ++p)
    for (int column = fiveOfAKindColumn; column <= oneOfAKindColumn; ++column)
      CheckCountablePrize(st.prizes[p][column]);
  // The clamp keeps the threshold a valid index into the eleven win counts.
  st.moneyBackThreshold = std::clamp(game.gameSettings[slot::moneyBackThreshold], 0, 10);
  PerReel substitutionStops{};
  for (int p = 1; p <= n; ++p) {
    for (int k = 1; k <= n; ++k)
      if (game.substitutesFor[p][k] != 0 || game.substitutesFor[k][p] != 0) {
        // A substitution in either direction marks the picture, and the break leaves its stops to
        // be added once.
        st.substMark[p] = p;
        break;
      }
    if (st.substMark[p] == p)
      for (int r = 1; r <= kReels; ++r) substitutionStops[r] += counts[r][p];
    st.registeredScatter[p] = st.prizes[p][scatterColumn] == 1;
  }
  // Comes last, as the single-prize stops depend on the flags and scatter marks set above.
  PrepareComboCounts(st, substitutionStops, counts, n);
}

}  // namespace tavlero
