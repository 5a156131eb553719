#pragma once
// The reel-picture window's own state, shared by its commands. It lives as
// long as the window; every opening starts again from these values.

#include "pictures/SlotBoard.h"

#include <QString>

namespace tavlero::pictures {

struct ReelPictureState {
  QString saveDirectory;           // the profile directory being built
  SlotBoard board;
  int existingBitmapCount = 0;     // numbered pictures of a chosen game directory
  bool saveDirPreexisting = true;  // false once this window created a directory
  bool saveDirHasGame = false;     // the save directory holds Slotdata.kvx
  bool oldConfigOfferPending = true;
  bool hallOfFameWritten = false;
  bool picturesAllocated = false;
  bool allocationAccepted = true;
  bool allocationFatal = false;
  bool assigningPicture = false;   // a drop is being put into a slot
};

}  // namespace tavlero::pictures
