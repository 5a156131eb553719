// Where the general options window opens: centred on its screen like every
// other window, never at the screen's corner.

#include "options/GenoptsFixture.h"

#include <QScreen>
#include <cstdlib>

namespace tavlero::options::test {
namespace {

TEST_F(GenoptsFixture, OpensCentredOnItsScreen) {
  Genopts* w = openOptions();
  ASSERT_NE(w, nullptr);
  const QRect screen = w->screen()->geometry();
  const QRect frame = w->frameGeometry();
  ASSERT_LT(frame.height() + 15, screen.height()) << "room to centre down as well";
  // Placed before it is shown, the window is centred without the frame the
  // platform adds afterwards: its centre is off by at most that frame.
  const int frameWidth = frame.width() - w->width(), frameHeight = frame.height() - w->height();
  EXPECT_LE(std::abs(frame.center().x() - screen.center().x()), frameWidth);
  EXPECT_LE(std::abs(frame.center().y() - screen.center().y()), frameHeight);
  EXPECT_GT(frame.x(), screen.x());
  EXPECT_GT(frame.y(), screen.y());
}

}  // namespace
}  // namespace tavlero::options::test
