#pragma once
// Claiming and releasing the picture's free-game or free-spin slot. The
// owners in featurePictures change at once; the parameter values reach the
// game only through Accept. While both slots of a feature are held the
// edited picture owns slot B (the window's opening arranges that), and the
// slot-B flag always says whether slot B has an owner.

#include "editors/PictureWindowState.h"

namespace tavlero {

// The row of the working copy the picture's slot uses: 1 while it owns slot B.
inline int freeGameSlotIndex(const PictureWindowState& state) { return state.ownsFeatureSlot[1] ? 1 : 0; }
inline int freeSpinSlotIndex(const PictureWindowState& state) { return state.ownsFeatureSlot[3] ? 1 : 0; }

inline bool ownsFreeGameSlot(const PictureWindowState& state) {
  return state.ownsFeatureSlot[0] || state.ownsFeatureSlot[1];
}
inline bool ownsFreeSpinSlot(const PictureWindowState& state) {
  return state.ownsFeatureSlot[2] || state.ownsFeatureSlot[3];
}

// The picture's reel-presence class.
int pictureClass(const PictureWindowState& state, const GameDefinition& def);

// Makes the picture an owner of a free-game slot (slot B when slot A is
// another picture's) and writes value into entry k of that slot's copy.
// Refused, changing nothing, when other pictures hold both slots.
bool ClaimFreeGameSlot(PictureWindowState& state, GameDefinition& def, int k, int value);

// Frees the picture's free-game slot and zeroes its copy; nothing when it
// owns none.
void ReleaseFreeGameSlot(PictureWindowState& state, GameDefinition& def);

// The same for the free-spin slots; entry k of the copy (a pattern row) is
// written when k is above 0.
bool ClaimFreeSpinSlot(PictureWindowState& state, GameDefinition& def, int k, int value);
void ReleaseFreeSpinSlot(PictureWindowState& state, GameDefinition& def);

}  // namespace tavlero
