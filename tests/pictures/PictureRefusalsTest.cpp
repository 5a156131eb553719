// A picture refused for what it holds is not decoded again in the session:
// the same file while it is unchanged, and the same bytes under another name
// (the quote editor writes each thumbnail to a scratch file before it shows
// it). A changed file, or other limits, are decoded afresh. A picture that
// runs out of processor time is held against it only once it has twice.

#include "pictures/DecoderProcess.h"
#include "pictures/PictureLoader.h"

#include "pictures/HostilePictures.h"
#include "pictures/PatientDecoder.h"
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

// A small PNG wider than the side limit allows: refused for what it holds
// at its first load.
QByteArray tooLargePicture() { return test::pngBomb(20000, 8); }

TEST_F(PictureRefusalsTest, APictureRefusedForWhatItHoldsIsNotDecodedAgainUnderAnyName) {
  ASSERT_TRUE(test::writeBytes(path("q1.bmp"), tooLargePicture()));
  watch_.start("a picture too large");
  const std::uint32_t before = sent();
  const LoadedPicture first = loadPicture(path("q1.bmp"));
  ASSERT_FALSE(first.ok());
  ASSERT_TRUE(first.lasting);
  ASSERT_EQ(sent(), before + 1);
  // Again; rewritten in place as the scratch thumbnails are; and as another
  // scratch file.
  const LoadedPicture again = loadPicture(path("q1.bmp"));
  ASSERT_TRUE(test::writeBytes(path("q1.bmp"), tooLargePicture()));
  const LoadedPicture rewritten = loadPicture(path("q1.bmp"));
  ASSERT_TRUE(test::writeBytes(path("q2.bmp"), tooLargePicture()));
  const LoadedPicture elsewhere = loadPicture(path("q2.bmp"));
  watch_.stop();
  EXPECT_EQ(sent(), before + 1);
  for (const LoadedPicture& refused : {again, rewritten, elsewhere}) {
    EXPECT_FALSE(refused.ok());
    EXPECT_EQ(refused.error, first.error);
  }
}

struct OverrunCase {
  const char* name;
  const char* what;
  QByteArray bytes;
};

// On shared cores a load costs more processor time while the machine is
// busy: one overrun refuses the picture for that load only, a second one in
// the session for good. Both pictures overrun on any machine, and the game
// waits for the helper however little of a core a busy machine leaves it, so
// the verdict never depends on the machine's speed or load.
TEST_F(PictureRefusalsTest, APictureThatRunsOutOfTimeIsRefusedFromMemoryOnlyAfterItsSecondOverrun) {
  const OverrunCase cases[] = {
      // One record libwmf draws for over a minute: the helper's own timer ends it.
      {"text.wmf", "ended by its timer", test::longTextWmf(4000)},
      // Far more whole-canvas fills than the drawing time allows: the decoder
      // stops between two records and says so.
      {"fills.wmf", "refused by the decoder", test::WmfWriter::wholeCanvasRectangles(2048, 2048, 20000)},
  };
  // The drawing's own timer comes first for the fills, the helper's for the
  // one long record; each overrun is the picture's own, never the game's
  // wait running out first.
  const test::PatientDecoder patient;
  PictureLimits limits;
  limits.maxDrawMilliseconds = 100;
  limits.maxProcessorMilliseconds = 500;
  for (const OverrunCase& c : cases) {
    const QString file = path(c.name);
    ASSERT_TRUE(test::writeBytes(file, c.bytes)) << c.what;
    std::uint32_t before = sent();
    watch_.start(std::string(c.what) + ", first load");
    const LoadedPicture first = loadPicture(file, limits);
    watch_.start(std::string(c.what) + ", second load");
    const LoadedPicture second = loadPicture(file, limits);
    watch_.stop();
    EXPECT_EQ(sent(), before + 2) << c.what;
    EXPECT_FALSE(first.ok()) << c.what;
    EXPECT_TRUE(first.overTime) << c.what;
    EXPECT_FALSE(first.lasting) << c.what;
    EXPECT_FALSE(second.ok()) << c.what;
    EXPECT_TRUE(second.lasting) << c.what;
    before = sent();
    const LoadedPicture third = loadPicture(file, limits);
    EXPECT_EQ(sent(), before) << c.what;
    EXPECT_FALSE(third.ok()) << c.what;
    EXPECT_EQ(third.error, second.error) << c.what;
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
