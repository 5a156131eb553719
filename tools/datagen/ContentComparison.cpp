/*
 * Compares two versions of a file's content and words the difference, an empty string meaning that
 * they agree. The end of the name, in upper or lower case, picks the route: pictures are decoded
 * and measured pixel by pixel, wave files are split into chunks and measured sample by sample, and
 * other names need equal bytes. Both measured routes test the committed side first, then the made
 * side, then the shape, and only then the values.
 */
#include "ContentComparison.h"

#include <QImage>
#include <cstdlib>
#include <optional>

namespace tavlero::datagen {
namespace {

// Largest difference of one colour channel accepted between two decodings:
// a rounding unit or two for lossless pictures, a little more for JPEG,
// whose decoders may use different inverse transforms.
constexpr int kLosslessTolerance = 2;
constexpr int kJpegTolerance = 8;
// Largest difference of one 8-bit sample.
constexpr int kSampleTolerance = 1;

// The worst channel decides, alpha included: (10, 20, 30, 255) against (12, 20, 25, 255) gives 5,
// within the JPEG tolerance but past the lossless one.
int channelDistance(QRgb a, QRgb b) {
  return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b)),
                   std::abs(qAlpha(a) - qAlpha(b))});
}

QString pictureDifference(const QByteArray& committed, const QByteArray& made, int tolerance) {
  // One 32-bit format for both makes each pixel a QRgb, which the row casts below rely on;
  // unreadable data stays null through the conversion.
  const QImage a = QImage::fromData(committed).convertToFormat(QImage::Format_ARGB32);
  const QImage b = QImage::fromData(made).convertToFormat(QImage::Format_ARGB32);
  if (a.isNull()) return QStringLiteral("not a readable picture");
  if (b.isNull()) return QStringLiteral("the generator made no readable picture");
  // The loops index b by a's width and height, so unequal sizes must leave here.
  if (a.size() != b.size())
    return QStringLiteral("size %1x%2, made %3x%4").arg(a.width()).arg(a.height()).arg(b.width()).arg(b.height());
  int differing = 0, worst = 0;
  for (int y = 0; y < a.height(); ++y) {
    const auto* rowA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
    const auto* rowB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
    for (int x = 0; x < a.width(); ++x) {
      const int distance = channelDistance(rowA[x], rowB[x]);
      worst = std::max(worst, distance);
      if (distance > tolerance) ++differing;
    }
  }
  if (differing == 0) return {};
  return QStringLiteral("%1 pixels differ (by up to %2)").arg(differing).arg(worst);
}

struct Wave {
  QByteArray format;  // the whole "fmt " chunk body
  QByteArray samples;
};

quint32 littleEndian(const QByteArray& bytes, qsizetype at) {
  quint32 value = 0;
  // Builds from the last byte down: the bytes 24 08 00 00 (hex) give 0x0824, or 2084. The quint8
  // cast keeps a byte of 0x80 or more from spreading its sign bits.
  for (int i = 3; i >= 0; --i) value = (value << 8) | static_cast<quint8>(bytes[at + i]);
  return value;
}

std::optional<Wave> parseWave(const QByteArray& file) {
  if (file.size() < 12 || !file.startsWith("RIFF") || file.mid(8, 4) != "WAVE") return std::nullopt;
  Wave wave;
  bool haveFormat = false, haveData = false;
  for (qsizetype at = 12; at + 8 <= file.size();) {
    const QByteArray id = file.mid(at, 4);
    const quint32 size = littleEndian(file, at + 4);
    // A chunk that claims more than the file still holds makes the whole file unreadable.
    if (size > static_cast<quint32>(file.size() - at - 8)) return std::nullopt;
    const QByteArray body = file.mid(at + 8, size);
    if (id == "fmt ") {
      wave.format = body;
      haveFormat = true;
    } else if (id == "data") {
      wave.samples = body;
      haveData = true;
    }
    // Chunk bodies are padded to an even length: a 5-byte body whose header is at 36 puts the next
    // header at 50.
    at += 8 + size + (size & 1);
  }
  if (!haveFormat || !haveData) return std::nullopt;
  return wave;
}

QString waveDifference(const QByteArray& committed, const QByteArray& made) {
  const auto a = parseWave(committed);
  const auto b = parseWave(made);
  if (!a) return QStringLiteral("not a readable wave file");
  if (!b) return QStringLiteral("the generator made no readable wave file");
  if (a->format != b->format) return QStringLiteral("its format differs");
  if (a->samples.size() != b->samples.size())
    return QStringLiteral("%1 samples, made %2").arg(a->samples.size()).arg(b->samples.size());
  int differing = 0;
  for (qsizetype i = 0; i < a->samples.size(); ++i)
    if (std::abs(static_cast<quint8>(a->samples[i]) - static_cast<quint8>(b->samples[i])) > kSampleTolerance)
      ++differing;
  return differing ? QStringLiteral("%1 samples differ").arg(differing) : QString();
}

}  // namespace

QString contentDifference(const QString& name, const QByteArray& committed, const QByteArray& made) {
  const QString lower = name.toLower();
  if (lower.endsWith(QLatin1String(".bmp")) || lower.endsWith(QLatin1String(".png")))
    return pictureDifference(committed, made, kLosslessTolerance);
  if (lower.endsWith(QLatin1String(".jpg")) || lower.endsWith(QLatin1String(".jpeg")))
    return pictureDifference(committed, made, kJpegTolerance);
  if (lower.endsWith(QLatin1String(".wav"))) return waveDifference(committed, made);
  if (committed == made) return {};
  return committed.isEmpty() ? QStringLiteral("missing") : QStringLiteral("its bytes differ");
}

}  // namespace tavlero::datagen
