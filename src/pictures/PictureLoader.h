#pragma once
// Reads a picture file for every window that shows one from the disk (the
// crop viewer, the quote editor, the game screen, the reel window). The file
// is opened once and a small one read once. A picture of the program, known
// by those bytes wherever it lies, is decoded here from them; any other by
// the picture decoder helper process, so that a decoder crash, a runaway
// record or a memory blow-up ends the helper and refuses the picture, never
// more. A picture refused for what it holds is not decoded again in the
// session, and a picture is kept at the size the window shows it.

#include "pictures/PictureDecoding.h"

namespace tavlero::pictures {

class PictureBudget;

// `budget`: the window's budget the picture is charged to, if any.
LoadedPicture loadPicture(const QString& path, const PictureLimits& limits = {}, const PictureShown& shown = {},
                          PictureBudget* budget = nullptr);

// Has the decoder helper stand if it can, so that a missing one is told at
// once (once for each cause) and not at the first outside picture; false
// when no helper can be had now.
bool checkDecoder();

// What the user reads of a picture file that is there but cannot be shown:
// its name and why ("3.bmp cannot be shown: the picture is damaged.").
QString cannotBeShown(const QString& path, const LoadedPicture& loaded);

}  // namespace tavlero::pictures
