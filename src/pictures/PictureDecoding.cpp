#include "pictures/PictureDecoding.h"

#include "pictures/WmfReader.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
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

// The file as the decoders see it: once the decoding time is up, every read
// fails, so a decoder still reading gives up with an error.
class TimedFile : public QIODevice {
 public:
  TimedFile(QFile& file, int milliseconds) : file_(file), milliseconds_(milliseconds) {
    clock_.start();
    open(QIODevice::ReadOnly);
  }
  bool isSequential() const override { return false; }
  qint64 size() const override { return file_.size(); }
  bool late() const { return clock_.elapsed() > milliseconds_; }

 protected:
  qint64 readData(char* data, qint64 maxSize) override {
    if (late()) {
      setErrorString(QStringLiteral("The picture takes too long to read."));
      return -1;
    }
    if (!file_.seek(pos())) return -1;
    return file_.read(data, maxSize);
  }
  qint64 writeData(const char*, qint64) override { return -1; }

 private:
  QFile& file_;
  QElapsedTimer clock_;
  int milliseconds_;
};

LoadedPicture loadMetafile(QFile& file, const PictureLimits& limits) {
  if (file.size() > limits.maxFileBytes) return refused(QStringLiteral("The metafile is too large."));
  const QByteArray data = file.readAll();
  QString error;
  QImage image = readWmf(data, limits, &error);
  return {image, error};
}

}  // namespace

LoadedPicture decodePicture(const QString& path, const PictureLimits& limits) {
  // A pipe or a device under a picture's name would block the open or never
  // end; only a plain file is read.
  const QFileInfo info(path);
  if (!info.exists()) return refused(QStringLiteral("The file does not exist."));
  if (!info.isFile()) return refused(QStringLiteral("The file is not a picture."));
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return refused(file.errorString());
  if (looksLikeWmf(file.peek(18))) return loadMetafile(file, limits);

  TimedFile timed(file, limits.maxDecodeMilliseconds);
  QImageReader reader(&timed);
  // As for the file itself: the name's suffix first, then the content.
  reader.setFormat(QFileInfo(path).suffix().toLower().toLatin1());
  reader.setAllocationLimit(megabytesPerCopy(limits, kRasterCopies));
  reader.setAutoTransform(false);
  const QString tooLong = QStringLiteral("The picture takes too long to read.");
  if (!reader.canRead() && !timed.late()) {
    // A picture whose name does not say what it holds (a PNG saved as .jpg)
    // is read by its content alone.
    reader.setFormat(QByteArray());
    timed.seek(0);
    reader.setDevice(&timed);
  }
  if (!reader.canRead()) return refused(timed.late() ? tooLong : QStringLiteral("The file is not a picture."));
  const QSize declared = reader.size();
  // A reader that cannot tell the size before decoding is trusted to the
  // allocation limit alone.
  if (declared.isValid() && !fitsLimits(limits, declared.width(), declared.height(), kRasterCopies))
    return refused(QStringLiteral("The picture is too large."));
  QImage image = reader.read();
  if (image.isNull())
    return refused(timed.late() ? tooLong : reader.errorString());
  if (!fitsLimits(limits, image.width(), image.height(), kRasterCopies))
    return refused(QStringLiteral("The picture is too large."));
  return {image, QString()};
}

}  // namespace tavlero::pictures
