/*
 * Each test writes picture files into its own temporary directory, passes their paths to
 * loadPicture, and checks what comes back: ok(), the error text, the image's size and a few
 * sampled pixels. The files are made by Qt's own writers, from raw bytes, or by patching size
 * fields in a valid file, so a test controls what the header claims apart from what the data
 * holds. The last test needs no file: it calls fitsLimits directly with small limits whose edges
 * can be worked out by hand.
 */
#include "pictures/PictureLoader.h"

#include "pictures/PictureFixtures.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QTemporaryDir>

namespace tavlero::pictures {
namespace {

class PictureLoaderTest : public ::testing::Test {
 protected:
  QString path(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }
  // Googletest builds a new fixture for each test, so file names can repeat between tests; the
  // directory goes when the fixture does.
  QTemporaryDir dir_;
};

TEST_F(PictureLoaderTest, BitmapPngAndJpegLoadWithTheirPixels) {
  const QImage source = test::coordinateImage(60, 40);
  for (const char* format : {"bmp", "png", "jpg"}) {
    const QString file = path("p.") + QString::fromLatin1(format);
    // Quality 100 keeps the JPEG's losses small enough for the tolerance of four levels below.
    ASSERT_TRUE(source.save(file, format, 100)) << format;
    const LoadedPicture loaded = loadPicture(file);
    ASSERT_TRUE(loaded.ok()) << format << " " << loaded.error.toStdString();
    EXPECT_EQ(loaded.image.size(), QSize(60, 40)) << format;
    // By the pattern of coordinateImage this pixel is red 37, green 21, blue 77, so swapped axes
    // or colour channels would show.
    const QRgb pixel = loaded.image.pixel(37, 21);
    // JPEG is lossy: a few levels either way.
    EXPECT_NEAR(qRed(pixel), 37, 4) << format;
    EXPECT_NEAR(qGreen(pixel), 21, 4) << format;
    EXPECT_NEAR(qBlue(pixel), 77, 4) << format;
  }
}

TEST_F(PictureLoaderTest, APictureWhoseNameBeliesItsContentIsReadByItsContent) {
  const QImage source = test::coordinateImage(60, 40);
  for (const char* format : {"png", "bmp"}) {
    const QString file = path("misnamed.jpg");
    // The format is passed outright because save would otherwise choose JPEG from the suffix. The
    // second pass overwrites the first's file, so one path holds a PNG and then a bitmap.
    ASSERT_TRUE(source.save(file, format)) << format;
    const LoadedPicture loaded = loadPicture(file);
    ASSERT_TRUE(loaded.ok()) << format << " " << loaded.error.toStdString();
    // Both formats are lossless, so the pixel must match exactly.
    EXPECT_EQ(loaded.image.pixel(37, 21), source.pixel(37, 21)) << format;
  }
  // Named as nothing at all.
  ASSERT_TRUE(source.save(path("nameless"), "png"));
  EXPECT_TRUE(loadPicture(path("nameless")).ok());
}

TEST_F(PictureLoaderTest, IconsAndGifsLoadToo) {
  QImage icon(32, 32, QImage::Format_ARGB32);
  // This overload of fill takes the raw pixel value; qRgb sets alpha to 255, so the ARGB icon is
  // opaque blue.
  icon.fill(qRgb(0, 0, 255));
  ASSERT_TRUE(icon.save(path("i.ico"), "ico"));
  // One red pixel, as GIF89a bytes.
  const QByteArray gif = QByteArray::fromHex(
      "474946383961010001008000" "00ff0000000000" "2c00000000010001000002024401003b");
  ASSERT_TRUE(test::writeBytes(path("g.gif"), gif));
  const LoadedPicture ico = loadPicture(path("i.ico"));
  ASSERT_TRUE(ico.ok()) << ico.error.toStdString();
  EXPECT_EQ(ico.image.size(), QSize(32, 32));
  EXPECT_EQ(qBlue(ico.image.pixel(10, 10)), 255);
  const LoadedPicture red = loadPicture(path("g.gif"));
  ASSERT_TRUE(red.ok()) << red.error.toStdString();
  EXPECT_EQ(red.image.size(), QSize(1, 1));
  EXPECT_EQ(qRed(red.image.pixel(0, 0)), 255);
}

TEST_F(PictureLoaderTest, MetafileIsDrawnThroughLibwmf) {
  ASSERT_TRUE(test::writeBytes(path("m.wmf"), test::WmfWriter::halfRed(40, 20)));
  const LoadedPicture loaded = loadPicture(path("m.wmf"));
  ASSERT_TRUE(loaded.ok()) << loaded.error.toStdString();
  // The frame is 40 x 20 units at 96 an inch; one pixel either way is left for rounding.
  EXPECT_NEAR(loaded.image.width(), 40, 1);
  EXPECT_NEAR(loaded.image.height(), 20, 1);
  // The red half ends at x = 20, so x = 5 lies well inside it and five pixels from the right edge
  // lies well inside the white.
  const QRgb left = loaded.image.pixel(5, 10);
  const QRgb right = loaded.image.pixel(loaded.image.width() - 5, 10);
  EXPECT_EQ(qRed(left), 255);
  // Red is 255 in both halves, since white has it too; green is what tells them apart.
  EXPECT_LT(qGreen(left), 30);
  EXPECT_EQ(qRed(right), 255);
  EXPECT_GT(qGreen(right), 225);
}

TEST_F(PictureLoaderTest, DamagedTruncatedAndOversizedFilesAreRefused) {
  QByteArray png;
  {
    QImage image = test::coordinateImage(30, 30);
    ASSERT_TRUE(image.save(path("whole.png"), "png"));
    QFile f(path("whole.png"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    png = f.readAll();
  }
  ASSERT_TRUE(test::writeBytes(path("text.bmp"), "this is not a picture at all"));
  // The signature takes 8 bytes and the header chunk 25, so a cut at 60 keeps the picture's size
  // and loses the data after it.
  ASSERT_TRUE(test::writeBytes(path("cut.png"), png.left(60)));
  ASSERT_TRUE(test::writeBytes(path("empty.jpg"), QByteArray()));
  // A PNG header that claims 100000 x 100000 pixels.
  QByteArray huge = png;
  // The width follows the 8-byte signature and the chunk's 4-byte length and 4-byte type, hence
  // offset 16; the height is next, at 20. PNG numbers are big-endian.
  qToBigEndian<quint32>(100000, huge.data() + 16);
  qToBigEndian<quint32>(100000, huge.data() + 20);
  ASSERT_TRUE(test::writeBytes(path("huge.png"), huge));
  // A bitmap header that claims 60000 x 60000.
  QByteArray bmp;
  {
    QImage image = test::coordinateImage(4, 4);
    ASSERT_TRUE(image.save(path("small.bmp"), "bmp"));
    QFile f(path("small.bmp"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    bmp = f.readAll();
  }
  // A bitmap's width is at offset 18 and its height at 22, both little-endian. The pixel data
  // stays that of a 4 x 4 image.
  qToLittleEndian<qint32>(60000, bmp.data() + 18);
  qToLittleEndian<qint32>(60000, bmp.data() + 22);
  ASSERT_TRUE(test::writeBytes(path("hugebmp.bmp"), bmp));
  // Metafiles: a cut one, and one whose frame claims 30000 x 30000 inches.
  const QByteArray wmf = test::WmfWriter::halfRed(40, 20);
  // finish() writes 22 + 18 bytes of headers and the first record takes 10, so the cut falls right
  // after that record.
  ASSERT_TRUE(test::writeBytes(path("cut.wmf"), wmf.left(50)));
  QByteArray wide = test::WmfWriter::halfRed(30000, 30000);
  qToLittleEndian<quint16>(1, wide.data() + 14);  // one unit an inch
  quint16 sum = 0;
  // The word at offset 20 is the XOR of the ten words before it. It is worked out again because
  // the units changed; otherwise the file could be refused for its checksum instead of its size.
  for (int i = 0; i < 20; i += 2) sum ^= qFromLittleEndian<quint16>(wide.constData() + i);
  qToLittleEndian<quint16>(sum, wide.data() + 20);
  ASSERT_TRUE(test::writeBytes(path("wide.wmf"), wide));

  // missing.gif is never written, so it stands for a path with no file. Each refusal must also
  // carry an error text.
  for (const char* name : {"text.bmp", "cut.png", "empty.jpg", "huge.png", "hugebmp.bmp", "cut.wmf",
                           "wide.wmf", "missing.gif"}) {
    const LoadedPicture loaded = loadPicture(path(name));
    EXPECT_FALSE(loaded.ok()) << name;
    EXPECT_FALSE(loaded.error.isEmpty()) << name;
  }
}

TEST_F(PictureLoaderTest, ACameraPhotoPastThePixelLimitIsDecodedAtTheLargestSizeThatFits) {
  // 48 million pixels, as many phones and cameras take them: twice the
  // memory a picture may hold at full size.
  QImage photo(8000, 6000, QImage::Format_RGB32);
  photo.fill(qRgb(30, 140, 220));
  // The red patch covers x 0 to 3999 and y 2000 to 3999. At half size that is x 0 to 1999 and y
  // 1000 to 1999, so (1000, 1500) is in its middle and (3000, 500) is in the blue.
  for (int y = 2000; y < 4000; ++y)
    for (int x = 0; x < 4000; ++x) photo.setPixel(x, y, qRgb(240, 20, 20));
  ASSERT_TRUE(photo.save(path("camera.jpg"), "jpg", 90));
  // Frees the 192,000,000 bytes of the full-size image before the loader needs memory of its own.
  photo = QImage();
  // A bitmap's header claiming as many pixels: bitmaps are read whole.
  QByteArray bmp;
  {
    QBuffer buffer(&bmp);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(test::coordinateImage(4, 4).save(&buffer, "bmp"));
  }
  qToLittleEndian<qint32>(8000, bmp.data() + 18);
  qToLittleEndian<qint32>(6000, bmp.data() + 22);
  ASSERT_TRUE(test::writeBytes(path("camera.bmp"), bmp));
  const LoadedPicture loaded = loadPicture(path("camera.jpg"));
  ASSERT_TRUE(loaded.ok()) << loaded.error.toStdString();
  // Half of each side: 4000 x 3000 x 4 is 48,000,000 bytes, a quarter of the full size.
  EXPECT_EQ(loaded.image.size(), QSize(4000, 3000));
  const QRgb red = loaded.image.pixel(1000, 1500);
  EXPECT_GT(qRed(red), 220);
  EXPECT_LT(qBlue(red), 40);
  EXPECT_GT(qBlue(loaded.image.pixel(3000, 500)), 200);
  // A format that cannot be decoded smaller is still refused past the limits.
  const LoadedPicture whole = loadPicture(path("camera.bmp"));
  EXPECT_FALSE(whole.ok());
  // The exact text matters: this file also lacks most of the pixels it claims, and only the
  // message shows that it was refused for its size.
  EXPECT_EQ(whole.error, QStringLiteral("The picture is too large."));
}

TEST(PictureLimitsTest, SidesAndMemoryAreBothChecked) {
  const PictureLimits limits{1000, 1, 1 << 20};
  // 512 x 512 x 4 bytes is 1,048,576, equal to 1 << 20, so the memory limit is inclusive. One more
  // column adds 2,048 bytes and fails.
  EXPECT_TRUE(fitsLimits(limits, 512, 512));     // exactly 1 MB
  EXPECT_FALSE(fitsLimits(limits, 513, 512));
  // Only 4,004 bytes, so it is the side limit of 1000 that refuses it.
  EXPECT_FALSE(fitsLimits(limits, 1001, 1));
  // An empty side is refused although it would take no memory.
  EXPECT_FALSE(fitsLimits(limits, 0, 10));
}

}  // namespace
}  // namespace tavlero::pictures
