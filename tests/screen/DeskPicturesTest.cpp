// The pictures of the game screen and of the reel window are kept at the
// size the window shows them, within one budget for the window: a profile
// of fourteen bitmaps of a few bytes that each declare 33 million pixels
// starts, and holds none of them whole. A decoder that is missing is named
// once; the load then stops on the first picture that is not the program's
// own, naming it and why it cannot be shown.

#include "reels/Cornfig.h"
#include "reels/PictureSlot.h"
#include "screen/ClickableImage.h"
#include "screen/DeskFixture.h"
#include "screen/ReelDisplay.h"
#include "support/HangWatch.h"

#include "pictures/DecoderStandIn.h"
#include "pictures/HostilePictures.h"

#include "platform/ProgramPaths.h"

#include <QFile>
#include <QFileInfo>

#include <chrono>

namespace tavlero::screen::test {
namespace {

class DeskPictures : public DeskFixture {
 protected:
  // fillDesign writes ordinary bitmaps for all its pictures, so it has to run before the files are
  // replaced; the other way round it would overwrite the planted ones.
  void plantHugeBitmaps() {
    fillDesign(kMaxPictures, {});
    for (int p = 1; p <= kMaxPictures; ++p) {
      const QString path = profile.filePath(QStringLiteral("%1.bmp").arg(p));
      QFile::remove(path);
      // Each picture declares 5792 x 5792 = 33,547,264 pixels, about 134 MB at four bytes a pixel,
      // and fourteen held whole would need almost 1.9 GB. The bytes are not a BMP despite the file
      // name, so the format has to be found from the content.
      ASSERT_TRUE(pictures::test::writeBytes(path, pictures::test::hugeXbm(5792)));
    }
  }

