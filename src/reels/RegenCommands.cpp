/*
 * Puts drawn columns of counts into the window's state and brings the dependent figures back in
 * step. Both functions pass the column to ShowReelCounts and clear the reel's sum offset.
 * RegenerateReel then corrects the presence totals picture by picture, while RegenerateAll sets
 * them all to the full number of reels.
 */
#include "reels/RegenCommands.h"

namespace tavlero::reels {

void RegenerateReel(ReelConfigState& state, int index, const CountColumn& column) {
  if (index < 0 || index >= kRegenButtons) return;
  const int k = index > 4 ? index - 5 : index;
  const int n = state.pictureCount();
  std::array<bool, kMaxPictures + 1> absent{};
  // Must be read before ShowReelCounts puts in the new counts, which would hide the pictures that
  // were missing here.
  for (int p = 1; p <= n; ++p) absent[p] = state.count(p, k + 1) <= 0;
  ShowReelCounts(state, k, column);
  state.reelSumOffset[k] = 0;
  // Both buttons of the reel lose the sum tooltip: the reel now adds up.
  state.regen[k].tooltip.clear();
  state.regen[k + 5].tooltip.clear();
  state.generateEnabled = true;
  // One other reel still off its sum is enough to keep generating disabled.
  for (int r = 0; r < kReels; ++r)
    if (state.reelSumOffset[r] != 0) state.generateEnabled = false;
  state.regen[k].colour = kButtonFaceColour;
  state.regen[k + 5].colour = kButtonFaceColour;
  // Only a picture that was missing gains a reel; adding one for the others would count this reel
  // twice.
  for (int p = 1; p <= n; ++p)
    if (absent[p]) ++state.reelsWithPicture[p - 1];
}

void RegenerateAll(ReelConfigState& state, const CountColumn& column) {
  const int n = state.pictureCount();
  for (int p = 1; p <= n; ++p) {
    state.scatterStopsOfPicture[p] = 0;
    state.scatterMarks[p - 1] = false;
    // An emptied label is hidden too, so no blank box stands beside the slot.
    state.scatterLabels[p - 1].caption.clear();
    state.scatterLabels[p - 1].visible = false;
  }
  for (int k = 0; k < kReels; ++k) {
    ShowReelCounts(state, k, column);
    state.reelSumOffset[k] = 0;
    state.regen[k] = RegenButtonState{};
    state.regen[k + 5].tooltip.clear();
    if (n > 7) {
      state.regen[k + 5].enabled = true;
      state.regen[k + 5].colour = kButtonFaceColour;
    }
  }
  for (int p = 1; p <= n; ++p) state.reelsWithPicture[p - 1] = kReels;
  state.generateEnabled = true;
}

}  // namespace tavlero::reels
