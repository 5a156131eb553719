// Hostile pictures end in a refusal or a picture within the limits, never in
// a crash, minutes of drawing or gigabytes of pixels. How long each takes and
// what memory it costs is measured by bench/bench_pictures.cpp.

#include "pictures/PictureLoader.h"
#include "pictures/WmfReader.h"

#include "pictures/HostilePictures.h"
#include "support/HangWatch.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace tavlero::pictures {
namespace {

struct HostileCase {
  const char* name;
  QByteArray (*bytes)();
  qint64 fileSize;       // 0: any
  const char* refusal;   // the words of the refusal; null: any refusal
  // Drawn close to the drawing time allowed: a fast machine may finish it in
  // time, a slower one refuses it; either way it ends at its limit.
  bool mayDraw = false;
};

const HostileCase kHostile[] = {
    // A tiny metafile whose frame asks for an 8000 x 8000 canvas.
    {"tiny.wmf", [] { return test::WmfWriter::wholeCanvasRectangles(8000, 8000, 1); }, 66, "size"},
    // A hundred rectangles over that canvas: each one a whole-canvas fill.
    {"hundred.wmf", [] { return test::WmfWriter::wholeCanvasRectangles(8000, 8000, 100); }, 1466, "size"},
    {"large.wmf", [] { return test::WmfWriter::wholeCanvasRectangles(8000, 8000, 20000); }, 280066, "size"},
    // Within the frame's limit, but far more records than any drawing needs.
    {"records.wmf", [] { return test::WmfWriter::wholeCanvasRectangles(64, 64, 70000); }, 0, "records"},
    // A large file of very many records within both limits: its fills take far
    // longer than the drawing time allowed.
    {"slow.wmf", [] { return test::WmfWriter::wholeCanvasRectangles(2048, 2048, 20000); }, 0, "too long"},
    // Decompression bombs: beyond the side limit, and within it but beyond the
    // memory of the copies held at once.
    {"bomb.png", [] { return test::pngBomb(16000, 16000); }, 0, "too large"},
    {"bomb2.png", [] { return test::pngBomb(6000, 6000); }, 0, "too large"},
    // libwmf divides by the size of a pattern brush's bitmap: 0 x 0, or a
    // size that wraps to 0 in its 16 bits.
    {"brush0.wmf", [] { return test::patternBrushWmf(0, 0); }, 0, nullptr},
    {"brush65536.wmf", [] { return test::patternBrushWmf(65536, 65536); }, 0, nullptr},
    // One record that draws for many seconds: the time is only looked at
    // between records.
    {"thickpen2.wmf", [] { return test::thickPenWmf(2); }, 0, nullptr, true},
    {"thickpen4.wmf", [] { return test::thickPenWmf(4); }, 0, nullptr},
    {"thickpen10.wmf", [] { return test::thickPenWmf(10); }, 0, nullptr},
    {"longtext.wmf", [] { return test::longTextWmf(4000); }, 0, nullptr},
    {"polygon.wmf", [] { return test::bigPolygonWmf(32767); }, 0, nullptr},
    // A few bytes of run-length bitmap that libwmf unpacks to a gigabyte.
    {"rle.wmf", [] { return test::hugeRleStretchWmf(32767, 32767); }, 0, nullptr},
    // Within the pixel limit, but the decoder's coefficients of a progressive
    // frame come on top: hundreds of megabytes from a few hundred bytes.
    {"progressive.jpg", [] { return test::progressiveJpegBomb(5792, 3); }, 0, nullptr},
    {"cmyk.jpg", [] { return test::progressiveJpegBomb(5792, 4); }, 0, nullptr},
    {"scans.jpg", [] { return test::progressiveJpegBomb(4096, 3, 6000); }, 0, nullptr},
    // At the pixel limit, with compressed text that unpacks to a hundred megabytes.
    {"text.png", [] { return test::pngTextBomb(12); }, 0, nullptr},
};

TEST(HostilePictureTest, EachIsRefusedWithItsReason) {
  QTemporaryDir dir;
  // Each load ends in about two seconds; one that crashes ends this program.
  tavlero::test::HangWatch watch(std::chrono::seconds(30));
  for (const HostileCase& c : kHostile) {
    const QString path = dir.filePath(QString::fromLatin1(c.name));
    const QByteArray bytes = c.bytes();
    if (c.fileSize) {
      EXPECT_EQ(bytes.size(), c.fileSize) << c.name;
    }
    ASSERT_TRUE(test::writeBytes(path, bytes)) << c.name;
    watch.start(c.name);
    const LoadedPicture loaded = loadPicture(path);
    watch.stop();
    if (c.mayDraw && loaded.ok()) continue;
    EXPECT_FALSE(loaded.ok()) << c.name << " " << loaded.image.width() << "x" << loaded.image.height();
    EXPECT_FALSE(loaded.error.isEmpty()) << c.name;
    if (c.refusal) {
      EXPECT_TRUE(loaded.error.contains(QLatin1String(c.refusal))) << c.name << ": " << loaded.error.toStdString();
    }
  }
}

TEST(HostilePictureTest, PicturesJustWithinTheLimitsAreDrawn) {
  QTemporaryDir dir;
  PictureLimits limits;
  limits.maxMetafilePixels = 200 * 200;
  limits.maxDrawMilliseconds = 60000;  // only the frame is looked at here
  const QString wmf = dir.filePath(QStringLiteral("edge.wmf"));
  ASSERT_TRUE(test::writeBytes(wmf, test::WmfWriter::wholeCanvasRectangles(200, 200, 2)));
  const LoadedPicture drawn = loadPicture(wmf, limits);
  ASSERT_TRUE(drawn.ok()) << drawn.error.toStdString();
  EXPECT_EQ(drawn.image.size(), QSize(200, 200));
  ASSERT_TRUE(test::writeBytes(wmf, test::WmfWriter::wholeCanvasRectangles(201, 200, 2)));
  EXPECT_FALSE(loadPicture(wmf, limits).ok());
  // A bitmap of 5000 x 5000 takes two copies of 100 MB: within the 256 MB.
  const QString png = dir.filePath(QStringLiteral("edge.png"));
  ASSERT_TRUE(test::writeBytes(png, test::pngBomb(5000, 5000)));
  const LoadedPicture decoded = loadPicture(png);
  ASSERT_TRUE(decoded.ok()) << decoded.error.toStdString();
  EXPECT_EQ(decoded.image.size(), QSize(5000, 5000));
}

TEST(HostilePictureTest, ABitmapStillDecodingWhenItsTimeIsUpIsRefused) {
  QTemporaryDir dir;
  const QString png = dir.filePath(QStringLiteral("p.png"));
  ASSERT_TRUE(test::coordinateImage(300, 200).save(png, "png"));
  ASSERT_TRUE(loadPicture(png).ok());
  PictureLimits limits;
  limits.maxDecodeMilliseconds = -1;  // out of time before the first read
  const LoadedPicture late = loadPicture(png, limits);
  EXPECT_FALSE(late.ok());
  EXPECT_TRUE(late.error.contains(QLatin1String("too long"))) << late.error.toStdString();
}

TEST(HostilePictureTest, RecordsAreCountedUpToTheEndRecord) {
  EXPECT_EQ(countWmfRecords(test::WmfWriter::wholeCanvasRectangles(10, 10, 5)), 8);
  EXPECT_EQ(countWmfRecords(test::WmfWriter::halfRed(40, 20)), 11);
  // A record claiming fewer than three words cannot be stepped over: counting stops there.
  QByteArray broken = test::WmfWriter::wholeCanvasRectangles(10, 10, 5);
  qToLittleEndian<quint32>(1, broken.data() + 40 + 20 + 14);  // the second rectangle
  EXPECT_EQ(countWmfRecords(broken), 4);
  EXPECT_EQ(countWmfRecords(QByteArray(10, 0)), 0);
}

TEST(HostilePictureTest, AMetafilesBitmapsAreMeasuredBeforeLibwmfSeesThem) {
  const PictureLimits limits;
  EXPECT_TRUE(wmfBitmapsFit(test::WmfWriter::halfRed(40, 20), limits));
  EXPECT_TRUE(wmfBitmapsFit(test::patternBrushWmf(8, 8), limits));
  EXPECT_TRUE(wmfBitmapsFit(test::hugeRleStretchWmf(1000, 1000), limits));
  EXPECT_FALSE(wmfBitmapsFit(test::patternBrushWmf(0, 0), limits));
  EXPECT_FALSE(wmfBitmapsFit(test::patternBrushWmf(8, 0), limits));
  EXPECT_FALSE(wmfBitmapsFit(test::patternBrushWmf(65536, 65536), limits));
  EXPECT_FALSE(wmfBitmapsFit(test::hugeRleStretchWmf(32767, 32767), limits));
  // Within the sides, beyond the memory of a metafile's copies.
  EXPECT_FALSE(wmfBitmapsFit(test::hugeRleStretchWmf(8000, 8000), limits));
}

TEST(HostilePictureTest, SidesMemoryAndCopiesAreAllChecked) {
  const PictureLimits limits{1000, 1, 1 << 20};
  EXPECT_TRUE(fitsLimits(limits, 512, 512));  // exactly 1 MB
  EXPECT_FALSE(fitsLimits(limits, 512, 512, 2));
  EXPECT_TRUE(fitsLimits(limits, 256, 512, 2));
  EXPECT_EQ(megabytesPerCopy(PictureLimits{}, kMetafileCopies), 64);
  EXPECT_EQ(megabytesPerCopy(limits, 4), 1);
}

}  // namespace
}  // namespace tavlero::pictures
