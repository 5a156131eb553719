// F1 in the game's windows, through the desktop's opener as the game runs it
// (a stand-in on a scratch PATH): one help page on its way at a time, and one
// box at most, however often and in whichever window the key is pressed.

#include "platform/HelpTopics.h"

#include "platform/MessageService.h"
#include "platform/ProgramPaths.h"
#include "platform/gui/HelpKey.h"
#include "platform/gui/WidgetSystemDesktop.h"
#include "support/KeyPress.h"
#include "support/ScopedEnvironment.h"
#include "support/StandInOpener.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>

namespace tavlero {
namespace {

using test::kLongOpenerWatch;
using test::processEventsUntil;
using test::StandInOpener;

// Boxes that stand, as a modal box does, while `whileFirstStands` runs: what
// the user does before answering the first one.
class StandingBoxes : public ScopedScriptedMessages {
 public:
  MessageAnswer show(const QString& text, MessageButtons buttons, MessageIcon icon) override {
    const MessageAnswer answer = ScriptedMessages::show(text, buttons, icon);
    ++standing;
    mostStanding = std::max(mostStanding, standing);
    if (const auto meanwhile = std::exchange(whileFirstStands, nullptr)) meanwhile();
    --standing;
    return answer;
  }

  std::function<void()> whileFirstStands;
  int standing = 0;
  int mostStanding = 0;
};

class HelpTopics : public ::testing::Test {
 protected:
  void SetUp() override {
    setSystemDesktop(&desktop);
    for (QWidget* window : {&game, &options}) {
      gui::addHelpKey(*window, [] { return kTopic; });
      window->show();
    }
  }
  void TearDown() override { setSystemDesktop(nullptr); }

  static void pressF1(QWidget& window) { ASSERT_TRUE(test::pressInActiveWindow(window, Qt::Key_F1)); }
  // F1 pressed `times` in each window in turn, each press on its own.
  void pressF1InTurn(int times) {
    for (int i = 0; i < times; ++i)
      for (QWidget* window : {&game, &options}) pressF1(*window);
  }

  static std::unique_ptr<QApplication> ownApplication() {
    static int argc = 0;
    return QCoreApplication::instance() ? nullptr : std::make_unique<QApplication>(argc, nullptr);
  }

