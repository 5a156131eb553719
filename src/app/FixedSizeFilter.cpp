#include "app/FixedSizeFilter.h"

#include "platform/gui/StandOver.h"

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
    const Qt::WindowStates refused = window_.windowState() & kSizingStates & ~previous;
    if (refused) {
      // Minimised or maximised: the state has already changed when Qt tells us; put it back.
      QTimer::singleShot(0, this, [this, previous, refused] {
        window_.setWindowState(previous);
        // A window manager may minimise the windows standing over it with it
        // (kwin does): they come back too, and the one in front takes the keys.
        if (refused & Qt::WindowMinimized) gui::BringBackWindowsOver(window_);
      });
    }
  }
  return false;
}

}  // namespace tavlero
