/*
 * Places, sizes, shows and captures top-level windows, working from the geometry of the screen a
 * window is on. Positions are worked out in pixels, and only the test for spare height is made in
 * twips.
 */
#include "app/WindowServices.h"

#include "app/FixedSizeFilter.h"
#include "platform/gui/Twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <cmath>

namespace tavlero {
namespace {

// Spare height a window needs before it is centred vertically (twips, scaled).
constexpr double kCentringMarginTwips = 225.0;

// Falls back from the window's own screen to the primary one, and to 800 by 600 when there is no
// screen at all, so callers always get a usable rectangle.
QRect screenGeometry(const QWidget& frm) {
  const QScreen* screen = frm.screen() ? frm.screen() : QGuiApplication::primaryScreen();
  return screen ? screen->geometry() : QRect(0, 0, 800, 600);
}

}  // namespace

bool LockFormSize(QWidget& frm) {
  // A filter the window already has is locked again rather than joined by a second one.
  FixedSizeFilter* filter = FixedSizeFilter::of(frm);
  if (!filter) filter = new FixedSizeFilter(frm);
  filter->lock();
  return true;
}

void CenterForm(QWidget& frm, bool hide, bool keepTop) {
  const QRect screen = screenGeometry(frm);
  const QSize frame = frm.frameGeometry().size();
  const int left = screen.x() + (screen.width() - frame.width()) / 2;
  int top = frm.frameGeometry().y();
  const int spare = screen.height() - frame.height();
  // With 80 pixels to spare at 15 twips a pixel and scale 1, 1200 exceeds 225 and the top moves
  // down 40 pixels; with 15 to spare, 225 does not exceed it and the old top stays.
  if (spare * gui::twipsPerPixelY() > kCentringMarginTwips * gui::screenScale().y && !keepTop)
    top = screen.y() + spare / 2;
  frm.move(left, top);
  if (hide) ShowOrHideWindow(&frm, true);
}

bool FindTaskbar() { return false; }

void ShowOrHideWindow(QWidget* window, bool hide) {
  if (window) window->setVisible(!hide);
}

void SetTaskbarForForm(QWidget* frm, bool /*hide*/, bool keepTop) {
  if (frm && !keepTop && gui::screenScale().x > 1) frm->move(frm->frameGeometry().x(), screenGeometry(*frm).y());
}

QPixmap CaptureWindowPicture(QWidget& window, int x, int y, int width, int height) {
  return window.grab(QRect(x, y, width, height));
}

}  // namespace tavlero
