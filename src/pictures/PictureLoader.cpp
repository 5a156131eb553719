#include "pictures/PictureLoader.h"

#include "pictures/DecoderProcess.h"
#include "platform/ProgramPaths.h"

#include <QFileInfo>

namespace tavlero::pictures {

bool shippedWithProgram(const QString& path) {
  const QString file = QFileInfo(path).canonicalFilePath();
  const QString directory = QFileInfo(programDirectory()).canonicalFilePath();
  return !file.isEmpty() && !directory.isEmpty() && file.startsWith(directory + QLatin1Char('/'));
}

LoadedPicture loadPicture(const QString& path, const PictureLimits& limits) {
  // A pipe or a device under a picture's name would block the open or never
  // end; only a plain file is read, here as in the helper.
  const QFileInfo info(path);
  if (!info.exists()) return {QImage(), QStringLiteral("The file does not exist.")};
  if (!info.isFile()) return {QImage(), QStringLiteral("The file is not a picture.")};
  if (shippedWithProgram(path)) return decodePicture(path, limits);
  return DecoderProcess::shared().decode(info.absoluteFilePath(), limits);
}

}  // namespace tavlero::pictures
