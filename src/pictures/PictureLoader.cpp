#include "pictures/PictureLoader.h"

#include "pictures/WmfReader.h"

#include <QFile>
#include <QImageReader>
#include <algorithm>

namespace tavlero::pictures {

bool fitsLimits(const PictureLimits& limits, long long width, long long height, int copies) {
  if (width <= 0 || height <= 0) return false;
  if (width > limits.maxSide || height > limits.maxSide) return false;
  return width * height * 4 * std::max(copies, 1) <= static_cast<long long>(limits.maxMegabytes) * 1024 * 1024;
}

int megabytesPerCopy(const PictureLimits& limits, int copies) {
  return std::max(limits.maxMegabytes / std::max(copies, 1), 1);
}

namespace {

LoadedPicture refused(const QString& why) { return {QImage(), why}; }

LoadedPicture loadMetafile(QFile& file, const PictureLimits& limits) {
  if (file.size() > limits.maxFileBytes) return refused(QStringLiteral("The metafile is too large."));
  const QByteArray data = file.readAll();
  QString error;
  QImage image = readWmf(data, limits, &error);
  return {image, error};
}

}  // namespace

LoadedPicture loadPicture(const QString& path, const PictureLimits& limits) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return refused(file.errorString());
  if (looksLikeWmf(file.peek(18))) return loadMetafile(file, limits);

  QImageReader reader(&file);
  reader.setAllocationLimit(megabytesPerCopy(limits, kRasterCopies));
  reader.setAutoTransform(false);
  if (!reader.canRead()) return refused(QStringLiteral("The file is not a picture."));
  const QSize declared = reader.size();
  // A reader that cannot tell the size before decoding is trusted to the
  // allocation limit alone.
  if (declared.isValid() && !fitsLimits(limits, declared.width(), declared.height(), kRasterCopies))
    return refused(QStringLiteral("The picture is too large."));
  QImage image = reader.read();
  if (image.isNull()) return refused(reader.errorString());
  if (!fitsLimits(limits, image.width(), image.height(), kRasterCopies))
    return refused(QStringLiteral("The picture is too large."));
  return {image, QString()};
}

}  // namespace tavlero::pictures
