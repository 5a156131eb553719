/*
 * Copies the definition's configuration into a fresh window state, then derives the grid, labels
 * and marks from it. The copy must come first, since the picture count and the stop counts are
 * read from it.
 */
#include "reels/ReelConfigLoad.h"


namespace tavlero::reels {

ReelConfigState LoadReelConfigState(const GameDefinition& def, bool storedDesign) {
  ReelConfigState state;
  ExportReelConfiguration(state.config, def);
  const int n = state.pictureCount();
  if (storedDesign) {
    for (int p = 1; p <= n; ++p) {
      if (def.prizeTable[p][scatterColumn] != 1) continue;
      state.scatterLabels[p - 1] = ScatterLabelState{true, kScatterCaption};
      for (RegenButtonState& button : state.regen) button.enabled = false;
    }
    for (int p = 1; p <= n; ++p) {
      int reels = 0;
      for (int r = 1; r <= kReels; ++r) {
        state.grid[p][r] = state.config.counts[p][r];
        if (state.grid[p][r] > 0) ++reels;
      }
      state.reelsWithPicture[p - 1] = reels;
    }
  }
  TakeScatterMarks(state, def);
  return state;
}

void TakeScatterMarks(ReelConfigState& state, const GameDefinition& def) {
  for (int p = 1; p <= state.pictureCount(); ++p) {
    // The flag acts as a factor: 1 with 4 stops on reel 1 gives 4, and 0 gives 0 whatever the
    // count.
    state.scatterStopsOfPicture[p] = def.prizeTable[p][scatterColumn] * state.config.counts[p][1];
    state.scatterMarks[p - 1] = def.substituteReels[p][0] != kFalse;
  }
}

}  // namespace tavlero::reels