  static constexpr int kTopic = 5;
  std::unique_ptr<QApplication> app = ownApplication();  // before any widget
  WidgetSystemDesktop desktop{kLongOpenerWatch};
  StandingBoxes boxes;
  QWidget game;
  QWidget options;
};

// While the page's opener runs, F1 in either window starts nothing more. When
// the opener fails, one box says where the page is, and F1 pressed while it
// stands opens nothing either. Once the opener has ended and the box is
// answered, the next F1 opens the page again.
TEST_F(HelpTopics, OnePageIsOnItsWayAtATime) {
  const struct {
    const char* name;
    int openerStatus;
    size_t boxes;
  } cases[] = {
      {"a viewer shows the page", 0, 0},
      {"no program can show the page", 3, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    StandInOpener standIn(0, StandInOpener::Ends::WhenReleased);
    ASSERT_TRUE(standIn.ready());
    boxes.shown.clear();
    boxes.mostStanding = 0;
    int openersWhileTheBoxStood = -1;
    boxes.whileFirstStands = [&] {
      pressF1InTurn(5);
      QCoreApplication::processEvents();
      openersWhileTheBoxStood = desktop.openersRunning();
    };

    pressF1InTurn(10);
    ASSERT_TRUE(processEventsUntil([&] { return standIn.started(); }));
    QCoreApplication::processEvents();
    EXPECT_EQ(desktop.openersRunning(), 1) << "the openers still wait on their viewers";
    EXPECT_EQ(standIn.arguments(), QStringList{helpPagePath(kTopic)});
    EXPECT_TRUE(boxes.shown.empty());

    ASSERT_TRUE(standIn.release(c.openerStatus));
    ASSERT_TRUE(processEventsUntil([&] { return desktop.openersRunning() == 0; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(standIn.starts(), 1);
    ASSERT_EQ(boxes.shown.size(), c.boxes);
    EXPECT_EQ(boxes.mostStanding, static_cast<int>(c.boxes));
    if (c.boxes > 0) {
      EXPECT_EQ(boxes.shown[0].text, NoHelpViewerText(helpPagePath(kTopic)));
      EXPECT_EQ(openersWhileTheBoxStood, 0);
    }

    // Released, the stand-in now ends at once, as the first one did.
    boxes.whileFirstStands = nullptr;
    pressF1(options);
    ASSERT_TRUE(processEventsUntil([&] { return standIn.starts() >= 2 && desktop.openersRunning() == 0; }));
    EXPECT_EQ(standIn.starts(), 2);
    QCoreApplication::processEvents();
    EXPECT_EQ(boxes.shown.size(), 2 * c.boxes);
  }
}

TEST_F(HelpTopics, WithoutAnOpenerOneBoxStandsAtATime) {
  QTemporaryDir empty;
  ASSERT_TRUE(empty.isValid());
  test::ScopedEnvironment path("PATH", QFile::encodeName(empty.path()));
  boxes.whileFirstStands = [&] { pressF1InTurn(5); };
  pressF1(game);
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].text, NoHelpViewerText(helpPagePath(kTopic)));
  EXPECT_EQ(boxes.mostStanding, 1);
  pressF1InTurn(1);
  EXPECT_EQ(boxes.shown.size(), 3u) << "once answered, each window's F1 shows the box again";
}

// An opener that still runs when its watch passes has handed the page to a
// viewer: F1 opens again, and the opener's late failure says nothing.
TEST_F(HelpTopics, TheWatchPassingLetsF1OpenAgain) {
  WidgetSystemDesktop shortWatch{std::chrono::milliseconds(0)};
  setSystemDesktop(&shortWatch);
  StandInOpener standIn(0, StandInOpener::Ends::WhenReleased);
  ASSERT_TRUE(standIn.ready());
  pressF1(game);
  ASSERT_TRUE(processEventsUntil([&] { return standIn.started(); }));
  QCoreApplication::processEvents();
  pressF1(options);
  ASSERT_TRUE(processEventsUntil([&] { return standIn.starts() >= 2; }));
  EXPECT_EQ(standIn.starts(), 2);
  EXPECT_EQ(shortWatch.openersRunning(), 2);
  ASSERT_TRUE(standIn.release(3));
  ASSERT_TRUE(processEventsUntil([&] { return shortWatch.openersRunning() == 0; }));
  QCoreApplication::processEvents();
  EXPECT_TRUE(boxes.shown.empty());
  setSystemDesktop(&desktop);
}

// The desktop going (the game ending) stops its opener untold; help asked of
// the next desktop opens at once.
TEST_F(HelpTopics, AnOpeningDroppedWithItsDesktopHoldsNothingBack) {
  StandInOpener standIn(0, StandInOpener::Ends::WhenReleased);
  ASSERT_TRUE(standIn.ready());
  {
    WidgetSystemDesktop going{kLongOpenerWatch};
    setSystemDesktop(&going);
    pressF1(game);
    ASSERT_TRUE(processEventsUntil([&] { return standIn.started(); }));
    setSystemDesktop(&desktop);
  }
  pressF1(options);
  ASSERT_TRUE(processEventsUntil([&] { return standIn.starts() >= 2; }));
  EXPECT_EQ(standIn.starts(), 2);
  EXPECT_EQ(desktop.openersRunning(), 1);
  ASSERT_TRUE(standIn.release(0));
  ASSERT_TRUE(processEventsUntil([&] { return desktop.openersRunning() == 0; }));
  EXPECT_TRUE(boxes.shown.empty());
}

}  // namespace
}  // namespace tavlero
