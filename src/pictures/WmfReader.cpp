#include "pictures/WmfReader.h"

#include "pictures/ProcessorTimer.h"
#include "pictures/WmfFonts.h"

#include <libwmf/api.h>
#include <libwmf/gd.h>

#include <QBuffer>
#include <QImageReader>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>

namespace tavlero::pictures {
namespace {

quint16 word(const QByteArray& bytes, int at) {
  return static_cast<quint16>(static_cast<unsigned char>(bytes[at]) |
                              (static_cast<unsigned char>(bytes[at + 1]) << 8));
}

struct ApiCloser {
  void operator()(wmfAPI* api) const { wmf_lite_destroy(api); }
};

// libwmf's mark of a reader made with fonts (its wmf_api_create sets it): its
// drawing devices refuse a reader without it. Ours are made without libwmf's
// font setup, which opens files, and get their faces from WmfFonts.
constexpr unsigned long kReaderWithFonts = 1ul << 31;
using Api = std::unique_ptr<wmfAPI, ApiCloser>;

// libwmf writes the finished drawing as PNG into a stream when its device
// closes (and frees its own image then); the stream is kept in memory.
class MemoryStream {
 public:
  MemoryStream() : file_(open_memstream(&buffer_, &size_)) {}
  ~MemoryStream() {
    close();
    std::free(buffer_);
  }
  FILE* file() const { return file_; }
  QByteArray take() {
    close();
    return buffer_ ? QByteArray(buffer_, static_cast<qsizetype>(size_)) : QByteArray();
  }

