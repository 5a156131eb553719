#pragma once
// Decodes a picture file in this process: bitmaps, icons, GIF, JPEG and PNG
// through Qt's image readers, metafiles through libwmf, every one behind the
// size, memory and time limits. Only a plain file is read. The limits are a
// first line only: a decoder may still crash or run on inside one record, so
// files from outside the program are decoded by the helper process (see
// PictureLoader.h), which runs this code.

#include "pictures/PictureLimits.h"

#include <QImage>
#include <QString>

namespace tavlero::pictures {

struct LoadedPicture {
  QImage image;   // null when the file was refused
  QString error;  // why, for a log or a test; the viewer only says "Invalid picture"
  bool ok() const { return !image.isNull(); }
};

LoadedPicture decodePicture(const QString& path, const PictureLimits& limits = {});

}  // namespace tavlero::pictures
