// Where the general options window opens: centred on its screen like every
// other window, never at the screen's corner.

#include "options/GenoptsFixture.h"

#include <QScreen>

namespace tavlero::options::test {
namespace {

TEST_F(GenoptsFixture, OpensCentredOnItsScreen) {
  Genopts* w = openOptions();
  ASSERT_NE(w, nullptr);
  const QRect screen = w->screen()->geometry();
  const QRect frame = w->frameGeometry();
  ASSERT_LT(frame.height() + 15, screen.height()) << "room to centre down as well";
  EXPECT_EQ(frame.x(), screen.x() + (screen.width() - frame.width()) / 2);
  EXPECT_EQ(frame.y(), screen.y() + (screen.height() - frame.height()) / 2);
}

}  // namespace
}  // namespace tavlero::options::test
