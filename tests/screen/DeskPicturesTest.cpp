// The pictures of the game screen and of the reel window are kept at the
// size the window shows them, within one budget for the window: a profile
// of fourteen bitmaps of a few bytes that each declare 33 million pixels
// starts, and holds none of them whole. A decoder that is missing is named
// once, before the load stops on the first picture it cannot read.

#include "reels/Cornfig.h"
#include "reels/PictureSlot.h"
#include "screen/ClickableImage.h"
#include "screen/DeskFixture.h"
#include "screen/ReelDisplay.h"
#include "support/HangWatch.h"

#include "pictures/DecoderStandIn.h"
#include "pictures/HostilePictures.h"

#include <QFile>

#include <chrono>

namespace tavlero::screen::test {
namespace {

class DeskPictures : public DeskFixture {
 protected:
  void plantHugeBitmaps() {
    fillDesign(kMaxPictures, {});
    for (int p = 1; p <= kMaxPictures; ++p) {
      const QString path = profile.filePath(QStringLiteral("%1.bmp").arg(p));
      QFile::remove(path);
      ASSERT_TRUE(pictures::test::writeBytes(path, pictures::test::hugeXbm(5792)));
    }
  }

  tavlero::test::HangWatch watch{std::chrono::seconds(120)};
};

TEST_F(DeskPictures, FourteenHugeBitmapsOfAFewBytesAreKeptAtTheSizeTheScreenDrawsThem) {
  plantHugeBitmaps();
  watch.start("fourteen huge bitmaps");
  load();
  watch.stop();
  ASSERT_EQ(play().handlersEnabled, kTrue);
  EXPECT_TRUE(messageBoxes.shown.empty());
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
  reels::unloadCornfig();
}

TEST_F(DeskPictures, AMissingDecoderIsNamedOnceBeforeTheLoadStops) {
  pictures::test::DecoderStandIn missing(nullptr);
  load();
  EXPECT_EQ(play().handlersEnabled, kFalse);
  ASSERT_EQ(messageBoxes.shown.size(), 2u);
  EXPECT_TRUE(messageBoxes.shown[0].text.contains(missing.program())) << messageBoxes.shown[0].text.toStdString();
  EXPECT_TRUE(messageBoxes.shown[1].text.startsWith(QStringLiteral("Cannot locate nn.bmp; Aborting load!")));
  // The next load meets the same missing decoder and says only what the
  // load says.
  messageBoxes.shown.clear();
  UnloadPlaydesk();
  desk = nullptr;
  game().gameSettings[slot::screenFlowState] = 2;  // the game in memory again
  load();
  ASSERT_EQ(messageBoxes.shown.size(), 1u);
  EXPECT_TRUE(messageBoxes.shown[0].text.startsWith(QStringLiteral("Cannot locate nn.bmp; Aborting load!")))
      << messageBoxes.shown[0].text.toStdString();
}

}  // namespace
}  // namespace tavlero::screen::test
