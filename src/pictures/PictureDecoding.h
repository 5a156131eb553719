#pragma once
// Decodes a picture: bitmaps, icons, GIF, JPEG, PNG and the other formats of
// Qt's image readers, metafiles through libwmf, every one behind the size,
// memory and processor-time limits, and kept at the size it is shown. The
// limits are a first line only: a decoder may still crash or run on inside
// one record, so files from outside the program are decoded by the helper
// process (see PictureLoader.h), which runs this code.

#include "pictures/PictureLimits.h"
#include "pictures/PictureShown.h"

#include <QImage>
#include <QString>

class QIODevice;

namespace tavlero::pictures {

struct LoadedPicture {
  QImage image;   // null when the file was refused
  QString error;  // why, for a log or a test; the viewer only says "Invalid picture"
  // Refused for what the file holds, so the same bytes under the same limits
  // would be refused again (not for a passing cause: a missing decoder, a
  // window's spent budget, a file that could not be opened).
  bool lasting = false;
  // Refused when its processor time ran out: under limits a window's budget
  // cut short, that says nothing of the picture.
  bool overTime = false;
  bool missing = false;              // no file of the name
  qint64 processorMicroseconds = 0;  // what decoding it cost
  bool ok() const { return !image.isNull(); }
};

// Decodes what `file` holds (open for reading, from its start); `name` only
// suggests the kind by its suffix, the content decides.
LoadedPicture decodePicture(QIODevice& file, const QString& name, const PictureLimits& limits = {},
                            const PictureShown& shown = {});

// Decodes the plain file at `path`, opened once.
LoadedPicture decodePicture(const QString& path, const PictureLimits& limits = {}, const PictureShown& shown = {});

}  // namespace tavlero::pictures
