// The jackpot pot, its decimal separator and its tenths as the player reads
// them: one number, on one baseline, at every screen size and arrangement.
#include "DeskFixture.h"

#include <QFontMetrics>
#include <QImage>

#include <string>

namespace tavlero::screen::test {
namespace {

// The ink of one caption inside its label: the columns and lowest row where
// the caption's colour shows.
struct Ink {
  int left = -1;
  int right = -1;
  int bottom = -1;
  bool found() const { return right >= 0; }
};

// Digits in pure red, the separator in pure blue, on black.
constexpr int kDigitBgr = 0x0000FF;
constexpr int kSeparatorBgr = 0xFF0000;

bool digitInk(QRgb p) { return qRed(p) > 128 && qGreen(p) < 64 && qBlue(p) < 64; }
bool separatorInk(QRgb p) { return qBlue(p) > 128 && qGreen(p) < 64 && qRed(p) < 64; }

Ink inkIn(const QImage& image, const QRect& box, bool (*isInk)(QRgb)) {
  Ink ink;
  const QRect area = box.intersected(image.rect());
  for (int x = area.left(); x <= area.right(); ++x) {
    for (int y = area.top(); y <= area.bottom(); ++y) {
      if (!isInk(image.pixel(x, y))) continue;
      if (ink.left < 0) ink.left = x;
      ink.right = x;
      ink.bottom = std::max(ink.bottom, y);
    }
  }
  return ink;
}

class JackpotFigures : public DeskFixture, public ::testing::WithParamInterface<std::tuple<QSize, bool>> {};

TEST_P(JackpotFigures, PotSeparatorAndTenthsReadAsOneNumber) {
  const auto [size, big] = GetParam();
  SetWorkAreaForTesting(QRect(QPoint(0, 0), size));
  SettingsArray& s = game().gameSettings;
  s[slot::bigPictures] = big ? 1 : 0;
  s[slot::jackpotEnabled] = 1;
  s[slot::jackpotPot] = 1234;
  s[slot::jackpotPotTenths] = 7;
  s[slot::wallpaperColour] = 0;
  s[slot::prizeMoneyColour] = kDigitBgr;
  s[slot::wallpaperTextColour] = kSeparatorBgr;
  storeState().decimalSeparator = QStringLiteral(".");
  loadIdle();
  const QLabel* pot = control<QLabel>(QStringLiteral("lblrandom_0"));
  const QLabel* separator = control<QLabel>(QStringLiteral("lblmisc_3"));
  const QLabel* tenths = control<QLabel>(QStringLiteral("lblrandom_1"));
  ASSERT_TRUE(pot && separator && tenths);
  ASSERT_TRUE(pot->isVisible() && separator->isVisible() && tenths->isVisible());

  const QImage image = desk->grab().toImage();
  const Ink digits = inkIn(image, pot->geometry(), digitInk);
  const Ink point = inkIn(image, separator->geometry(), separatorInk);
  const Ink tenth = inkIn(image, tenths->geometry(), digitInk);
  ASSERT_TRUE(digits.found() && point.found() && tenth.found());

  // Each part follows the one before without touching it, and no wider
  // apart than one digit of the pot's font.
  const int digitWidth = QFontMetrics(pot->font()).horizontalAdvance(QLatin1Char('0'));
  const int gapBefore = point.left - digits.right - 1;
  const int gapAfter = tenth.left - point.right - 1;
  EXPECT_GE(gapBefore, 0);
  EXPECT_LE(gapBefore, digitWidth);
  EXPECT_GE(gapAfter, 0);
  EXPECT_LE(gapAfter, digitWidth);
  // The point sits on the digits' baseline.
  EXPECT_NEAR(point.bottom, digits.bottom, 1);
  EXPECT_NEAR(tenth.bottom, digits.bottom, 1);
}

INSTANTIATE_TEST_SUITE_P(Sizes, JackpotFigures,
                         ScreenSizesAndLayouts(), ScreenSizeName);

}  // namespace
}  // namespace tavlero::screen::test
