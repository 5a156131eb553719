#pragma once
// What the window tests of the application frame share: one QApplication for
// the whole test program (offscreen), created on first use, the committed
// program directory, and a desktop of one ordinary screen.

#include "platform/RegistryTestSupport.h"

#include <QApplication>
#include <QDir>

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

// The committed copy of the program directory.
inline QString shippedDirectory() {
  return QDir::cleanPath(QStringLiteral(TAVLERO_TEST_DATA_DIR) + QStringLiteral("/../../data/share"));
}

// One 1024 x 768 screen at 96 dpi; documents opened are only recorded.
class ScreenDesktop : public FakeDesktop {
 public:
  ScreenDesktop() {
    caps = {1024, 768, 96, 96};
    toolkit = {15360, 11520};
  }
};

}  // namespace tavlero::test
