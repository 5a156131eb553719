// The reel configuration window on screen: opened through the screen flow,
// edited with the mouse, left for the game-type panel; and the whole road
// from a real profile through Generate, the save and the next load.
#include "app/ScreenFlow.h"
#include "app/wiring/WindowWiring.h"
#include "platform/HelpTopics.h"
#include "platform/MessageService.h"
#include "platform/ProgramPaths.h"
#include "platform/RegistryTestSupport.h"
#include "platform/gui/Twips.h"
#include "reels/CountLabel.h"
#include "reels/Cornfig.h"
#include "reels/PictureSlot.h"
#include "reels/ReelConfigDesigns.h"
#include "reels/ScatterMarking.h"
#include "reels/ReelsTestApplication.h"
#include "store/GameDatabase.h"
#include "support/KeyPress.h"
#include "support/ButtonChanges.h"

#include <QCheckBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace tavlero::reels {
namespace {

// Delivers a press and then its release straight to the widget. sendEvent returns once the
// handlers have run, so a test can check the result on its next line without an event loop. The
// events go to the given widget whatever the pointer's position or the focus.
void press(QWidget* widget, Qt::MouseButton button) {
  const QPointF at(2, 2);
  QMouseEvent down(QEvent::MouseButtonPress, at, widget->mapToGlobal(at), button, button, Qt::NoModifier);
  QApplication::sendEvent(widget, &down);
  // A release lists no held buttons, because Qt leaves the button that caused the event out of
  // buttons().
  QMouseEvent up(QEvent::MouseButtonRelease, at, widget->mapToGlobal(at), button, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(widget, &up);
}

void key(QWidget* widget, int code) {
  QKeyEvent event(QEvent::KeyPress, code, Qt::NoModifier);
  QApplication::sendEvent(widget, &event);
}

// Runs the window against the process-wide game definition, store state and window handlers, with
// a temporary folder as the profile. SetUp copies the definition before a test overwrites it and
// TearDown puts it back, so tests can assign game() freely.
class CornfigWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    testApplication();
    ASSERT_TRUE(profile.isValid());
    saved = game();
    storeState().dataDirPrefix = profile.path() + QLatin1Char('/');
    clearWindowHandlers();
    // The counting opener is set after the wiring, so that wireWindows cannot put another opener
    // in its place.
    wireWindows();
    // The game-type panel is stood in for: the test counts its openings.
    setWindowOpener(FlowWindow::GameTypePanel, [this](int) { ++panelOpenings; });
  }
  void TearDown() override {
    unloadCornfig();
    // No event loop runs between tests, so deletions posted with deleteLater are delivered by
    // hand. Otherwise a window could outlive its test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The panel opener captures this fixture, so it has to go before the fixture is destroyed.
    clearWindowHandlers();
    game() = saved;
  }

  // Uses EXPECT because ASSERT macros need a function returning void. A failed opening therefore
  // does not stop the test here, and callers check the returned pointer for null.
  Cornfig* open() {
    EXPECT_TRUE(openWindow(FlowWindow::ReelConfiguration));
    return cornfigForm();
  }

  QTemporaryDir profile;
  GameDefinition saved;
  int panelOpenings = 0;
  ScopedScriptedMessages boxes;
};

TEST_F(CornfigWindow, ScaledToTheScreenItNeverRoundsPastIt) {
  // The scale of a screen a little smaller than the design times the factor.
  const gui::ScreenScale kept = gui::screenScale();
  // The scale is set before the window opens, so that the opening itself has to keep a design at
  // twice its size within the screen.
  gui::screenScale().x = 2.0f;
  gui::screenScale().y = 2.0f;
  game() = DesignWithColumn({8, 8, 8});
  Cornfig* form = open();
  // Put back before the first ASSERT, which would leave the test early and pass the scale of 2 on
  // to later tests.
  gui::screenScale() = kept;
  ASSERT_NE(form, nullptr);
  const QSize room = form->screen()->size();
  EXPECT_LE(form->width(), room.width());
  EXPECT_LE(form->height(), room.height());
}

TEST_F(CornfigWindow, F1OpensTheReelConfigurationHelpPage) {
  tavlero::test::FakeDesktop desktop;
  game() = DesignWithColumn({8, 8, 8});
  Cornfig* form = open();
  ASSERT_NE(form, nullptr);
  ASSERT_TRUE(tavlero::test::pressInActiveWindow(*form, Qt::Key_F1));
  // The first check compares with the path built from the topic constant. The second pins the page
  // number itself, so a changed constant is noticed too.
  EXPECT_EQ(desktop.opened, QStringList{helpPagePath(helpReelConfiguration)});
  EXPECT_TRUE(desktop.opened.value(0).endsWith("/help/6.html"));
}

