#include "platform/gui/ScreenFit.h"

#include <QApplication>
#include <QScreen>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QStyle>
#include <QTabWidget>

namespace tavlero::gui {

namespace {

// Room the window manager takes for the title bar and the frame.
constexpr int kFrameAllowance = 40;

void scrollEveryPage(QTabWidget& pages) {
  const QSignalBlocker quiet(pages);  // the same pages, not a change of page
  for (int i = 0; i < pages.count(); ++i) {
    QWidget* page = pages.widget(i);
    const QString caption = pages.tabText(i);
    const bool enabled = pages.isTabEnabled(i);
    pages.removeTab(i);
    auto* area = new QScrollArea;
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    // The window is made wide enough for the page and a vertical bar; a
    // horizontal bar would only take height and start the two bars chasing
    // each other.
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setWidget(page);
    pages.insertTab(i, area, caption);
    pages.setTabEnabled(i, enabled);
  }
}

}  // namespace

void fixSizeWithinScreen(QWidget& window, QTabWidget& pages) {
  const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
  if (screen) {
    fixSizeWithin(window, pages, screen->availableGeometry());
  } else {
    window.setFixedSize(window.sizeHint());
  }
}

void fixSizeWithin(QWidget& window, QTabWidget& pages, const QRect& room) {
  const QSize natural = window.sizeHint();
  const int height = room.height() - kFrameAllowance;
  const int width = room.width();
  if (natural.height() <= height && natural.width() <= width) {
    window.setFixedSize(natural);
    return;
  }
  const int current = pages.currentIndex();
  scrollEveryPage(pages);
  pages.setCurrentIndex(current);
  const int scrollBar = window.style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  window.setFixedSize(qMin(natural.width() + scrollBar, width), qMin(natural.height(), height));
}

}  // namespace tavlero::gui
