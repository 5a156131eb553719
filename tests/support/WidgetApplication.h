#pragma once
// One QApplication for a test program whose widget tests share it: made on
// first use and kept to the program's end (windows offscreen, as the tests run).

#include <QApplication>

namespace tavlero::test {

inline QApplication& widgetApplication() {
  static int argc = 0;
  static QApplication* app = QCoreApplication::instance() ? qobject_cast<QApplication*>(QCoreApplication::instance())
                                                          : new QApplication(argc, nullptr);
  return *app;
}

}  // namespace tavlero::test
