// Hostile picture files in front of every window that reads a picture of the
// profile or of the options: each is refused as the window refuses a missing
// or unreadable picture, and the window goes on as it does then. A reader
// that still decodes the file (or waits on it) fails here or is ended by the
// hang guard.

#include "reels/Cornfig.h"
#include "reels/PictureSlot.h"
#include "screen/ClickableImage.h"
#include "screen/DeskFixture.h"
#include "screen/QuoteChoice.h"
#include "quotes/QuoteState.h"
#include "support/HangWatch.h"

#include "pictures/HostilePictures.h"

#include <QFile>
#include <sys/stat.h>

#include <chrono>

namespace tavlero::screen::test {
namespace {

struct HostileFile {
  const char* name;
  bool (*write)(const QString& path);
};

const HostileFile kHostileFiles[] = {
    // 66 bytes of metafile whose frame asks for an 8000 x 8000 canvas.
    {"TinyWmf",
     [](const QString& path) {
       return pictures::test::writeBytes(path, pictures::test::WmfWriter::wholeCanvasRectangles(8000, 8000, 1));
     }},
    // A few kilobytes of PNG that would decode to 144 MB of pixels.
    {"PngBomb", [](const QString& path) { return pictures::test::writeBytes(path, pictures::test::pngBomb(6000, 6000)); }},
    // A metafile that crashes libwmf (a pattern brush of no size).
    {"BrushCrash",
     [](const QString& path) { return pictures::test::writeBytes(path, pictures::test::patternBrushWmf(0, 0)); }},
    // One text record that libwmf draws for over a minute.
    {"LongText",
     [](const QString& path) { return pictures::test::writeBytes(path, pictures::test::longTextWmf(4000)); }},
    // A few hundred bytes of progressive JPEG whose decoding takes hundreds of
    // megabytes, even at the eighth of its size a thumbnail is decoded at
    // (four components: the three-component one fits then, and is shown).
    {"JpegBomb",
     [](const QString& path) {
       return pictures::test::writeBytes(path, pictures::test::progressiveJpegBomb(5792, 4));
     }},
    // A pipe under a picture's name: opening it waits for a writer forever.
    {"Pipe", [](const QString& path) { return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0; }},
};

enum class Reader { PrizeThumbnail, Wallpaper, TitleBitmap, QuotePicture, ReelWindow };

struct ReaderCase {
  const char* name;
  Reader reader;
};

const ReaderCase kReaders[] = {
    {"PrizeThumbnail", Reader::PrizeThumbnail}, {"Wallpaper", Reader::Wallpaper},
    {"TitleBitmap", Reader::TitleBitmap},       {"QuotePicture", Reader::QuotePicture},
    {"ReelWindow", Reader::ReelWindow},
};

class HostilePictureReaders : public DeskFixture,
                              public ::testing::WithParamInterface<std::tuple<ReaderCase, HostileFile>> {
 protected:
  // The hostile file at `name` in the profile, in place of whatever was there.
  QString plant(const QString& name) {
    const QString path = profile.filePath(name);
    QFile::remove(path);
    EXPECT_TRUE(std::get<1>(GetParam()).write(path)) << name.toStdString();
    return path;
  }

  tavlero::test::HangWatch watch{std::chrono::seconds(60)};
};

TEST_P(HostilePictureReaders, TheFileIsRefusedAsAnUnreadablePicture) {
  const auto& [reader, hostile] = GetParam();
  watch.start(std::string(reader.name) + " reading " + hostile.name);
  switch (reader.reader) {
    case Reader::PrizeThumbnail: {
      const QString path = plant(QStringLiteral("3.bmp"));
      load();
      EXPECT_EQ(play().handlersEnabled, kFalse);
      ASSERT_EQ(messageBoxes.shown.size(), 1u);
      // There, but not to be shown: named, with why.
      EXPECT_TRUE(messageBoxes.shown[0].text.startsWith(QStringLiteral("3.bmp cannot be shown: the ")))
          << messageBoxes.shown[0].text.toStdString();
      EXPECT_TRUE(messageBoxes.shown[0].text.contains(path));
      EXPECT_FALSE(desk->isVisible());
      break;
    }
    case Reader::Wallpaper: {
      game().gameSettings[slot::wallpaperColour] = -1;
      game().gameStrings[slot::wallpaperBitmapPath] = plant(QStringLiteral("wall.bmp"));
      load();
      EXPECT_EQ(play().handlersEnabled, kTrue);
      ASSERT_EQ(messageBoxes.shown.size(), 1u);
      EXPECT_EQ(messageBoxes.shown[0].text, QStringLiteral("There is a problem loading the Background Bitmap. "
                                                           "Continuing to load with default colour ..."));
      EXPECT_EQ(game().gameSettings[slot::wallpaperColour], 33023);
      EXPECT_EQ(desk->grab().toImage().pixelColor(1, desk->height() - 2), QColor(0xFF, 0x80, 0x00));
      break;
    }
    case Reader::TitleBitmap: {
      game().gameSettings[slot::titleBackColour] = -1;
      game().gameStrings[slot::titleBitmapPath] = plant(QStringLiteral("title.jpg"));
      load();
      EXPECT_EQ(play().handlersEnabled, kTrue);
      ASSERT_EQ(messageBoxes.shown.size(), 1u);
      EXPECT_EQ(messageBoxes.shown[0].text, QStringLiteral("There is a problem loading the Title Bitmap. "
                                                           "Continuing to load with default colour ..."));
      EXPECT_TRUE(desk->isVisible());
      break;
    }
    case Reader::QuotePicture: {
      loadIdle();
      ClickableImage* box = control<ClickableImage>(QStringLiteral("Quotez"));
      ASSERT_NE(box, nullptr);
      // A sound picture is shown first, so that hiding it means something.
      const QString sound = profile.filePath(QStringLiteral("sound.bmp"));
      ASSERT_TRUE(designPicture(2).save(sound, "BMP"));
      quotes::quoteState().picture = {true, sound};
      ShowQuotePicture(*desk);
      ASSERT_TRUE(box->isVisible());
      quotes::quoteState().picture = {true, plant(QStringLiteral("q0.bmp"))};
      ShowQuotePicture(*desk);
      EXPECT_FALSE(box->isVisible());
      EXPECT_FALSE(box->hasPicture());
      EXPECT_TRUE(messageBoxes.shown.empty());
      quotes::quoteState().picture = {};
      break;
    }
    case Reader::ReelWindow: {
      for (QVariant& picture : game().pictureList) picture = QVariant();
      plant(QStringLiteral("3.bmp"));
      reels::Cornfig& form = reels::loadCornfig();
      EXPECT_TRUE(form.pictureSlot(3)->isVisible());
      EXPECT_TRUE(form.pictureSlot(3)->pixmap().isNull());
      EXPECT_FALSE(form.pictureSlot(2)->pixmap().isNull());
      EXPECT_FALSE(form.pictureSlot(4)->pixmap().isNull());
      EXPECT_TRUE(messageBoxes.shown.empty());
      reels::unloadCornfig();
      break;
    }
  }
  watch.stop();
}

INSTANTIATE_TEST_SUITE_P(Table, HostilePictureReaders,
                         ::testing::Combine(::testing::ValuesIn(kReaders), ::testing::ValuesIn(kHostileFiles)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });

}  // namespace
}  // namespace tavlero::screen::test
