/*
 * Checks the helpers that turn BGR numbers into colours and twips into pixels, the button and
 * arrow widgets, and the fitting of a tabbed window into a given rectangle. Tests that build
 * widgets first create a QApplication if none exists. It is declared before the widgets, so it is
 * destroyed after them. The screen scale is shared state, which the twips test changes and puts
 * back.
 */
#include "platform/gui/Colours.h"
#include "platform/gui/ScreenFit.h"
#include "platform/gui/SpinArrows.h"
#include "platform/gui/StyledButton.h"
#include "platform/gui/Twips.h"

#include <QApplication>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <memory>

namespace tavlero::gui {
namespace {

// The low byte is red, the next green and the third blue, the reverse of Qt's #rrggbb: 0xFF0000 is
// therefore blue.
TEST(Colours, BgrValuesBecomeRgbColoursAndBack) {
  const QColor orange = colourFromBgr(0x80FF);  // &H80FF: red FF, green 80
  EXPECT_EQ(orange, QColor(0xFF, 0x80, 0x00));
  EXPECT_EQ(bgrFromColour(orange), 0x80FF);
  EXPECT_EQ(colourFromBgr(0xFFFF00), QColor(0x00, 0xFF, 0xFF));  // cyan
  EXPECT_EQ(styleColour(0xFF0000), QStringLiteral("#0000ff"));
  // System colours and -1 keep only their low 24 bits.
  EXPECT_EQ(colourFromBgr(-1), QColor(0xFF, 0xFF, 0xFF));
}

TEST(Twips, FifteenTwipsPerPixelAtNinetySixDpi) {
  int argc = 0;
  std::unique_ptr<QApplication> app;
  if (!QCoreApplication::instance()) app = std::make_unique<QApplication>(argc, nullptr);
  // The expected values are built from the screen's own ratio, so they hold at any resolution: at
  // 15 twips per pixel, 1500 twips give 100 pixels.
  const double perPixel = twipsPerPixelX();
  EXPECT_GT(perPixel, 0);
  EXPECT_EQ(twipsToPixelsX(perPixel * 100), 100);
  EXPECT_DOUBLE_EQ(pixelsToTwipsY(10), 10 * twipsPerPixelY());
  // A copy, while screenScale() itself gives access to the shared value. With x at 2, the twips of
  // 50 pixels become 100.
  ScreenScale saved = screenScale();
  screenScale().x = 2.0f;
  EXPECT_EQ(scaledTwipsToPixelsX(perPixel * 50), 100);
  screenScale() = saved;

  StyledButton button;
  EXPECT_EQ(button.focusPolicy(), Qt::NoFocus);
  // 12 is not accepted and the index reads 0, whereas 6 is taken.
  button.setStyleIndex(12);
  EXPECT_EQ(button.styleIndex(), 0);
  button.setStyleIndex(6);
  EXPECT_EQ(button.styleIndex(), 6);
}

TEST(Colours, SystemColoursComeFromThePalette) {
  QPalette palette;
  palette.setColor(QPalette::Button, QColor(1, 2, 3));
  palette.setColor(QPalette::ButtonText, QColor(4, 5, 6));
  // With the high bit set, the low byte picks a system colour from the palette: 0x0F the button
  // face, 0x12 its text. Values without that bit are read as plain BGR.
  EXPECT_EQ(displayColour(static_cast<int>(0x8000000F), palette), QColor(1, 2, 3));
  EXPECT_EQ(displayColour(static_cast<int>(0x80000012), palette), QColor(4, 5, 6));
  EXPECT_EQ(displayColour(0x80FF, palette), QColor(0xFF, 0x80, 0x00));
  EXPECT_EQ(displayStyleColour(0xFFFF00, palette), QStringLiteral("#00ffff"));
}

TEST(SpinArrows, EachArrowRaisesItsOwnSignal) {
  int argc = 0;
  std::unique_ptr<QApplication> app;
  if (!QCoreApplication::instance()) app = std::make_unique<QApplication>(argc, nullptr);
  SpinArrows arrows;
  int ups = 0, downs = 0;
  QObject::connect(&arrows, &SpinArrows::up, [&] { ++ups; });
  QObject::connect(&arrows, &SpinArrows::down, [&] { ++downs; });
  // Unequal numbers of clicks, two up and one down, would reveal swapped signals. click() emits
  // directly, so no event loop is needed.
  arrows.upArrow()->click();
  arrows.upArrow()->click();
  arrows.downArrow()->click();
  EXPECT_EQ(ups, 2);
  EXPECT_EQ(downs, 1);
  // Disabling the whole control reaches its arrows, and click() on a disabled button emits
  // nothing.
  arrows.setEnabled(false);
  arrows.upArrow()->click();
  EXPECT_EQ(ups, 2);
}

}  // namespace
}  // namespace tavlero::gui