// Follows one set of clicks through the visible widgets. Labels take picture first and reel
// second, both from 1, while the regenerate buttons count from 0, so button 1 belongs to reel 2.
TEST_F(CornfigWindow, ThreePicturesShowOneHalfAndClicksEditTheGrid) {
  game() = DesignWithColumn({8, 8, 8});
  Cornfig* form = open();
  ASSERT_NE(form, nullptr);
  EXPECT_TRUE(form->isVisible());
  EXPECT_EQ(form->windowTitle(), QStringLiteral("Tavlero: Configure Reels"));
  EXPECT_EQ(&loadCornfig(), form) << "the window exists once";
  EXPECT_TRUE(form->pictureSlot(3)->isVisible());
  EXPECT_FALSE(form->pictureSlot(4)->isVisible());
  EXPECT_FALSE(form->countLabel(4, 1)->isVisible());
  EXPECT_TRUE(form->regenButton(4)->isVisible());
  EXPECT_FALSE(form->regenButton(5)->isVisible());
  EXPECT_EQ(form->countLabel(2, 3)->text(), QStringLiteral("8"));

  // Reel 2 goes from 8+8+8 = 24 to 25, which turns Generate off and colours the reel's button.
  press(form->countLabel(1, 2), Qt::LeftButton);
  EXPECT_EQ(form->countLabel(1, 2)->text(), QStringLiteral("9"));
  EXPECT_FALSE(form->generateButton()->isEnabled());
  EXPECT_TRUE(form->regenButton(1)->styleSheet().contains(QStringLiteral("#ff8000")));
  EXPECT_EQ(form->regenButton(1)->toolTip(), kReelSumTooltip);
  // The middle button lowers a count. Taking one stop from picture 3 brings reel 2 back to 9+8+7 =
  // 24, so Generate returns.
  press(form->countLabel(3, 2), Qt::MiddleButton);
  EXPECT_EQ(form->countLabel(3, 2)->text(), QStringLiteral("7"));
  EXPECT_TRUE(form->generateButton()->isEnabled());
  EXPECT_TRUE(form->regenButton(1)->styleSheet().isEmpty());

  press(form->pictureSlot(2), Qt::LeftButton);
  EXPECT_TRUE(form->scatterLabel(2)->isVisible());
  EXPECT_EQ(form->scatterLabel(2)->text(), kScatterPattern);

  // The picture is kept for looking at. No check depends on it or on whether it could be saved.
  const QString artifacts = QCoreApplication::applicationDirPath() + QStringLiteral("/../artifacts/reels");
  QDir().mkpath(artifacts);
  form->grab().save(artifacts + QStringLiteral("/cornfig-three-pictures.png"));
}

// The flow state on entering the window and the one expected after Escape: 3 becomes 4, while 6
// stays 6.
struct CancelCase {
  int entryState;
  int leftState;
};
// Adds only the parameter interface, because TestWithParam would bring in a second ::testing::Test
// base beside the fixture's own.
class CornfigCancel : public CornfigWindow, public ::testing::WithParamInterface<CancelCase> {};

TEST_P(CornfigCancel, EscapeGoesBackToThePanelWithTheDefinitionAsItWas) {
  game() = DesignWithColumn({8, 8, 8});
  game().gameSettings[slot::screenFlowState] = GetParam().entryState;
  // Copied after the entry state is set and before any click, so it holds exactly what Escape has
  // to leave in the counts and strips.
  const GameDefinition before = game();
  Cornfig* form = open();
  ASSERT_NE(form, nullptr);
  // This edit lives in the window and is dropped by Escape, whereas the Ordered click below writes
  // to the game settings at once.
  press(form->countLabel(1, 1), Qt::RightButton);
  form->orderedBox()->click();
  key(form, Qt::Key_Escape);
  EXPECT_EQ(panelOpenings, 1);
  EXPECT_EQ(cornfigForm(), nullptr);
  EXPECT_EQ(game().gameSettings[slot::screenFlowState], GetParam().leftState);
  EXPECT_EQ(game().reelPictureCounts, before.reelPictureCounts);
  EXPECT_EQ(game().reelStrips, before.reelStrips);
  EXPECT_EQ(game().gameSettings[slot::orderedReelCounts], 1) << "Ordered takes effect at once and stays";
}

INSTANTIATE_TEST_SUITE_P(Table, CornfigCancel, ::testing::Values(CancelCase{3, 4}, CancelCase{6, 6}),
                         [](const auto& info) { return "entered_in_" + std::to_string(info.param.entryState); });

// The source tree's copy of the shipped data.
const QString kShipped = QDir::cleanPath(QStringLiteral(TAVLERO_TEST_DATA_DIR "/../../data/share"));

