#pragma once
// What the window tests of the application frame share: one QApplication for
// the whole test program (offscreen), created on first use.

#include <QApplication>

namespace tavlero::test {

inline QApplication& guiApplication() {
  static int argc = 1;
  static char name[] = "test_app";
  static char* argv[] = {name, nullptr};
  if (!QCoreApplication::instance()) {
    auto* app = new QApplication(argc, argv);
    app->setApplicationName(QStringLiteral("Tavlero"));
    app->setApplicationDisplayName(QStringLiteral("Tavlero"));
  }
  return *qobject_cast<QApplication*>(QCoreApplication::instance());
}

}  // namespace tavlero::test
