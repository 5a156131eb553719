// A window keeps each picture at the size it shows it, reduced before it
// leaves the decoder, and the pictures of one window share one budget of
// processor time and memory.

#include "pictures/DecoderProcess.h"
#include "pictures/PictureBudget.h"
#include "pictures/PictureLoader.h"

#include "pictures/HostilePictures.h"
#include "support/HangWatch.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace tavlero::pictures {
namespace {

class PictureBudgetTest : public ::testing::Test {
 protected:
  QString path(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }

  QTemporaryDir dir_;
  tavlero::test::HangWatch watch_{std::chrono::seconds(60)};
};

struct ShownCase {
  const char* name;
  PictureShown shown;
  QSize kept;
};

TEST_F(PictureBudgetTest, APictureIsKeptAtTheSizeItIsShownInEveryFormat) {
  const QImage source = test::coordinateImage(400, 300);
  ASSERT_TRUE(source.save(path("p.png"), "png"));
  ASSERT_TRUE(source.save(path("p.bmp"), "bmp"));
  ASSERT_TRUE(source.save(path("p.jpg"), "jpg", 95));
  ASSERT_TRUE(test::writeBytes(path("p.wmf"), test::WmfWriter::halfRed(400, 300)));
  const ShownCase cases[] = {
      {"stretched", PictureShown::stretchedInto({40, 30}), {40, 30}},
      {"narrowed", PictureShown::stretchedInto({100, 1000}), {100, 300}},
      {"tiled", PictureShown::tiledOver({50, 20}), {50, 20}},
      {"whole", PictureShown::whole(), {400, 300}},
  };
  watch_.start("shown sizes");
  for (const char* file : {"p.png", "p.bmp", "p.jpg", "p.wmf"}) {
    for (const ShownCase& c : cases) {
      const LoadedPicture loaded = loadPicture(path(file), {}, c.shown);
      ASSERT_TRUE(loaded.ok()) << file << " " << c.name << " " << loaded.error.toStdString();
      EXPECT_NEAR(loaded.image.width(), c.kept.width(), 1) << file << " " << c.name;
      EXPECT_NEAR(loaded.image.height(), c.kept.height(), 1) << file << " " << c.name;
    }
  }
  // A tile is the top left part, pixel for pixel.
  const LoadedPicture tile = loadPicture(path("p.png"), {}, PictureShown::tiledOver({50, 20}));
  EXPECT_EQ(tile.image.convertToFormat(QImage::Format_RGB32), source.copy(0, 0, 50, 20));
  // A stretched picture keeps the colours of its parts.
  const LoadedPicture small = loadPicture(path("p.png"), {}, PictureShown::stretchedInto({40, 30}));
  EXPECT_NEAR(qRed(small.image.pixel(20, 15)), 205, 8);
  EXPECT_NEAR(qGreen(small.image.pixel(20, 15)), 155, 8);
  watch_.stop();
}

TEST_F(PictureBudgetTest, AFewBytesDeclaringAHugePictureAreKeptSmall) {
  ASSERT_TRUE(test::writeBytes(path("1.bmp"), test::hugeXbm(5792)));
  watch_.start("a huge bitmap of a few bytes");
  const LoadedPicture loaded = loadPicture(path("1.bmp"), {}, PictureShown::stretchedInto({120, 120}));
  watch_.stop();
  ASSERT_TRUE(loaded.ok()) << loaded.error.toStdString();
  EXPECT_EQ(loaded.image.size(), QSize(120, 120));
}

TEST_F(PictureBudgetTest, AWindowsPicturesShareOneBudgetOfProcessorTime) {
  for (const char* name : {"1.wmf", "2.wmf", "3.wmf"}) ASSERT_TRUE(test::writeBytes(path(name), test::thickPenWmf(2)));
  ASSERT_TRUE(test::coordinateImage(20, 20).save(path("4.png"), "png"));
  PictureBudget budget(1200);
  watch_.start("a window of slow pictures");
  const LoadedPicture first = loadPicture(path("1.wmf"), {}, {}, &budget);
  const std::uint32_t before = DecoderProcess::shared().requestsSent();
  const LoadedPicture second = loadPicture(path("2.wmf"), {}, {}, &budget);
  const LoadedPicture third = loadPicture(path("3.wmf"), {}, {}, &budget);
  const LoadedPicture fourth = loadPicture(path("4.png"), {}, {}, &budget);
  const std::uint32_t after = DecoderProcess::shared().requestsSent();
  watch_.stop();
  EXPECT_FALSE(first.ok());
  // The first spends most of the budget; what is left is cut short and then
  // spent, and the pictures after it are refused unread.
  EXPECT_GT(first.processorMicroseconds, 0);
  EXPECT_LE(after - before, 1u);
  for (const LoadedPicture& refused : {second, third, fourth}) EXPECT_FALSE(refused.ok());
  EXPECT_EQ(fourth.error, PictureBudget::spentRefusal().error);
  // Refusals the budget caused are not the pictures' own.
  EXPECT_TRUE(loadPicture(path("4.png")).ok());
}

TEST_F(PictureBudgetTest, AWindowsPicturesShareOneBudgetOfMemory) {
  for (const char* name : {"1.png", "2.png", "3.png"})
    ASSERT_TRUE(test::coordinateImage(100, 100).save(path(name), "png"));
  PictureBudget budget(PictureBudget::kProcessorMilliseconds, 100 * 100 * 4 * 2 + 10);
  watch_.start("a window of pictures");
  EXPECT_TRUE(loadPicture(path("1.png"), {}, {}, &budget).ok());
  EXPECT_TRUE(loadPicture(path("2.png"), {}, {}, &budget).ok());
  EXPECT_FALSE(loadPicture(path("3.png"), {}, {}, &budget).ok());
  // Kept smaller, a picture takes less of the budget.
  PictureBudget shown(PictureBudget::kProcessorMilliseconds, 100 * 100 * 4);
  for (const char* name : {"1.png", "2.png", "3.png"})
    EXPECT_TRUE(loadPicture(path(name), {}, PictureShown::stretchedInto({50, 50}), &shown).ok()) << name;
  watch_.stop();
}

}  // namespace
}  // namespace tavlero::pictures
