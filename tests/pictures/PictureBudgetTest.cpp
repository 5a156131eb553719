// A window keeps each picture at the size it shows it, reduced before it
// leaves the decoder, and the pictures of one window share one budget of
// processor time and memory, whose time never cuts short a window whose
// pictures each pass their own limits.

#include "pictures/DecoderProcess.h"
#include "pictures/PictureBudget.h"
#include "pictures/PictureLoader.h"

#include "pictures/HostilePictures.h"
#include "pictures/PatientDecoder.h"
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

// What a picture cost, as the budget is charged it.
LoadedPicture costing(qint64 milliseconds) {
  LoadedPicture picture;
  picture.processorMicroseconds = milliseconds * 1000;
  return picture;
}

TEST_F(PictureBudgetTest, AWindowOfPicturesThatEachTakeTheirWholeLimitIsNeverCutShort) {
  const PictureLimits limits;
  PictureBudget budget;
  for (int k = 0; k < PictureBudget::kPicturesAtOnce; ++k) {
    ASSERT_FALSE(budget.spent()) << k;
    EXPECT_EQ(budget.limitsFor(limits), limits) << k;
    budget.charge(costing(limits.maxProcessorMilliseconds));
  }
}

TEST_F(PictureBudgetTest, APictureCutShortByWhatTheWindowHasLeftIsRefusedAsTheBudgetsAndNotRemembered) {
  // One record that libwmf draws for over a minute: far beyond any limit.
  ASSERT_TRUE(test::writeBytes(path("slow.wmf"), test::longTextWmf(4000)));
  ASSERT_TRUE(test::coordinateImage(20, 20).save(path("small.png"), "png"));
  // The picture is cut short by what the window has left, however little of
  // a core a busy machine leaves the helper, never by the game's wait.
  const test::PatientDecoder patient;
  watch_.start("a window of slow pictures");
  for (int window = 0; window < 2; ++window) {
    // A window that has spent all but a fifth of a second.
    PictureBudget budget;
    budget.charge(costing(PictureBudget::kProcessorMilliseconds - 200));
    const std::uint32_t before = DecoderProcess::shared().requestsSent();
    const LoadedPicture cut = loadPicture(path("slow.wmf"), {}, {}, &budget);
    const LoadedPicture next = loadPicture(path("small.png"), {}, {}, &budget);
    // Each window reads the picture: the refusal was not held against it.
    EXPECT_EQ(DecoderProcess::shared().requestsSent(), before + 1) << window;
    EXPECT_FALSE(cut.ok());
    EXPECT_EQ(cut.error, PictureBudget::spentRefusal().error) << cut.error.toStdString();
    EXPECT_FALSE(cut.lasting);
    EXPECT_TRUE(budget.spent());
    // Once spent, the window's next picture is refused unread.
    EXPECT_FALSE(next.ok());
    EXPECT_EQ(next.error, PictureBudget::spentRefusal().error);
  }
  watch_.stop();
  EXPECT_TRUE(loadPicture(path("small.png")).ok());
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
