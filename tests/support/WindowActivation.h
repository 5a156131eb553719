#pragma once
// Windows activated as a window manager activates them, offscreen: the
// activation a click gives, and whatever the program does after it.

#include <QCoreApplication>
#include <QWidget>
#include <QWindow>

namespace tavlero::test {

inline void turnEventLoop() {
  for (int i = 0; i < 20; ++i) {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
  }
}

// Activates `window` as a window manager does on a click, and lets whatever
// follows of it happen.
inline void activateAsAClickDoes(QWidget& window) {
  window.windowHandle()->requestActivate();
  turnEventLoop();
}

}  // namespace tavlero::test