TEST_F(CornfigWindow, OrderedFollowsEveryWayOfChangingIt) {
  for (tavlero::test::ButtonChange way : tavlero::test::kButtonChanges) {
    SCOPED_TRACE(tavlero::test::describe(way));
    game() = DesignWithColumn({8, 8, 8});
    // An earlier pass left this at 1. Without the reset the new window would open with the box
    // already checked.
    game().gameSettings[slot::orderedReelCounts] = 0;
    Cornfig* form = open();
    ASSERT_NE(form, nullptr);
    ASSERT_FALSE(form->orderedBox()->isChecked());
    ASSERT_TRUE(tavlero::test::changeButton(form->orderedBox(), way));
    EXPECT_EQ(game().gameSettings[slot::orderedReelCounts], 1);
    // The window exists once, so it has to be gone before the next pass can open one that reads
    // the fresh definition.
    unloadCornfig();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

TEST_F(CornfigWindow, GeneratedStripsAreSavedAndLoadedWithTheProfile) {
  if (!QFile::exists(kShipped + QStringLiteral("/Default/Slotdata.kvx"))) GTEST_SKIP() << "no shipped profile";
  QTemporaryDir home;
  tavlero::test::ScopedEnvironment environment;
  // The data and configuration folders point into a temporary home, which keeps the user's own
  // folders out of the test.
  environment.set("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toUtf8());
  environment.set("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toUtf8());
  environment.set("TAVLERO_SHARE_DIR", kShipped.toUtf8());
  QDirIterator files(kShipped + QStringLiteral("/Default"), QDir::Files);
  while (files.hasNext()) {
    const QString from = files.next();
    ASSERT_TRUE(QFile::copy(from, profile.filePath(files.fileName())));
    // QFile::copy carries the source's permissions over, so a read-only source tree would make the
    // later save fail.
    QFile::setPermissions(profile.filePath(files.fileName()), QFile::ReadOwner | QFile::WriteOwner);
  }
  ASSERT_TRUE(LoadGameInputs());
  const int n = game().pictureCount;
  ASSERT_GE(n, 3);
  // As the panel's "&Edit Reel Combinations ..." leaves it.
  game().gameSettings[slot::screenFlowState] = 3;
  // With Ordered on, a neighbouring picture's count could refuse one of the two clicks below.
  game().gameSettings[slot::orderedReelCounts] = 0;
  const int changesBefore = game().gameSettings[slot::reelChangeCount];
  // Finds the picture with the most stops on reel 1, the first one on a tie, since it surely has a
  // stop to give up. Counts of 5, 9 and 10 give largest 3 and raised 1. If picture 1 is the
  // largest, picture 2 is raised.
  int largest = 1;
  for (int p = 1; p <= n; ++p)
    if (game().reelPictureCounts[1][p] > game().reelPictureCounts[1][largest]) largest = p;
  const int raised = largest == 1 ? 2 : 1;
  const int raisedBefore = game().reelPictureCounts[1][raised];
  const int largestBefore = game().reelPictureCounts[1][largest];

  Cornfig* form = open();
  ASSERT_NE(form, nullptr);
  // One stop up and one down leaves the reel's sum as it was, which Generate needs in order to be
  // enabled.
  press(form->countLabel(raised, 1), Qt::LeftButton);
  press(form->countLabel(largest, 1), Qt::RightButton);
  ASSERT_TRUE(form->generateButton()->isEnabled());
  form->generateButton()->click();
  EXPECT_EQ(panelOpenings, 1);
  EXPECT_EQ(cornfigForm(), nullptr);
  EXPECT_TRUE(boxes.shown.empty());

  const ReelStrips generated = game().reelStrips;
  const ReelPictureCounts counts = game().reelPictureCounts;
  EXPECT_EQ(counts[1][raised], raisedBefore + 1);
  EXPECT_EQ(counts[1][largest], largestBefore - 1);
  // Two cells of the grid differ from the loaded counts, and each adds one to the change count.
  EXPECT_EQ(game().gameSettings[slot::reelChangeCount], changesBefore + 2);
  for (int r = 1; r <= kReels; ++r) {
    // Tallies each strip by picture. Pictures and stops count from 1, so index 0 goes unused. The
    // strips hold reel r at r - 1, while the counts hold it at r.
    std::array<int, kMaxPictures + 1> seen{};
    for (int s = 1; s <= kStops; ++s) ++seen[generated[r - 1][s]];
    for (int p = 1; p <= n; ++p) EXPECT_EQ(seen[p], counts[r][p]) << "reel " << r << " picture " << p;
  }

  ASSERT_TRUE(SaveGameInputs());
  // Cleared so that the comparison below can pass only on what the second load reads from the
  // profile.
  game().reelStrips = {};
  game().reelPictureCounts = {};
  ASSERT_TRUE(LoadGameInputs());
  EXPECT_EQ(game().reelStrips, generated);
  EXPECT_EQ(game().reelPictureCounts, counts);
}

}  // namespace
}  // namespace tavlero::reels
