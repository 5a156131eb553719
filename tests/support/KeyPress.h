#pragma once
// A key pressed in a window as the user presses it: the window made active
// first (its shortcuts answer only then), the key sent to the widget that
// has the focus, so shortcuts and key handlers see it in their usual order.

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace tavlero::test {

// False when the window could not be made active (the key is then not sent).
inline bool pressInActiveWindow(QWidget& window, int key) {
  window.raise();
  window.activateWindow();
  for (int i = 0; i < 20 && QApplication::activeWindow() != &window; ++i) QCoreApplication::processEvents();
  if (QApplication::activeWindow() != &window) return false;
  QWidget* target = window.focusWidget() ? window.focusWidget() : &window;
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
  QApplication::sendEvent(target, &press);
  return true;
}

}  // namespace tavlero::test
