// The reel window as the player sees it: the three rows stand whole inside
// the frame, with the frame's spare height shared above and below them.
#include "DeskFixture.h"

#include "platform/gui/Twips.h"
#include "screen/DeskPixels.h"
#include "screen/ReelDisplay.h"
#include "screen/ReelView.h"

#include <QImage>

namespace tavlero::screen::test {
namespace {

class ReelWindowPicture : public DeskFixture, public ::testing::WithParamInterface<QSize> {};

bool isBlack(QRgb pixel) { return qRed(pixel) < 16 && qGreen(pixel) < 16 && qBlue(pixel) < 16; }

TEST_P(ReelWindowPicture, RowsStandCentredAndWhole) {
  SetWorkAreaForTesting(QRect(QPoint(0, 0), GetParam()));
  load();
  ASSERT_EQ(play().handlersEnabled, kTrue);
  GameTimer::setPace(0);
  ASSERT_TRUE(RunUntil([&] { return DeskIdle(*desk); }));
  ReelView* view = desk->ui.frapicarea;
  const QImage picture = view->grab().toImage();
  const int rowsHeight = gui::twipsToPixelsY(desk->reels().rowOffset(2)) + ToPixels(desk->geometry.M[0]).height();
  // Down the middle of every reel: black only in the gaps and the margins.
  for (int r = 0; r < kReelCount; ++r) {
    const int x = view->width() * (2 * r + 1) / 10;
    int top = 0;
    while (top < picture.height() && isBlack(picture.pixel(x, top))) ++top;
    int bottom = picture.height() - 1;
    while (bottom > 0 && isBlack(picture.pixel(x, bottom))) --bottom;
    const int marginBelow = picture.height() - 1 - bottom;
    EXPECT_LE(std::abs(top - marginBelow), 1) << "reel " << r << " margins " << top << " and " << marginBelow;
    // Three rows and the two gaps between them are shown whole.
    const int rows = bottom - top + 1;
    EXPECT_NEAR(rows, rowsHeight, 2) << "reel " << r;
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, ReelWindowPicture,
                         ::testing::Values(QSize(800, 600), QSize(1024, 768), QSize(1280, 1024), QSize(1920, 1080)),
                         [](const auto& info) {
                           return std::to_string(info.param.width()) + "x" + std::to_string(info.param.height());
                         });

}  // namespace
}  // namespace tavlero::screen::test
