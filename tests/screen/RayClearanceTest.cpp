// Win rays keep clear of the payout caption: the part of a ray inside the
// caption's box is left out, at every screen size.
#include "DeskFixture.h"

#include "screen/PayoutMeter.h"
#include "screen/RayClearance.h"

#include <QLabel>

namespace tavlero::screen::test {
namespace {

TEST(PartsOutside, LeavesOutWhatCrossesTheArea) {
  const QRectF area(10, 10, 20, 10);  // x 10..30, y 10..20
  const struct {
    QLineF line;
    std::vector<QLineF> parts;
  } cases[] = {
      {QLineF(0, 0, 5, 5), {QLineF(0, 0, 5, 5)}},                               // clear of it
      {QLineF(0, 15, 40, 15), {QLineF(0, 15, 10, 15), QLineF(30, 15, 40, 15)}},  // straight through
      {QLineF(20, 15, 20, 40), {QLineF(20, 20, 20, 40)}},                       // starts inside
      {QLineF(40, 15, 20, 15), {QLineF(40, 15, 30, 15)}},                       // ends inside
      {QLineF(12, 12, 28, 18), {}},                                              // wholly inside
      {QLineF(0, 25, 40, 25), {QLineF(0, 25, 40, 25)}},                         // parallel, below
      {QLineF(0, 0, 40, 20), {QLineF(0, 0, 20, 10), QLineF(30, 15, 40, 20)}},    // slanting across
  };
  for (const auto& c : cases) {
    const std::vector<QLineF> parts = PartsOutside(c.line, area);
    ASSERT_EQ(parts.size(), c.parts.size()) << c.line.x1() << "," << c.line.y1();
    for (std::size_t k = 0; k < parts.size(); ++k) {
      EXPECT_NEAR(parts[k].x1(), c.parts[k].x1(), 1e-9);
      EXPECT_NEAR(parts[k].y1(), c.parts[k].y1(), 1e-9);
      EXPECT_NEAR(parts[k].x2(), c.parts[k].x2(), 1e-9);
      EXPECT_NEAR(parts[k].y2(), c.parts[k].y2(), 1e-9);
    }
  }
}

class WinRays : public DeskFixture, public ::testing::WithParamInterface<std::tuple<QSize, bool>> {};

TEST_P(WinRays, KeepClearOfThePayoutCaption) {
  const auto [size, big] = GetParam();
  SetWorkAreaForTesting(QRect(QPoint(0, 0), size));
  game().gameSettings[slot::bigPictures] = big ? 1 : 0;
  loadIdle();
  for (const int bet : {5, 10}) {  // "5X =" and the wider "10X ="
    desk->v.betMultiplier = bet;
    desk->v.linePrizeSum = 1000;
    desk->payout().PayPrize(bet * 1000);  // every ray lit
    const QLabel* caption = desk->ui.lblmisc[0];
    ASSERT_TRUE(caption->isVisible());
    const QRectF box(caption->geometry());
    const std::vector<QLineF> rays = desk->litWinRays();
    EXPECT_GE(rays.size(), static_cast<std::size_t>(kWinRays / 2)) << "most rays still show";
    for (const QLineF& ray : rays)
      for (int step = 0; step <= 100; ++step) {
        const QPointF point = ray.pointAt(step / 100.0);
        ASSERT_FALSE(box.adjusted(-1, -1, 1, 1).contains(point))
            << "a ray crosses \"" << caption->text().toStdString() << "\" at " << point.x() << "," << point.y();
      }
    desk->timers.Prizemeter.stop();
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, WinRays, ScreenSizesAndLayouts(), ScreenSizeName);

}  // namespace
}  // namespace tavlero::screen::test
