#pragma once
// Reads a picture file for every window that shows one from the disk (the
// crop viewer, the quote editor, the game screen, the reel window): bitmaps,
// icons, GIF, JPEG and PNG through Qt's image readers, metafiles through
// libwmf, every one behind the size, memory and time limits. Only a plain
// file is read.

#include "pictures/PictureLimits.h"

#include <QImage>
#include <QString>

namespace tavlero::pictures {

struct LoadedPicture {
  QImage image;   // null when the file was refused
  QString error;  // why, for a log or a test; the viewer only says "Invalid picture"
  bool ok() const { return !image.isNull(); }
};

LoadedPicture loadPicture(const QString& path, const PictureLimits& limits = {});

}  // namespace tavlero::pictures
