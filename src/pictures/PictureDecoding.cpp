#include "pictures/PictureDecoding.h"

#include "pictures/OpenedPicture.h"
#include "pictures/PictureReasons.h"
#include "pictures/ProcessorTimer.h"
#include "pictures/WmfReader.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <algorithm>
#include <optional>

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

LoadedPicture refused(const QString& why) { return {QImage(), why, true}; }

LoadedPicture refusedOverTime(const QString& why) {
  LoadedPicture loaded = refused(why);
  loaded.overTime = true;
  return loaded;
}

// The file as the decoders see it: once the decoding time is up, every read
// fails, so a decoder still reading gives up with an error.
class TimedFile : public QIODevice {
 public:
  TimedFile(QIODevice& file, int milliseconds) : file_(file), milliseconds_(milliseconds) {
    open(QIODevice::ReadOnly);
  }
  bool isSequential() const override { return false; }
  qint64 size() const override { return file_.size(); }
  bool late() const { return clock_.elapsed() > milliseconds_; }

 protected:
  qint64 readData(char* data, qint64 maxSize) override {
    if (late()) {
      setErrorString(reason::tooLong());
      return -1;
    }
    if (!file_.seek(pos())) return -1;
    return file_.read(data, maxSize);
  }
  qint64 writeData(const char*, qint64) override { return -1; }

 private:
  QIODevice& file_;
  ProcessorTimer clock_;
  int milliseconds_;
};

LoadedPicture loadMetafile(QIODevice& file, const PictureLimits& limits) {
  // Read to one byte past the limit: the size a growing file declared says nothing.
  const QByteArray data = file.read(limits.maxFileBytes + 1);
  if (data.size() > limits.maxFileBytes) return refused(QStringLiteral("The metafile is too large."));
  QString error;
  bool late = false;
  QImage image = readWmf(data, limits, &error, &late);
  LoadedPicture loaded{image, error, image.isNull()};
  loaded.overTime = late;
  return loaded;
}

// The size the reader is asked for. JPEG's reader decodes at a half, a
// quarter or an eighth for a fraction of the cost of a whole decoding: it is
// asked for the size kept, and a picture past the limits is decoded at the
// largest of those that fits them. Every other reader takes the memory of the
// whole picture whatever it is asked for, so the whole picture must fit.
// None when the picture cannot be brought within the limits.
std::optional<QSize> decodedSize(QSize declared, const PictureShown& shown, const PictureLimits& limits,
                                 bool scalable) {
  const auto fits = [&limits](QSize size) {
    return fitsLimits(limits, size.width(), size.height(), kRasterCopies);
  };
  if (!scalable) return fits(declared) ? std::optional(declared) : std::nullopt;
  const QSize asked = shown.fit == PictureShown::Fit::Stretched ? keptSize(declared, shown) : declared;
  for (int divisor : {1, 2, 4, 8}) {
    const QSize size((asked.width() + divisor - 1) / divisor, (asked.height() + divisor - 1) / divisor);
    if (fits(size)) return size;
  }
  return std::nullopt;
}

LoadedPicture loadRaster(QIODevice& file, const QString& name, const PictureLimits& limits,
                         const PictureShown& shown) {
  TimedFile timed(file, limits.maxDecodeMilliseconds);
  QImageReader reader(&timed);
  // As for the file itself: the name's suffix first, then the content.
  reader.setFormat(QFileInfo(name).suffix().toLower().toLatin1());
  reader.setAllocationLimit(megabytesPerCopy(limits, kRasterCopies));
  reader.setAutoTransform(false);
  if (!reader.canRead() && !timed.late()) {
    // A picture whose name does not say what it holds (a PNG saved as .jpg)
    // is read by its content alone.
    reader.setFormat(QByteArray());
    timed.seek(0);
    reader.setDevice(&timed);
  }
  if (!reader.canRead()) return timed.late() ? refusedOverTime(reason::tooLong()) : refused(reason::notAPicture());
  const QSize declared = reader.size();
  // A reader that cannot tell the size before decoding is trusted to the
  // allocation limit alone.
  if (declared.isValid()) {
    const QByteArray kind = reader.format();
    const bool scalable = (kind == "jpeg" || kind == "jpg") && reader.supportsOption(QImageIOHandler::ScaledSize);
    const std::optional<QSize> size = decodedSize(declared, shown, limits, scalable);
    if (!size) return refused(reason::tooLarge());
    if (*size != declared) reader.setScaledSize(*size);
  }
  QImage image = reader.read();
  // The reader's own words ("Unable to read image data") say only that it failed.
  if (image.isNull()) return timed.late() ? refusedOverTime(reason::tooLong()) : refused(reason::damaged());
  if (!fitsLimits(limits, image.width(), image.height(), kRasterCopies)) return refused(reason::tooLarge());
  return {image, QString()};
}

}  // namespace

LoadedPicture decodePicture(QIODevice& file, const QString& name, const PictureLimits& limits,
                            const PictureShown& shown) {
  const ProcessorTimer clock;
  LoadedPicture loaded =
      looksLikeWmf(file.peek(18)) ? loadMetafile(file, limits) : loadRaster(file, name, limits, shown);
  if (loaded.ok()) loaded.image = keepShownPart(loaded.image, shown);
  loaded.processorMicroseconds = clock.elapsedMicroseconds();
  return loaded;
}

LoadedPicture decodePicture(const QString& path, const PictureLimits& limits, const PictureShown& shown) {
  const OpenedPicture opened(path);
  if (!opened.isOpen()) return opened.refusal();
  QFile file;
  if (!file.open(opened.descriptor(), QIODevice::ReadOnly, QFileDevice::DontCloseHandle))
    return {QImage(), file.errorString()};
  return decodePicture(file, path, limits, shown);
}

}  // namespace tavlero::pictures
