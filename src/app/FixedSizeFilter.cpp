#include "app/FixedSizeFilter.h"

#include "platform/gui/DesktopShowing.h"
#include "platform/gui/ProgramTurn.h"
#include "platform/gui/StandOver.h"
#include "platform/gui/WindowManagerWatch.h"

#include <QEvent>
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
    Qt::WindowStates refused = window_.windowState() & kSizingStates & ~previous;
    // Asked from another program, or while the desktop is shown, the window goes down.
    if (refused & Qt::WindowMinimized && !gui::ProgramHasTheTurn()) refused &= ~Qt::WindowMinimized;
    if (refused) {
      // Minimised or maximised: the state has already changed when Qt tells
      // us; put it back once the window manager has done with what it was
      // doing. It may be showing the desktop, when the window stays down.
      gui::AfterTheWindowManager(*this, [this, previous, refused] {
        if (refused & Qt::WindowMinimized && gui::DesktopShown()) return;
        // A minimise honoured with a refused maximise stays.
        const Qt::WindowStates kept = window_.windowState() & Qt::WindowMinimized & ~refused;
        window_.setWindowState(previous | kept);
        // A window manager may minimise the windows standing over it with it
        // (kwin does): they come back too, and the one in front takes the keys.
        if (refused & Qt::WindowMinimized) gui::BringBackWithWindowsOver(window_);
      });
    }
  }
  return false;
}

}  // namespace tavlero