 private:
  void close() {
    if (file_) std::fclose(file_);
    file_ = nullptr;
  }
  char* buffer_ = nullptr;
  size_t size_ = 0;
  FILE* file_ = nullptr;
};

constexpr int kPlaceableHeaderBytes = 22;

bool placeable(const QByteArray& bytes) {
  return bytes.size() >= 4 && word(bytes, 0) == 0xCDD7 && word(bytes, 2) == 0x9AC6;
}

// Stops the playing once its processor time is up: libwmf asks after each record.
struct Deadline {
  ProcessorTimer clock;
  qint64 milliseconds = 0;
  bool passed = false;
};

int stopWhenLate(void* context, float /*fraction*/) {
  auto* deadline = static_cast<Deadline*>(context);
  if (deadline->clock.elapsed() > deadline->milliseconds) deadline->passed = true;
  return deadline->passed ? 1 : 0;
}

qint32 dword(const QByteArray& bytes, qint64 at) {
  return static_cast<qint32>(word(bytes, int(at)) | (quint32(word(bytes, int(at) + 2)) << 16));
}

// Records that carry a bitmap, and where in their parameters it starts (bytes):
// a device-independent bitmap's header, or an old device bitmap's.
struct BitmapRecord {
  quint16 function;
  int offset;
  bool deviceBitmap;
};
constexpr BitmapRecord kBitmapRecords[] = {
    {0x0142, 4, false},   // pattern brush
    {0x0F43, 22, false},  // stretched bitmap
    {0x0B41, 20, false},  // stretched block transfer
    {0x0940, 16, false},  // block transfer
    {0x0D33, 18, false},  // bitmap to device
    {0x01F9, 0, true},    // pattern brush of a device bitmap
    {0x0B23, 20, true},   // stretched block transfer of a device bitmap
    {0x0922, 16, true},   // block transfer of a device bitmap
};

// The declared size of the bitmap of a record at `at` of `bytes` bytes;
// false when the record carries none.
bool bitmapSize(const QByteArray& data, qint64 at, qint64 bytes, quint16 function, qint64* width, qint64* height) {
  for (const BitmapRecord& r : kBitmapRecords) {
    if (r.function != function) continue;
    const qint64 header = at + 6 + r.offset;
    if (header + 12 > at + bytes || header + 12 > data.size()) return false;
    if (r.deviceBitmap) {
      *width = qint16(word(data, int(header) + 2));
      *height = qint16(word(data, int(header) + 4));
    } else if (dword(data, header) == 12) {  // the old, small header
      *width = word(data, int(header) + 4);
      *height = word(data, int(header) + 6);
    } else {
      *width = dword(data, header + 4);
      *height = dword(data, header + 8);
    }
    *height = std::abs(*height);  // a negative height: rows from the top
    return true;
  }
  return false;
}

}  // namespace

bool wmfBitmapsFit(const QByteArray& data, const PictureLimits& limits) {
  qint64 at = placeable(data) ? kPlaceableHeaderBytes : 0;
  if (data.size() < at + 18) return true;
  at += 2 * qint64(word(data, int(at) + 2));
  while (at + 6 <= data.size()) {
    const qint64 words = qint64(word(data, int(at))) | (qint64(word(data, int(at) + 2)) << 16);
    const quint16 function = word(data, int(at) + 4);
    if (function == 0 || words < 3) break;
    qint64 width = 0;
    qint64 height = 0;
    if (bitmapSize(data, at, 2 * words, function, &width, &height) &&
        !fitsLimits(limits, width, height, kMetafileCopies))
      return false;
    at += 2 * words;
  }
  return true;
}

qint64 countWmfRecords(const QByteArray& data) {
  qint64 at = placeable(data) ? kPlaceableHeaderBytes : 0;
  if (data.size() < at + 18) return 0;
  at += 2 * qint64(word(data, int(at) + 2));
  qint64 records = 0;
  while (at + 6 <= data.size()) {
    const qint64 words = qint64(word(data, int(at))) | (qint64(word(data, int(at) + 2)) << 16);
    ++records;
    if (word(data, int(at) + 4) == 0 || words < 3) break;  // the end record, or a record that cannot be stepped over
    at += 2 * words;
  }
  return records;
}

bool looksLikeWmf(const QByteArray& head) {
  if (head.size() < 18) return false;
  if (static_cast<unsigned char>(head[0]) == 0xD7 && static_cast<unsigned char>(head[1]) == 0xCD &&
      static_cast<unsigned char>(head[2]) == 0xC6 && static_cast<unsigned char>(head[3]) == 0x9A)
    return true;
  const quint16 type = word(head, 0);
  const quint16 headerWords = word(head, 2);
  const quint16 version = word(head, 4);
  return (type == 1 || type == 2) && headerWords == 9 && (version == 0x0100 || version == 0x0300);
}

QImage readWmf(const QByteArray& data, const PictureLimits& limits, QString* error, bool* late) {
  auto fail = [error](const QString& why) {
    if (error) *error = why;
    return QImage();
  };
  Deadline deadline;
  deadline.milliseconds = limits.maxDrawMilliseconds;
  if (data.size() > limits.maxFileBytes) return fail(QStringLiteral("The metafile is too large."));
  if (!looksLikeWmf(data.left(18))) return fail(QStringLiteral("The file is not a metafile."));
  // Counted before the reader's own scan, which walks every record too.
  if (countWmfRecords(data) > limits.maxMetafileRecords)
    return fail(QStringLiteral("The metafile has too many records."));
  // libwmf unpacks each bitmap whole, and divides by a pattern's size.
  if (!wmfBitmapsFit(data, limits)) return fail(QStringLiteral("The metafile holds a bitmap of unusable size."));

  wmfAPI_Options options;
  std::memset(&options, 0, sizeof options);
  options.function = wmf_gd_function;
  const unsigned long flags =
      WMF_OPT_FUNCTION | WMF_OPT_IGNORE_NONFATAL | WMF_OPT_NO_ERROR | WMF_OPT_NO_DEBUG;
  // The faces are shared, and FreeType's faces are not for two threads at once.
  static std::mutex drawing;
  const std::lock_guard oneAtATime(drawing);
  wmfAPI* raw = nullptr;
  if (wmf_lite_create(&raw, flags | kReaderWithFonts, &options) != wmf_E_None) {
    if (raw) wmf_lite_destroy(raw);
    return fail(QStringLiteral("The metafile reader could not start."));
  }
  Api api(raw);
  useWmfFonts(api.get());

  // libwmf reads from the buffer without writing to it.
  QByteArray bytes = data;
  if (wmf_mem_open(api.get(), reinterpret_cast<unsigned char*>(bytes.data()), bytes.size()) !=
      wmf_E_None)
    return fail(QStringLiteral("The metafile could not be opened."));
  wmfD_Rect bbox;
  if (wmf_scan(api.get(), 0, &bbox) != wmf_E_None)
    return fail(QStringLiteral("The metafile is damaged."));
  unsigned int width = 0;
  unsigned int height = 0;
  if (wmf_display_size(api.get(), &width, &height, 96, 96) != wmf_E_None)
    return fail(QStringLiteral("The metafile has no size."));
  if (width == 0 || height == 0 || qint64(width) * height > limits.maxMetafilePixels ||
      !fitsLimits(limits, width, height, kMetafileCopies))
    return fail(QStringLiteral("The metafile's size is not usable."));

  MemoryStream stream;
  if (!stream.file()) return fail(QStringLiteral("No memory for the metafile."));
  wmf_gd_t* device = WMF_GD_GetData(api.get());
  device->type = wmf_gd_png;
  device->file = stream.file();
  device->flags |= WMF_GD_OUTPUT_FILE;
  device->width = width;
  device->height = height;
  device->bbox = bbox;
  wmf_status_function(api.get(), &deadline, &stopWhenLate);
  const wmf_error_t played = wmf_play(api.get(), 0, &bbox);
  // The time is asked for between records only; the last record counts too.
  stopWhenLate(&deadline, 1.0f);
  if (deadline.passed || played != wmf_E_None) {
    device->flags &= ~WMF_GD_OUTPUT_FILE;  // a refused drawing is not encoded on close
    if (late) *late = deadline.passed;
    return fail(deadline.passed ? QStringLiteral("The metafile takes too long to draw.")
                                : QStringLiteral("The metafile could not be drawn."));
  }
  api.reset();  // the device writes its picture when it closes
  QByteArray png = stream.take();

  QBuffer buffer(&png);
  QImageReader reader(&buffer, "png");
  reader.setAllocationLimit(megabytesPerCopy(limits, kMetafileCopies));
  QImage image = reader.read();
  if (image.isNull()) return fail(QStringLiteral("The metafile could not be drawn."));
  return image;
}

}  // namespace tavlero::pictures
