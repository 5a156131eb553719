#pragma once
// Windows activated as a window manager activates them, offscreen: the
// activation a click gives, another program's taking the keys, and whatever
// the program does after it.

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <memory>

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

// Another program's window takes the activation, as the player's click on it
// or a task bar gives it: no window of the program is active any more.
inline void anotherProgramTakesTheKeys() {
  auto other = std::make_unique<QWindow>();
  other->show();
  turnEventLoop();
  other->requestActivate();
  turnEventLoop();
  other.reset();
  turnEventLoop();
}

// The window manager minimises `window`, or brings it back from minimised,
// as a task bar or "show desktop" asks it: the window system's word, not the
// program's own change.
inline void minimiseAsTheWindowManagerDoes(QWidget& window) {
  window.windowHandle()->setWindowStates(window.windowHandle()->windowStates() | Qt::WindowMinimized);
  turnEventLoop();
}
inline void restoreAsTheWindowManagerDoes(QWidget& window) {
  window.windowHandle()->setWindowStates(window.windowHandle()->windowStates() & ~Qt::WindowMinimized);
  turnEventLoop();
}

// Turns the event loop until a timer started now, due well after the
// hand-on that follows a close, has fired: timers fire in the order they are
// due, so whatever the hand-on does has been done by then, however busy the
// machine.
inline void runPastTheHandOn() {
  QEventLoop loop;
  QTimer::singleShot(1000, &loop, &QEventLoop::quit);
  loop.exec();
  turnEventLoop();
}

}  // namespace tavlero::test