  // Armed around the loading step alone, so the limit of two minutes does not count the writing of
  // the files.
  tavlero::test::HangWatch watch{std::chrono::seconds(120)};
};

TEST_F(DeskPictures, FourteenHugeBitmapsOfAFewBytesAreKeptAtTheSizeTheScreenDrawsThem) {
  plantHugeBitmaps();
  watch.start("fourteen huge bitmaps");
  load();
  watch.stop();
  ASSERT_EQ(play().handlersEnabled, kTrue);
  EXPECT_TRUE(messageBoxes.shown.empty());
  // One kept pixmap serves both the reels and the prize panel, so the bound is the larger of the
  // two in width and in height.
  const QSize drawn = desk->reels().pictureSize().expandedTo(desk->ui.imgprizethumb[0]->size());
  for (int p = 1; p <= kMaxPictures; ++p) {
    const QPixmap kept = desk->v.reels.list[p].value<QPixmap>();
    ASSERT_FALSE(kept.isNull()) << p;
    EXPECT_LE(kept.width(), drawn.width()) << p;
    EXPECT_LE(kept.height(), drawn.height()) << p;
  }
}

TEST_F(DeskPictures, TheReelWindowKeepsThemAtTheSizeOfItsSlots) {
  plantHugeBitmaps();
  // Empties the pictures held in memory, so that the window has to read the planted files.
  for (QVariant& picture : game().pictureList) picture = QVariant();
  watch.start("the reel window's fourteen huge bitmaps");
  reels::Cornfig& form = reels::loadCornfig();
  watch.stop();
  for (int p = 1; p <= kMaxPictures; ++p) {
    const QPixmap kept = form.pictureSlot(p)->pixmap();
    ASSERT_FALSE(kept.isNull()) << p;
    EXPECT_LE(kept.width(), form.pictureSlot(p)->width()) << p;
    EXPECT_LE(kept.height(), form.pictureSlot(p)->height()) << p;
  }
  EXPECT_TRUE(messageBoxes.shown.empty());
  // The fixture's TearDown unloads the game screen but not this window, so the test does it.
  reels::unloadCornfig();
}

TEST_F(DeskPictures, AMissingDecoderIsNamedOnceBeforeTheLoadStops) {
  // Stands in for the decoder as long as it lives, so it is declared before the first load and
  // covers the second one too.
  pictures::test::DecoderStandIn missing(nullptr);
  load();
  EXPECT_EQ(play().handlersEnabled, kFalse);
  // The decoder is reported first and the picture second. Picture 1 already stops the load, so the
  // other five add no messages.
  ASSERT_EQ(messageBoxes.shown.size(), 2u);
  EXPECT_TRUE(messageBoxes.shown[0].text.contains(missing.program())) << messageBoxes.shown[0].text.toStdString();
  const QString cannot = QStringLiteral("1.bmp cannot be shown: the picture decoder is missing or cannot be run.");
  EXPECT_TRUE(messageBoxes.shown[1].text.startsWith(cannot)) << messageBoxes.shown[1].text.toStdString();
  // The next load meets the same missing decoder and says only what the
  // load says.
  messageBoxes.shown.clear();
  UnloadPlaydesk();
  desk = nullptr;
  game().gameSettings[slot::screenFlowState] = 2;  // the game in memory again
  load();
  ASSERT_EQ(messageBoxes.shown.size(), 1u);
  EXPECT_TRUE(messageBoxes.shown[0].text.startsWith(cannot)) << messageBoxes.shown[0].text.toStdString();
}

TEST_F(DeskPictures, AProfileOfTheUsersOwnPicturesPlaysWhenTheDecodersFirstStartIsKilled) {
  pictures::test::DecoderStandIn killedOnce("killed-once");
  load();
  EXPECT_EQ(play().handlersEnabled, kTrue);
  EXPECT_TRUE(messageBoxes.shown.empty()) << messageBoxes.shown[0].text.toStdString();
  // One start is killed and one more serves all six pictures: the decoder is started again after
  // the loss, but not once for each picture.
  EXPECT_EQ(killedOnce.starts(), 2);
  for (int p = 1; p <= game().pictureCount; ++p) EXPECT_FALSE(desk->v.reels.list[p].value<QPixmap>().isNull()) << p;
}

TEST_F(DeskPictures, CopiesOfTheShippedPicturesPlayWithoutADecoderWhichIsToldOnce) {
  fillDesign(kMaxPictures, {});
  for (int p = 1; p <= kMaxPictures; ++p) {
    const QString path = profile.filePath(QStringLiteral("%1.bmp").arg(p));
    // QFile::copy does not overwrite, so the fixture's own bitmap has to go first.
    QFile::remove(path);
    ASSERT_TRUE(QFile::copy(programDirectory() + QStringLiteral("/Default/%1.bmp").arg(p), path)) << p;
  }
  pictures::test::DecoderStandIn missing(nullptr);
  load();
  ASSERT_EQ(play().handlersEnabled, kTrue);
  // The absent decoder is still reported, though here the load goes on to the end, because these
  // pictures can be shown without it.
  ASSERT_EQ(messageBoxes.shown.size(), 1u);
  EXPECT_TRUE(messageBoxes.shown[0].text.contains(missing.program())) << messageBoxes.shown[0].text.toStdString();
  for (int p = 1; p <= kMaxPictures; ++p) EXPECT_FALSE(desk->v.reels.list[p].value<QPixmap>().isNull()) << p;
}

struct UnshownCase {
  const char* what;
  QByteArray bytes;  // of 3.bmp; null: no such file
  const char* told;
};

TEST_F(DeskPictures, APictureThatCannotBeShownIsNamedWithTheReasonAndAMissingOneAsMissing) {
  // The damaged case opens with "BM", the mark of a BMP file, so it is taken for a picture and
  // fails later; the plain text has no such mark. The last one declares 20000 x 20000, or 400
  // million pixels, and is refused for its size.
  const UnshownCase cases[] = {
      {"missing", QByteArray(), "Cannot locate nn.bmp; Aborting load!"},
      {"damaged", QByteArray("BM") + QByteArray(60, '\x7f'), "3.bmp cannot be shown: the picture is damaged."},
      {"not a picture", QByteArray("a note, not a picture"), "3.bmp cannot be shown: the file is not a picture."},
      {"too large", pictures::test::pngBomb(20000, 20000, {}), "3.bmp cannot be shown: the picture is too large."},
  };
  for (const UnshownCase& c : cases) {
    const QString path = profile.filePath(QStringLiteral("3.bmp"));
    QFile::remove(path);
    if (!c.bytes.isNull()) {
      ASSERT_TRUE(pictures::test::writeBytes(path, c.bytes)) << c.what;
    }
    messageBoxes.shown.clear();
    // Set on every pass, as a load may have changed it. The cleared message list likewise makes
    // entry 0 belong to the present case.
    game().gameSettings[slot::screenFlowState] = 2;
    load();
    EXPECT_EQ(play().handlersEnabled, kFalse) << c.what;
    ASSERT_EQ(messageBoxes.shown.size(), 1u) << c.what;
    const QString text = messageBoxes.shown[0].text;
    EXPECT_TRUE(text.startsWith(QString::fromLatin1(c.told))) << c.what << ": " << text.toStdString();
    // Every refusal ends with the full path, whichever reason it opens with.
    EXPECT_TRUE(text.endsWith(QFileInfo(path).absoluteFilePath())) << c.what << ": " << text.toStdString();
    UnloadPlaydesk();
    desk = nullptr;
  }
}

}  // namespace
}  // namespace tavlero::screen::test
