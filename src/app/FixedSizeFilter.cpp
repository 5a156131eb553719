#include "app/FixedSizeFilter.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindowStateChangeEvent>

namespace tavlero {
namespace {

const char kFilterName[] = "FixedSizeFilter";
constexpr Qt::WindowStates kSizingStates = Qt::WindowMinimized | Qt::WindowMaximized;

}  // namespace

FixedSizeFilter::FixedSizeFilter(QWidget& window) : QObject(&window), window_(window) {
  setObjectName(QLatin1String(kFilterName));
  window.installEventFilter(this);
}

void FixedSizeFilter::lock() {
  lockedSize_ = window_.size();
  window_.setFixedSize(lockedSize_);
}

FixedSizeFilter* FixedSizeFilter::of(const QWidget& window) {
  return window.findChild<FixedSizeFilter*>(QLatin1String(kFilterName), Qt::FindDirectChildrenOnly);
}

bool FixedSizeFilter::eventFilter(QObject* watched, QEvent* event) {
  if (watched != &window_) return false;
  if (event->type() == QEvent::Close && event->spontaneous()) {
    event->ignore();  // the title-bar button, Alt+F4 or the window menu
    return true;
  }
  if (event->type() == QEvent::WindowStateChange) {
    const Qt::WindowStates previous = static_cast<QWindowStateChangeEvent*>(event)->oldState();
    if (window_.windowState() & kSizingStates & ~previous) {
      // Minimised or maximised: the state has already changed when Qt tells us; put it back.
      QTimer::singleShot(0, this, [this, previous] { window_.setWindowState(previous); });
    }
  }
  return false;
}

}  // namespace tavlero
