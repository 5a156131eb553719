#pragma once
// The one application object of the reel window tests.

#include <QApplication>

namespace tavlero::reels {

inline QApplication& testApplication() {
  static int argc = 1;
  static char name[] = "test_reels";
  static char* argv[] = {name, nullptr};
  static QApplication* app = QCoreApplication::instance()
                                 ? qobject_cast<QApplication*>(QCoreApplication::instance())
                                 : new QApplication(argc, argv);
  return *app;
}

}  // namespace tavlero::reels
