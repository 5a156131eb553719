#include "app/FixedSizeFilter.h"

#include "platform/gui/windowrules/WindowKeeper.h"

#include <QEvent>
#include <QWidget>
#include <QWindowStateChangeEvent>

namespace tavlero {
namespace {

const char kFilterName[] = "FixedSizeFilter";

}  // namespace

FixedSizeFilter::FixedSizeFilter(QWidget& window) : QObject(&window), window_(window) {
  setObjectName(QLatin1String(kFilterName));
  window.installEventFilter(this);
  // A minimise in the program's turn is refused by the window keeper, with
  // the windows standing over this one.
  gui::HoldInSight(window);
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
    if (window_.windowState() & Qt::WindowMaximized & ~previous) {
      // The state has already changed when Qt tells us: put it back once the
      // window manager has done with what it was doing. A minimise that came
      // with it is the window keeper's to judge.
      gui::AfterTheWindowManager(*this, [this, previous] {
        window_.setWindowState(previous | (window_.windowState() & Qt::WindowMinimized));
      });
    }
  }
  return false;
}

}  // namespace tavlero
