// The spin and bet buttons stand below the reel window and its frame line,
// with a blank row between, at every screen size and arrangement.
#include "DeskFixture.h"

#include "platform/gui/StyledButton.h"
#include "screen/DeskPixels.h"
#include "screen/ReelView.h"

#include <string>

namespace tavlero::screen::test {
namespace {

class ButtonsBelowFrame : public DeskFixture, public ::testing::WithParamInterface<std::tuple<QSize, bool>> {};

// Lowest pixel row the frame paints: the reel window's or a frame line's
// (the 2-pixel line covers its own row and the one above).
int frameBottomRow(const Playdesk& desk) {
  int bottom = desk.ui.frapicarea->geometry().bottom();
  for (const TwipLine& line : desk.geometry.Line2) {
    const QLine pixels = ToPixels(line);
    bottom = std::max({bottom, pixels.y1(), pixels.y2()});
  }
  return bottom;
}

TEST_P(ButtonsBelowFrame, ButtonsLeaveTheFrameInSight) {
  const auto [size, big] = GetParam();
  SetWorkAreaForTesting(QRect(QPoint(0, 0), size));
  game().gameSettings[slot::bigPictures] = big ? 1 : 0;
  loadIdle();
  const int frameBottom = frameBottomRow(*desk);
  const QLabel* status = control<QLabel>(QStringLiteral("lblmisc_4"));
  ASSERT_TRUE(status);
  for (int i = 0; i < 2; ++i) {
    const QWidget* button = desk->ui.Candy[i];
    EXPECT_GE(button->y(), frameBottom + 2) << "button " << i;
    // Moved down, a button still keeps off the status caption below it.
    EXPECT_FALSE(button->geometry().intersects(status->geometry())) << "button " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, ButtonsBelowFrame,
                         ScreenSizesAndLayouts(), ScreenSizeName);

}  // namespace
}  // namespace tavlero::screen::test
