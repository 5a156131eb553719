#pragma once
// "Allocate": the reel pictures of the filled slots become the numbered
// pictures of the save directory, the game that directory held goes to its
// Hall of Fame, and the save directory becomes the data directory of the game
// being built. Plain code over the window's state; the questions and messages
// go through the message service.
//
// No game is lost on the way: a previous game that was not archived is kept
// beside as Slotdata.bak.kvx, and the data directory changes exactly when the
// pictures are written and the save directory holds a game database the new
// game can be saved into.

#include "pictures/ReelPictureState.h"

#include <QDate>
#include <QImage>
#include <vector>

namespace tavlero::pictures {

// pictures: those of the filled slots, in slot order. Leaves its outcome in
// allocationAccepted, allocationFatal and picturesAllocated.
void Allocate(ReelPictureState& state, const std::vector<QImage>& pictures, const QDate& today);

// Texts shown by Allocate and Next.
QString needThreeImagesText();
QString checkPermissionsText();

}  // namespace tavlero::pictures
