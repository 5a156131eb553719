#pragma once
// Reads a picture file for the crop viewer: bitmaps, icons, GIF, JPEG and PNG
// through Qt's image readers, metafiles through libwmf, every one behind the
// size and memory limits.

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
