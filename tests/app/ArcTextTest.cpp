#include "app/ArcText.h"

#include "AppTestSupport.h"
#include "platform/gui/Twips.h"
#include "store/GameRecords.h"
#include "store/SettingSlots.h"
#include "support/HangWatch.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

namespace tavlero {
namespace {

TEST(PointOnCircleTest, AngleZeroIsAboveTheCentreAndAnglesGrowClockwise) {
  struct Case {
    double angle;
    int x, y;
  };
  const Case cases[] = {{0, 100, 50}, {90, 150, 100}, {180, 100, 150}, {270, 50, 100}, {360, 100, 50}};
  for (const Case& c : cases) {
    int x = 0, y = 0;
    PointOnCircle(100, 100, c.angle, 50, 50, x, y);
    EXPECT_EQ(x, c.x) << c.angle;
    EXPECT_EQ(y, c.y) << c.angle;
  }
  int x = 0, y = 0;
  PointOnCircle(0, 0, 45, 100, 40, x, y);  // radii apart: an ellipse
  EXPECT_EQ(x, 71);
  EXPECT_EQ(y, -28);
}

// The bounding box, in pixels, of the pixels mostly of one primary colour
// (red or blue, ignoring the anti-aliased blends with the other).
QRect paintedBox(const QImage& image, bool red) {
  QRect box;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QRgb p = image.pixel(x, y);
      const int own = red ? qRed(p) : qBlue(p);
      const int other = red ? qBlue(p) : qRed(p);
      if (own > 150 && other < 100 && qGreen(p) < 100) box |= QRect(x, y, 1, 1);
    }
  return box;
}

class DrawTextOnArcTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::guiApplication();
    game().gameStrings[slot::fontNames] = "DejaVu Sans";
    game().gameSettings[slot::titleTextColour] = 0x0000FF;     // red (BGR)
    game().gameSettings[slot::prizeHighlightColour] = 0xFF0000;  // blue (BGR)
  }

  // Draws the title around the centre of a 400 x 400 image, radius 150 px.
  QImage draw(double angle, const QString& text = QStringLiteral("TAVLERO")) {
    QImage image(400, 400, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(QFont("DejaVu Sans", 20));
    const int twipsX = static_cast<int>(200 * gui::twipsPerPixelX());
    const int twipsY = static_cast<int>(200 * gui::twipsPerPixelY());
    const int radius = static_cast<int>(150 * gui::twipsPerPixelY());
    DrawTextOnArc(painter, text, twipsX, twipsY, radius, angle, 20);
    return image;
  }
};

TEST_F(DrawTextOnArcTest, TextIsCentredOnTheAngleAlongTheCircle) {
  const QRect top = paintedBox(draw(0), true);
  ASSERT_FALSE(top.isEmpty());
  EXPECT_LT(top.bottom(), 120);                  // above the centre, near the circle
  EXPECT_NEAR(top.center().x(), 200, 30);        // centred on the vertical
  EXPECT_GT(top.width(), top.height());          // written across the top

  const QRect right = paintedBox(draw(90), true);
  ASSERT_FALSE(right.isEmpty());
  EXPECT_GT(right.left(), 280);                  // right of the centre
  EXPECT_NEAR(right.center().y(), 200, 30);
  EXPECT_GT(right.height(), right.width());      // written downwards
}

TEST_F(DrawTextOnArcTest, EachCharacterHasItsShadow) {
  const QImage image = draw(0);
  const QRect text = paintedBox(image, true);
  const QRect shadow = paintedBox(image, false);
  ASSERT_FALSE(shadow.isEmpty());
  // The shadow peeks out right of and below the characters.
  EXPECT_GE(shadow.right(), text.right());
  EXPECT_GE(shadow.bottom(), text.bottom());
  EXPECT_NEAR(shadow.center().x(), text.center().x(), 3);
}

TEST_F(DrawTextOnArcTest, VeryLongTitleIsDrawnAndTheDrawingEnds) {
  // Measured prefix by prefix, 100,000 characters never finished; measured
  // character by character they take seconds. The watch only catches a hang.
  test::HangWatch watch(std::chrono::minutes(4));
  watch.start("a title of 100,000 characters");
  const QImage image = draw(0, QString(100000, QLatin1Char('W')));
  watch.stop();
  EXPECT_FALSE(paintedBox(image, true).isEmpty());
}

TEST_F(DrawTextOnArcTest, TooSmallAnArcDrawsNothing) {
  QImage image(40, 40, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  DrawTextOnArc(painter, "T", 20, 20, 20, 0, 12);  // under one twip per degree
  painter.end();
  EXPECT_TRUE(paintedBox(image, true).isEmpty());
}

}  // namespace
}  // namespace tavlero
