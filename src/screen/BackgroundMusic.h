#pragma once
// The order of the background music: in turn (the setting above 0 is the
// number of the next track), varying (below 0, its magnitude a step
// counter), or not stepping at all (0). The options window's switch
// "Randomise playing order of background midi files" flips the sign.

namespace tavlero::screen {

constexpr int kBackgroundTrackBase = 43;  // track n is gameStrings 43 + n

// The switch is ticked while the order varies.
inline bool VaryingBackgroundOrder(int order) { return order < 0; }
// A click on the switch: the other order, the same magnitude.
inline void ToggleBackgroundOrder(int& order) { order = -order; }

struct MusicSteps {
  int order = 0;      // backgroundMidiOrder
  int nextTrack = 0;  // the next track's gameStrings slot
  int lastTrack = 0;  // the slot recorded at the last step in varying order
};

// Steps the order after a track has started. In varying order the step is
// taken only when `varyingAllowed`. True when a step was taken (the start
// is then counted).
bool StepBackgroundOrder(MusicSteps& music, int trackCount, bool varyingAllowed);

}  // namespace tavlero::screen
