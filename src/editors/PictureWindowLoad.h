#pragma once
// Opening and accepting the picture-properties window, as rules on the game
// definition. Opening may swap the two free-game (or free-spin) slots so that
// the edited picture always owns slot B while both are held; Accept writes
// back the feature copies and the scatter places.

#include "editors/PictureWindowState.h"

namespace tavlero {

// The window's state for the picture, with the slot swap made in def.
PictureWindowState LoadPictureWindow(int picture, GameDefinition& def);

enum class AcceptResult {
  Accepted,
  VerifyFreeSpins,  // free spins chosen and "Free Spins (2)" not yet visited: the window stays
};

AcceptResult AcceptPictureWindow(const PictureWindowState& state, GameDefinition& def);

}  // namespace tavlero
