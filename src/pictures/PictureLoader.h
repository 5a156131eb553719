#pragma once
// Reads a picture file for every window that shows one from the disk (the
// crop viewer, the quote editor, the game screen, the reel window). A file
// shipped with the program is decoded here; any other file is decoded by the
// picture decoder helper process, so that a decoder crash, a runaway record
// or a memory blow-up ends the helper and refuses the picture, never more.

#include "pictures/PictureDecoding.h"

namespace tavlero::pictures {

LoadedPicture loadPicture(const QString& path, const PictureLimits& limits = {});

// True for a file inside the program's own data directory (links resolved).
bool shippedWithProgram(const QString& path);

}  // namespace tavlero::pictures
