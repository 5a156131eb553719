// A picture refused for what it holds is not decoded again in the session:
// the same file while it is unchanged, and the same bytes under another name
// (the quote editor writes each thumbnail to a scratch file before it shows
// it). A changed file, or other limits, are decoded afresh.

#include "pictures/DecoderProcess.h"
#include "pictures/PictureLoader.h"

#include "pictures/HostilePictures.h"
#include "support/HangWatch.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace tavlero::pictures {
namespace {

class PictureRefusalsTest : public ::testing::Test {
 protected:
  QString path(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }
  // Requests the helper has had so far.
  static std::uint32_t sent() { return DecoderProcess::shared().requestsSent(); }

  QTemporaryDir dir_;
  tavlero::test::HangWatch watch_{std::chrono::seconds(60)};
};

// A thick pen drawn across a large frame: libwmf takes seconds over it, so
// the picture is refused for its cost.
QByteArray slowMetafile() { return test::thickPenWmf(2); }

TEST_F(PictureRefusalsTest, APictureRefusedForItsCostIsNotDecodedAgainUnderAnyName) {
  ASSERT_TRUE(test::writeBytes(path("q1.bmp"), slowMetafile()));
  watch_.start("a slow metafile");
  const std::uint32_t before = sent();
  const LoadedPicture first = loadPicture(path("q1.bmp"));
  ASSERT_FALSE(first.ok());
  ASSERT_EQ(sent(), before + 1);
  // Again; rewritten in place as the scratch thumbnails are; and as another
  // scratch file.
  const LoadedPicture again = loadPicture(path("q1.bmp"));
  ASSERT_TRUE(test::writeBytes(path("q1.bmp"), slowMetafile()));
  const LoadedPicture rewritten = loadPicture(path("q1.bmp"));
  ASSERT_TRUE(test::writeBytes(path("q2.bmp"), slowMetafile()));
  const LoadedPicture elsewhere = loadPicture(path("q2.bmp"));
  watch_.stop();
  EXPECT_EQ(sent(), before + 1);
  for (const LoadedPicture& refused : {again, rewritten, elsewhere}) {
    EXPECT_FALSE(refused.ok());
    EXPECT_EQ(refused.error, first.error);
  }
}

TEST_F(PictureRefusalsTest, AChangedFileAndOtherLimitsAreDecodedAfresh) {
  // A bitmap is read whole, so its size alone decides.
  ASSERT_TRUE(test::coordinateImage(300, 200).save(path("p.bmp"), "bmp"));
  PictureLimits small;
  small.maxSide = 250;
  watch_.start("limits");
  EXPECT_FALSE(loadPicture(path("p.bmp"), small).ok());
  EXPECT_TRUE(loadPicture(path("p.bmp")).ok());
  const std::uint32_t before = sent();
  EXPECT_FALSE(loadPicture(path("p.bmp"), small).ok());
  EXPECT_EQ(sent(), before);
  // The same name, other bytes.
  ASSERT_TRUE(test::coordinateImage(30, 20).save(path("p.bmp"), "bmp"));
  EXPECT_TRUE(loadPicture(path("p.bmp"), small).ok());
  watch_.stop();
}

}  // namespace
}  // namespace tavlero::pictures