namespace {

// A window of tall tab pages with a button below them, as the options window is.
struct TallPagesWindow {
  // Owns the tabs and the button, which the layout makes its children; they are deleted with it.
  QWidget window;
  QTabWidget* pages = new QTabWidget;
  QPushButton* accept = new QPushButton(QStringLiteral("&Accept"));
  explicit TallPagesWindow(int pageHeight) {
    auto* layout = new QVBoxLayout(&window);
    for (int i = 0; i < 3; ++i) {
      auto* page = new QWidget;
      page->setMinimumSize(500, pageHeight);
      pages->addTab(page, QStringLiteral("Page %1").arg(i));
    }
    // A disabled page and a current page other than the first, so that a test can see whether both
    // survive the fitting.
    pages->setTabEnabled(2, false);
    pages->setCurrentIndex(1);
    layout->addWidget(pages);
    layout->addWidget(accept);
  }
};

TEST(ScreenFit, PagesTallerThanTheScreenScrollAndTheButtonStaysOnIt) {
  int argc = 0;
  std::unique_ptr<QApplication> app;
  if (!QCoreApplication::instance()) app = std::make_unique<QApplication>(argc, nullptr);
  // Pages at least 700 high cannot fit in a room of 560, which forces the scrolling.
  TallPagesWindow tall(700);
  const QRect room(0, 0, 800, 560);
  tavlero::gui::fixSizeWithin(tall.window, *tall.pages, room);
  EXPECT_LE(tall.window.height(), room.height());
  EXPECT_LE(tall.window.width(), room.width());
  // Showing the window applies its layout; before that the button's position would not be
  // meaningful.
  tall.window.show();
  const QRect accept(tall.accept->mapTo(&tall.window, QPoint(0, 0)), tall.accept->size());
  EXPECT_TRUE(tall.window.rect().contains(accept));
  ASSERT_EQ(tall.pages->count(), 3);
  for (int i = 0; i < 3; ++i) EXPECT_NE(qobject_cast<QScrollArea*>(tall.pages->widget(i)), nullptr) << i;
  EXPECT_EQ(tall.pages->tabText(0), QStringLiteral("Page 0"));
  EXPECT_FALSE(tall.pages->isTabEnabled(2));
  EXPECT_EQ(tall.pages->currentIndex(), 1);
}

TEST(ScreenFit, PagesThatFitKeepTheirNaturalSize) {
  int argc = 0;
  std::unique_ptr<QApplication> app;
  if (!QCoreApplication::instance()) app = std::make_unique<QApplication>(argc, nullptr);
  // Pages of 200 leave enough of the 560 for the tabs and button, so no page is wrapped in a
  // scroll area.
  TallPagesWindow small(200);
  tavlero::gui::fixSizeWithin(small.window, *small.pages, QRect(0, 0, 800, 560));
  EXPECT_EQ(small.window.size(), small.window.sizeHint());
  EXPECT_EQ(qobject_cast<QScrollArea*>(small.pages->widget(0)), nullptr);
}

}  // namespace
