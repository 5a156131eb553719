#include "platform/gui/WidgetSystemDesktop.h"

#include "platform/CRegistry.h"
#include "platform/MessageService.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>

using namespace tavlero;

TEST(WidgetSystemDesktop, TheUtilityClassReadsTheWidgetsScreen) {
  static int argc = 1;
  static char name[] = "test_platform";
  static char* argv[] = {name, nullptr};
  std::unique_ptr<QApplication> app;
  if (!QCoreApplication::instance()) app = std::make_unique<QApplication>(argc, argv);
  const QScreen* screen = QGuiApplication::primaryScreen();
  ASSERT_NE(screen, nullptr);

  WidgetSystemDesktop desktop;
  setSystemDesktop(&desktop);
  ScopedScriptedMessages boxes;
  screenSizeWarned() = 0;
  QWidget window;
  cRegistry reg;
  reg.hWnd(&window);
  reg.hDC(&window);

  EXPECT_EQ(reg.Width(), screen->geometry().width());
  EXPECT_EQ(reg.WHeight(), screen->availableGeometry().height());
  EXPECT_EQ(reg.DCWidth(), screen->geometry().width());
  const double dpi = std::nearbyint(screen->logicalDotsPerInchX());
  EXPECT_EQ(reg.DCWidthTwips(), static_cast<int>(std::nearbyint(screen->geometry().width() / dpi * 1440)));
  EXPECT_TRUE(boxes.shown.empty()) << "the toolkit and the surface agree on the screen's size";
  setSystemDesktop(nullptr);
  screenSizeWarned() = 0;
}
