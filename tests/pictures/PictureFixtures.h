#pragma once
// Picture files the picture tests write for themselves: a test image with a
// known pattern, and a small metafile built record by record.

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QFile>
#include <QImage>
#include <QString>
#include <QtEndian>

#include <cstring>

namespace tavlero::pictures::test {

// Each pixel's colour tells its position: red = x, green = y, blue 77.
inline QImage coordinateImage(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) image.setPixel(x, y, qRgb(x % 256, y % 256, 77));
  return image;
}

// A picture's file bytes in `format`, as saving it would write them.
inline QByteArray encoded(const QImage& image, const char* format) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, format);
  return bytes;
}

inline bool writeBytes(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// CRC-32 of PNG chunks.
inline quint32 crc32(const QByteArray& bytes) {
  quint32 crc = 0xFFFFFFFFu;
  for (char c : bytes) {
    crc ^= static_cast<unsigned char>(c);
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

inline QByteArray pngChunk(const char* type, const QByteArray& data) {
  QByteArray out(4, 0);
  qToBigEndian<quint32>(static_cast<quint32>(data.size()), out.data());
  const QByteArray body = QByteArray(type, 4) + data;
  QByteArray crc(4, 0);
  qToBigEndian<quint32>(crc32(body), crc.data());
  return out + body + crc;
}

// A decompression bomb: a one-bit grey PNG of width x height black pixels,
// a few kilobytes on disk for what decodes to width x height x 4 bytes;
// `chunks` (whole chunks) go before its pixels.
inline QByteArray pngBomb(int width, int height, const QByteArray& chunks = {}) {
  QByteArray header(13, 0);
  qToBigEndian<quint32>(static_cast<quint32>(width), header.data());
  qToBigEndian<quint32>(static_cast<quint32>(height), header.data() + 4);
  header[8] = 1;  // bit depth; colour type 0 (grey), no interlace
  const qsizetype rowBytes = 1 + (width + 7) / 8;  // filter byte and the bits
  const QByteArray zlib = qCompress(QByteArray(rowBytes * height, 0), 9).mid(4);  // without Qt's length
  return QByteArray("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", header) + chunks + pngChunk("IDAT", zlib) +
         pngChunk("IEND", QByteArray());
}

class WmfWriter {
 public:
  void word(int value) {
    char bytes[2];
    qToLittleEndian<quint16>(static_cast<quint16>(value), bytes);
    records_.append(bytes, 2);
  }
  // A record whose parameters are given as bytes (an even count).
  void record(int function, const QByteArray& params) {
    const int words = 3 + static_cast<int>(params.size() / 2);
    word(words & 0xFFFF);
    word(words >> 16);
    word(function);
    records_.append(params);
    maxRecord_ = std::max(maxRecord_, words);
  }
  void record(int function, std::initializer_list<int> params) {
    const int words = 3 + static_cast<int>(params.size());
    word(words & 0xFFFF);
    word(words >> 16);
    word(function);
    for (int p : params) word(p);
    maxRecord_ = std::max(maxRecord_, words);
  }
  // A width x height metafile at 96 units an inch: white, with its left half red.
  static QByteArray halfRed(int width, int height) {
    WmfWriter w;
    w.record(0x020B, {0, 0});                       // window origin
    w.record(0x020C, {height, width});              // window extent
    w.record(0x02FA, {5, 0, 0, 0, 0});              // null pen
    w.record(0x012D, {0});
    w.record(0x02FC, {0, 0xFFFF, 0x00FF, 0});       // white brush
    w.record(0x012D, {1});
    w.record(0x041B, {height, width, 0, 0});        // rectangle bottom, right, top, left
    w.record(0x02FC, {0, 0x00FF, 0x0000, 0});       // red brush
    w.record(0x012D, {2});
    w.record(0x041B, {height, width / 2, 0, 0});
    w.record(0x0000, {});
    return w.finish(width, height, 3);
  }

  // Four lines of text in a 400 x 200 frame, each in another face: Times New
  // Roman, Arial bold, Courier New italic, Times New Roman bold italic.
  static QByteArray textInFaces() {
    struct Line {
      const char* face;
      int weight;
      bool italic;
      QByteArray text;
    };
    const Line lines[] = {{"Times New Roman", 400, false, "Roman Wg"},
                          {"Arial", 700, false, "Bold Wg"},
                          {"Courier New", 400, true, "Italic Wg"},
                          {"Times New Roman", 700, true, "Both Wg"}};
    WmfWriter w;
    w.record(0x020B, {0, 0});      // window origin
    w.record(0x020C, {200, 400});  // window extent
    int baseline = 40;
    for (const Line& line : lines) {
      QByteArray font(50, '\0');  // height, width, angles, weight, italic ... and the face name
      qToLittleEndian<qint16>(-36, font.data());
      qToLittleEndian<quint16>(static_cast<quint16>(line.weight), font.data() + 8);
      font[10] = line.italic ? 1 : 0;
      font.replace(18, qsizetype(std::strlen(line.face)), line.face);
      w.record(0x02FB, font);  // create the font, in the one object slot
      w.record(0x012D, {0});   // select it
      QByteArray text(2, '\0');
      qToLittleEndian<quint16>(static_cast<quint16>(line.text.size()), text.data());
      text += line.text;
      if (text.size() % 2) text += '\0';
      QByteArray place(4, '\0');  // y, then x
      qToLittleEndian<quint16>(static_cast<quint16>(baseline), place.data());
      qToLittleEndian<quint16>(10, place.data() + 2);
      w.record(0x0521, text + place);
      w.record(0x01F0, {0});  // delete the font
      baseline += 45;
    }
    w.record(0x0000, {});
    return w.finish(400, 200, 1);
  }

  // A width x height frame painted over by `count` rectangles that each
  // cover the whole canvas (the window set to the frame). One rectangle
  // comes without the window records, with a save record: 66 bytes.
  static QByteArray wholeCanvasRectangles(int width, int height, int count) {
    WmfWriter w;
    if (count > 1) {
      w.record(0x020B, {0, 0});           // window origin
      w.record(0x020C, {height, width});  // window extent
    }
    for (int i = 0; i < count; ++i) w.record(0x041B, {height, width, 0, 0});
    if (count == 1) w.record(0x001E, {});  // save the device context
    w.record(0x0000, {});
    return w.finish(width, height, 0);
  }

 QByteArray finish(int width, int height, int objects) const {
    QByteArray out;
    auto put16 = [&out](int v) {
      char b[2];
      qToLittleEndian<quint16>(static_cast<quint16>(v), b);
      out.append(b, 2);
    };
    auto put32 = [&out](quint32 v) {
      char b[4];
      qToLittleEndian<quint32>(v, b);
      out.append(b, 4);
    };
    put32(0x9AC6CDD7u);
    put16(0);
    put16(0);
    put16(0);
    put16(width);
    put16(height);
    put16(96);
    put32(0);
    quint16 sum = 0;
    for (int i = 0; i < 20; i += 2) sum ^= qFromLittleEndian<quint16>(out.constData() + i);
    put16(sum);
    const quint32 totalWords = 9 + static_cast<quint32>(records_.size() / 2);
    put16(1);
    put16(9);
    put16(0x0300);
    put32(totalWords);
    put16(objects);
    put32(static_cast<quint32>(maxRecord_));
    put16(0);
    return out + records_;
  }

 private:
  QByteArray records_;
  int maxRecord_ = 0;
};

}  // namespace tavlero::pictures::test
