// F1 in the statistics page and in each view of the information window
// opens that window's help page, and says where the page is when no viewer
// takes it.

#include "StatsTestSupport.h"
#include "app/ThumbnailNames.h"
#include "platform/HelpTopics.h"
#include "platform/MessageService.h"
#include "platform/ProgramPaths.h"
#include "platform/RegistryTestSupport.h"
#include "stats/Zhidden.h"
#include "stats/frmAbout.h"
#include "store/GameRecords.h"
#include "store/SettingSlots.h"
#include "support/KeyPress.h"

#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace tavlero::stats {
namespace {

// ASSERT_TRUE leaves just this helper, so when the key is not taken the calling test goes on and
// fails again at its own checks.
void pressHelpKey(QWidget& window) {
  ASSERT_TRUE(tavlero::test::pressInActiveWindow(window, Qt::Key_F1)) << window.objectName().toStdString();
}

class HelpKeyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::statsApplication();
    unloadZhidden();
    game() = GameDefinition{};
    play().hiddenFormMode = 0;
    storeState().decimalSeparator = QStringLiteral(".");
    FillThumbnailNames(thumbnailNames());
    game().gameSettings[slot::quoteThumbnailCount] = 20;
    game().gameStrings[slot::hallOfFameDirectory] = hallDirectory.path() + QLatin1Char('/');
  }
  // TearDown() runs before the members below are destroyed, so both forms close while the scripted
  // boxes and the fake desktop are still in place.
  void TearDown() override {
    unloadAboutForm();
    unloadZhidden();
    // deleteLater() normally waits for an event loop; this carries out pending deletions before
    // the next test loads its forms.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  QTemporaryDir hallDirectory;  // without a Hall of Fame: the view says "Not Found"
  ScopedScriptedMessages boxes;
  tavlero::test::FakeDesktop desktop;
};

TEST_F(HelpKeyTest, EachViewOfTheInformationWindowOpensItsOwnPage) {
  const struct {
    int mode;
    int topic;
  } views[] = {{1, 4}, {2, 3}, {-1, 19}, {10, 17}};
  for (const auto& view : views) {
    unloadZhidden();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The mode is set before the load, because it decides which view the window opens in.
    play().hiddenFormMode = view.mode;
    Zhidden& window = loadZhidden();
    // Drops the page opened by the previous view, so the list compared below holds this view's
    // page alone.
    desktop.opened.clear();
    pressHelpKey(window);
    EXPECT_EQ(desktop.opened, QStringList{helpPagePath(view.topic)}) << view.mode;
    // The check above would also pass if helpPagePath() gave one path for every topic; this one
    // rules out a fall back to the page of topic 0.
    EXPECT_NE(helpPagePath(view.topic), helpPagePath(0)) << "a page of its own for " << view.topic;
  }
}

TEST_F(HelpKeyTest, TheStatisticsPageOpensItsPageOrSaysWhereItIs) {
  frmAbout* page = loadAboutForm();
  ASSERT_NE(page, nullptr);
  pressHelpKey(*page);
  EXPECT_EQ(desktop.opened, QStringList{helpPagePath(helpStatisticsPage)});
  EXPECT_TRUE(boxes.shown.empty());
  desktop.viewerFound = false;
  pressHelpKey(*page);
  // Stops here when no box was shown, since the next lines read the first one.
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].text, NoHelpViewerText(helpPagePath(helpStatisticsPage)));
  // A literal ending, so the check does not rest on the same helpers that built the expected text
  // above.
  EXPECT_TRUE(boxes.shown[0].text.endsWith("/help/2.html"));
}

}  // namespace
}  // namespace tavlero::stats
