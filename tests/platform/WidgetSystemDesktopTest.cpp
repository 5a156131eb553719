#include "platform/gui/WidgetSystemDesktop.h"

#include "platform/CRegistry.h"
#include "platform/HelpTopics.h"
#include "platform/MessageService.h"
#include "platform/ProgramPaths.h"
#include "support/ScopedEnvironment.h"
#include "support/StandInOpener.h"

#include <QApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QWidget>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>

using namespace tavlero;

namespace {

// Null when an application already exists, so the caller owns only one made here.
std::unique_ptr<QApplication> ownApplication() {
  // QApplication keeps references to argc and argv, so they must outlive it.
  static int argc = 1;
  static char name[] = "test_platform";
  static char* argv[] = {name, nullptr};
  if (QCoreApplication::instance()) return nullptr;
  return std::make_unique<QApplication>(argc, argv);
}

using test::kLongOpenerWatch;

// The help pages through the widgets' desktop, the box read from the message service.
class WidgetHelpPages : public ::testing::Test {
 protected:
  void SetUp() override { setSystemDesktop(&desktop); }
  void TearDown() override { setSystemDesktop(nullptr); }

  // Declared first, so the application is built before the desktop and destroyed after it.
  std::unique_ptr<QApplication> app = ownApplication();
  WidgetSystemDesktop desktop{kLongOpenerWatch};
  ScopedScriptedMessages boxes;
};

}  // namespace

TEST(WidgetSystemDesktop, TheUtilityClassReadsTheWidgetsScreen) {
  const std::unique_ptr<QApplication> app = ownApplication();
  const QScreen* screen = QGuiApplication::primaryScreen();
  ASSERT_NE(screen, nullptr);

  WidgetSystemDesktop desktop;
  setSystemDesktop(&desktop);
  ScopedScriptedMessages boxes;
  // The mark outlives a test, so it is zeroed before and after.
  screenSizeWarned() = 0;
  QWidget window;
  cRegistry reg;
  reg.hWnd(&window);
  reg.hDC(&window);

  EXPECT_EQ(reg.Width(), screen->geometry().width());
  // The height leaves out what task bars reserve, while the width is the whole screen's.
  EXPECT_EQ(reg.WHeight(), screen->availableGeometry().height());
  EXPECT_EQ(reg.DCWidth(), screen->geometry().width());
  const double dpi = std::nearbyint(screen->logicalDotsPerInchX());
  // 1440 twips make an inch: 1920 pixels at 96 dpi are 20 inches, so 28800.
  EXPECT_EQ(reg.DCWidthTwips(), static_cast<int>(std::nearbyint(screen->geometry().width() / dpi * 1440)));
  EXPECT_TRUE(boxes.shown.empty()) << "the toolkit and the surface agree on the screen's size";
  setSystemDesktop(nullptr);
  screenSizeWarned() = 0;
}

// xdg-open that finds no program for the page ends with status 3 ("no method
// available"): the box that says where the page is comes once it has ended,
// as when there is no xdg-open at all. The game never waits for it.
TEST_F(WidgetHelpPages, APageNoProgramCanShowIsTold) {
  test::StandInOpener standIn(3);
  ASSERT_TRUE(standIn.ready());
  EXPECT_TRUE(OpenHelpTopic(1));
  EXPECT_TRUE(boxes.shown.empty()) << "the opener's end is not waited for";
  ASSERT_TRUE(test::processEventsUntil([&] { return desktop.openersRunning() == 0; }));
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].text.toStdString(), NoHelpViewerText(helpPagePath(1)).toStdString());
  // Joined, so that a second argument would show up as a mismatch.
  EXPECT_EQ(standIn.arguments().join('|').toStdString(), helpPagePath(1).toStdString());
}

TEST_F(WidgetHelpPages, WithoutXdgOpenTheBoxComesAtOnce) {
  QTemporaryDir empty;
  ASSERT_TRUE(empty.isValid());
  // An empty folder as the whole PATH leaves no opener to find.
  test::ScopedEnvironment path("PATH", QFile::encodeName(empty.path()));
  EXPECT_FALSE(OpenHelpTopic(0));
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].text, NoHelpViewerText(helpPagePath(0)));
}

TEST_F(WidgetHelpPages, AViewerThatKeepsTheOpenerWaitingShowsNoBox) {
  test::StandInOpener standIn(0, test::StandInOpener::Ends::WhenReleased);
  ASSERT_TRUE(standIn.ready());
  EXPECT_TRUE(OpenHelpTopic(1));
  ASSERT_TRUE(test::processEventsUntil([&] { return standIn.started(); }));
  // One more turn, so that a box wrongly raised while the opener runs would show.
  QCoreApplication::processEvents();
  EXPECT_EQ(desktop.openersRunning(), 1);
  EXPECT_TRUE(boxes.shown.empty());
  ASSERT_TRUE(standIn.release(0));
  ASSERT_TRUE(test::processEventsUntil([&] { return desktop.openersRunning() == 0; }));
  EXPECT_TRUE(boxes.shown.empty());
}

// A script's check of the game opens nothing outside it and says nothing.
TEST_F(WidgetHelpPages, AnUnattendedStartOpensNothingAndSaysNothing) {
  // Status 3 would bring a box if this opener were ever started.
  test::StandInOpener standIn(3);
  ASSERT_TRUE(standIn.ready());
  desktop.setUnattended(true);
  OpenHelpTopic(0);
  EXPECT_EQ(desktop.openersRunning(), 0);
  QCoreApplication::processEvents();
  EXPECT_TRUE(boxes.shown.empty());
  EXPECT_FALSE(standIn.started());
}
