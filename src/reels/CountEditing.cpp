/*
 * Applies one click to the stop-count grid and brings everything that depends on it up to date in
 * the shared ReelConfigState. ClickCount tests the limits, writes the cell and passes the reel's
 * new offset to UpdateReelSumState, which drops the picture's scatter mark and refreshes the
 * colours and the Generate state. An offset is the reel's sum minus 24, so 0 means a full reel.
 * Grid cells are indexed from 1, while offsets, marks and presence counts are indexed from 0.
 */
#include "reels/CountEditing.h"

namespace tavlero::reels {

bool ClickCount(ReelConfigState& state, int picture, int reel, bool more, bool ordered) {
  const int n = state.pictureCount();
  if (picture < 1 || picture > kMaxPictures || reel < 1 || reel > kReels || picture > n) return false;
  const int c = state.count(picture, reel);
  const int raised = c + 1;
  const int lowered = c - 1;
  int offset = state.reelSumOffset[reel - 1];
  if (more) {
    bool refused;
    if (picture == kMaxPictures) {
      refused = raised > kStops;
    } else if (picture >= 3 && picture == n) {
      // With 8 pictures, picture 8 can rise to 23 but not to 24.
      refused = raised == kStops;  // the last picture leaves room for the others
    } else if (ordered) {
      // Ordered means counts never fall from one picture to the next, so a count may rise only as
      // far as its successor: 3 beside a following 3 stays 3.
      refused = state.count(picture + 1, reel) < raised;
    } else {
      refused = raised > kStops;
    }
    if (refused) return false;
    if (raised == 1) ++state.reelsWithPicture[picture - 1];
    state.grid[picture][reel] = raised;
    ++offset;
  } else {
    if (lowered < 0) return false;
    if (picture >= 2 && ordered && lowered < state.count(picture - 1, reel)) return false;
    // This has to be the last test, because it already takes the reel off the presence count when
    // the new count is 0; a refusal after it would leave that count one too low.
    if (!CanRemovePictureFromReel(state, lowered, picture - 1)) return false;
    state.grid[picture][reel] = lowered;
    --offset;
  }
  UpdateReelSumState(state, reel - 1, picture, offset);
  return true;
}

bool CanRemovePictureFromReel(ReelConfigState& state, int newCount, int pictureIndex) {
  if (newCount != 0) return true;
  int& reels = state.reelsWithPicture[pictureIndex];
  --reels;
  if (reels < 1) {
    // Undoes the decrement, so a refused click leaves the presence count as it was.
    reels = 1;
    return false;
  }
  return true;
}

void UpdateReelSumState(ReelConfigState& state, int reelIndex, int picture, int reelOffsetWork) {
  UnmarkScatter(state, picture);
  // Each reel has two buttons, five apart: reel index 2 owns buttons 2 and 7.
  const int paired = reelIndex + 5;
  const int colour = ReelSumColour(reelOffsetWork);
  state.regen[reelIndex].colour = colour;
  state.regen[paired].colour = colour;
  state.reelSumOffset[reelIndex] = reelOffsetWork;
  state.regen[reelIndex].tooltip.clear();
  state.regen[paired].tooltip.clear();
  state.generateEnabled = true;
  for (int r = 0; r < kReels; ++r) {
    if (state.reelSumOffset[r] == 0) continue;
    state.generateEnabled = false;
    state.regen[reelIndex].tooltip = kReelSumTooltip;
    state.regen[paired].tooltip = kReelSumTooltip;
    break;
  }
}

void EnableRegenButtons(ReelConfigState& state, bool enabled) {
  for (int k = 0; k < kReels; ++k) state.regen[k].enabled = enabled;
  if (state.pictureCount() > 7)
    for (int k = kReels; k < kRegenButtons; ++k) state.regen[k].enabled = enabled;
}

void UnmarkScatter(ReelConfigState& state, int picture) {
  state.scatterMarks[picture - 1] = false;
  state.scatterLabels[picture - 1].visible = false;
  state.scatterStopsOfPicture[picture] = 0;
  // The buttons stay as they are while another picture still holds scatter stops.
  for (int p = 1; p <= state.pictureCount(); ++p)
    if (state.scatterStopsOfPicture[p] > 0) return;
  EnableRegenButtons(state, true);
}

}  // namespace tavlero::reels
