/*
 * Advances the order counter in place and derives the next track slot from it; the counter's sign
 * picks the branch and survives each step.
 */
#include "screen/BackgroundMusic.h"

#include <cstdlib>

namespace tavlero::screen {

bool StepBackgroundOrder(MusicSteps& m, int trackCount, bool varyingAllowed) {
  if (m.order > 0) {
    // With 7 tracks, order 7 wraps to 1, giving slot 44.
    if (++m.order > trackCount) m.order = 1;
    m.nextTrack = m.order + kBackgroundTrackBase;
    return true;
  }
  if (m.order == 0 || !varyingAllowed) return false;
  if (std::abs(--m.order) > trackCount) m.order = -1;
  if (m.lastTrack != m.nextTrack) {
    // The track just started plays once more when it ends.
    m.lastTrack = m.nextTrack;
  } else if (m.nextTrack >= 50) {
    m.nextTrack = 44;
  } else {
    m.nextTrack = m.lastTrack + std::abs(m.order);
  }
  return true;
}

}  // namespace tavlero::screen
