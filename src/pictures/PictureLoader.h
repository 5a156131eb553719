#pragma once
// Reads a picture file for every window that shows one from the disk (the
// crop viewer, the quote editor, the game screen, the reel window). The file
// is opened once; a file shipped with the program is decoded here from that
// opened file, any other by the picture decoder helper process, so that a
// decoder crash, a runaway record or a memory blow-up ends the helper and
// refuses the picture, never more. A picture refused for what it holds is
// not decoded again in the session, and a picture is kept at the size the
// window shows it. A copy of a picture of the program, wherever it lies, is
// known by its bytes and decoded here from the bytes read.

#include "pictures/PictureDecoding.h"

namespace tavlero::pictures {

class PictureBudget;

// `budget`: the window's budget the picture is charged to, if any.
LoadedPicture loadPicture(const QString& path, const PictureLimits& limits = {}, const PictureShown& shown = {},
                          PictureBudget* budget = nullptr);

// True for a file inside the program's own data directory (links resolved).
bool shippedWithProgram(const QString& path);

// Has the decoder helper stand if it can, so that a missing one is told at
// once (the first time only) and not at the first outside picture; false
// when no helper can be had in this session.
bool checkDecoder();

// What the user reads of a picture file that is there but cannot be shown:
// its name and why ("3.bmp cannot be shown: the picture is damaged.").
QString cannotBeShown(const QString& path, const LoadedPicture& loaded);

}  // namespace tavlero::pictures
