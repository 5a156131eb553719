#pragma once
// Small hostile picture files, written by the tests themselves: metafiles
// that crash libwmf, draw one record for many seconds or ask it for a
// gigabyte, and JPEG and PNG files of a few hundred bytes or kilobytes that
// cost hundreds of megabytes to decode.

#include "PictureFixtures.h"

#include <QBuffer>
#include <QImageWriter>

namespace tavlero::pictures::test {

inline QByteArray littleEndian16(int value) {
  QByteArray out(2, 0);
  qToLittleEndian<quint16>(static_cast<quint16>(value), out.data());
  return out;
}

inline QByteArray littleEndian32(qint64 value) {
  QByteArray out(4, 0);
  qToLittleEndian<quint32>(static_cast<quint32>(value), out.data());
  return out;
}

// A bitmap's info header with `colours` palette entries, followed by `bits`.
inline QByteArray dib(qint64 width, qint64 height, int bitCount, int compression, int colours,
                      const QByteArray& bits) {
  QByteArray out = littleEndian32(40) + littleEndian32(width) + littleEndian32(height) + littleEndian16(1) +
                   littleEndian16(bitCount) + littleEndian32(compression) + littleEndian32(bits.size()) +
                   littleEndian32(2835) + littleEndian32(2835) + littleEndian32(colours) + littleEndian32(0);
  for (int c = 0; c < colours; ++c) out += littleEndian32(c ? 0x00FFFFFF : 0);
  return out + bits;
}

// A rectangle filled with a pattern brush made from a bitmap of
// width x height (0 x 0, or 65536 x 65536 and more): libwmf divides by the
// pattern's size.
inline QByteArray patternBrushWmf(qint64 width, qint64 height) {
  WmfWriter w;
  w.record(0x020B, {0, 0});
  w.record(0x020C, {100, 100});
  // Pattern brush (style 3, RGB colours) from a one-bit bitmap.
  w.record(0x0142, littleEndian16(3) + littleEndian16(0) + dib(width, height, 1, 0, 2, QByteArray(256, '\x55')));
  w.record(0x012D, {0});
  w.record(0x041B, {90, 90, 10, 10});
  w.record(0x0000, {});
  return w.finish(100, 100, 1);
}

// A polyline of `points` points across a 1000 x 1000 frame, drawn with a pen
// of 3,000 units: libwmf draws it for seconds a segment.
inline QByteArray thickPenWmf(int points) {
  WmfWriter w;
  w.record(0x020B, {0, 0});
  w.record(0x020C, {1000, 1000});
  w.record(0x02FA, {0, 3000, 0, 0, 0});  // solid black pen
  w.record(0x012D, {0});
  QByteArray line = littleEndian16(points);
  for (int i = 0; i < points; ++i) line += littleEndian16(i % 2 ? 1000 : 0) + littleEndian16(i * 1000 / points);
  w.record(0x0325, line);
  w.record(0x0000, {});
  return w.finish(1000, 1000, 1);
}

// One text record of `characters` letters in a large font.
inline QByteArray longTextWmf(int characters) {
  WmfWriter w;
  w.record(0x020B, {0, 0});
  w.record(0x020C, {1000, 1000});
  QByteArray font = littleEndian16(-400) + littleEndian16(0) + littleEndian16(0) + littleEndian16(0) +
                    littleEndian16(400) + QByteArray(8, 0) + QByteArray("Times", 5) + QByteArray(27, 0);
  w.record(0x02FB, font);
  w.record(0x012D, {0});
  QByteArray text = littleEndian16(characters) + QByteArray(characters, 'W');
  if (characters % 2) text += '\0';
  w.record(0x0521, text + littleEndian16(500) + littleEndian16(0));
  w.record(0x0000, {});
  return w.finish(1000, 1000, 1);
}

// A filled polygon of `points` points zigzagging across a frame of 1000
// pixels, its outline drawn with a pen ten pixels wide.
inline QByteArray bigPolygonWmf(int points) {
  WmfWriter w;
  w.record(0x020B, {0, 0});
  w.record(0x020C, {100, 100});
  w.record(0x02FA, {0, 1, 0, 0, 0});
  w.record(0x012D, {0});
  QByteArray polygon = littleEndian16(points);
  for (qint64 i = 0; i < points; ++i)
    polygon += littleEndian16(int((i * 7919) % 100)) + littleEndian16(int((i * 104729) % 100));
  w.record(0x0324, polygon);
  w.record(0x0000, {});
  return w.finish(1000, 1000, 1);
}

// One stretched-bitmap record in a 1000 x 1000 frame whose run-length
// bitmap declares width x height pixels in a few bytes.
inline QByteArray hugeRleStretchWmf(int width, int height) {
  WmfWriter w;
  w.record(0x020B, {0, 0});
  w.record(0x020C, {1000, 1000});
  const QByteArray bits = QByteArray::fromHex("0a01" "0001");  // ten pixels, then the end of the bitmap
  w.record(0x0F43, littleEndian32(0x00CC0020) + littleEndian16(0) + littleEndian16(height) +
                       littleEndian16(width) + littleEndian16(0) + littleEndian16(0) + littleEndian16(1000) +
                       littleEndian16(1000) + littleEndian16(0) + littleEndian16(0) + dib(width, height, 8, 1, 2, bits));
  w.record(0x0000, {});
  return w.finish(1000, 1000, 0);
}

// A progressive JPEG written by Qt at 16 x 16 whose frame header then claims
// side x side pixels of `components` components (3, or 4 for CMYK), each
// sampled at full size: its pixels and the decoder's coefficients of the
// whole frame cost hundreds of megabytes. `repeatedScans` copies of its last
// scan go before its end: each one a pass over every coefficient.
inline QByteArray progressiveJpegBomb(int side, int components, int repeatedScans = 0) {
  QImage small(16, 16, QImage::Format_RGB32);
  small.fill(qRgb(40, 120, 200));
  QByteArray jpeg;
  {
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setProgressiveScanWrite(true);
    writer.write(small);
  }
  const qsizetype frame = jpeg.indexOf(QByteArray("\xFF\xC2", 2));
  if (frame < 0) return {};
  qToBigEndian<quint16>(static_cast<quint16>(side), jpeg.data() + frame + 5);
  qToBigEndian<quint16>(static_cast<quint16>(side), jpeg.data() + frame + 7);
  const int count = static_cast<unsigned char>(jpeg[frame + 9]);
  for (int c = 0; c < count; ++c) jpeg[frame + 11 + 3 * c] = '\x11';
  if (components == 4 && count == 3) {
    jpeg.insert(frame + 10 + 9, QByteArray("\x04\x11\x00", 3));
    jpeg[frame + 9] = 4;
    qToBigEndian<quint16>(static_cast<quint16>(8 + 3 * 4), jpeg.data() + frame + 2);
  }
  if (repeatedScans > 0) {
    const qsizetype lastScan = jpeg.lastIndexOf(QByteArray("\xFF\xDA", 2));
    const qsizetype end = jpeg.lastIndexOf(QByteArray("\xFF\xD9", 2));
    if (lastScan < 0 || end < lastScan) return {};
    const QByteArray scan = jpeg.mid(lastScan, end - lastScan);
    jpeg.insert(end, scan.repeated(repeatedScans));
  }
  return jpeg;
}

// A PNG at the memory limit (5792 x 5792 pixels, 128 MB) with `chunks`
// compressed text chunks of nearly 8 MB each.
inline QByteArray pngTextBomb(int chunks) {
  QByteArray text;
  const QByteArray packed = qCompress(QByteArray(7'900'000, 'a'), 9).mid(4);
  for (int k = 0; k < chunks; ++k)
    text += pngChunk("zTXt", QByteArray("Comment") + QByteArray::number(k) + QByteArray(2, '\0') + packed);
  return pngBomb(5792, 5792, text);
}

// An XBM file of some 76 bytes that declares side x side pixels: each passes
// the limits of one picture, and decodes to side x side pixels all the same.
inline QByteArray hugeXbm(int side) {
  return QByteArray("#define a_width ") + QByteArray::number(side) + "\n#define a_height " +
         QByteArray::number(side) + "\nstatic char a_bits[] = {\n0x00 };\n";
}

}  // namespace tavlero::pictures::test
