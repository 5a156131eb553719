// The configuration panel's commands through its window: where each one
// leaves screenFlowState and which window it hands over to, the picture
// click over a disabled panel, and a failed save that keeps the edits.
#include "ShippedProfile.h"

#include "app/ScreenFlow.h"
#include "app/wiring/WindowWiring.h"
#include "editors/GameTypePanel.h"
#include "editors/GameTypeSteps.h"
#include "editors/Sstab.h"
#include "options/Genopts.h"
#include "reels/Cornfig.h"
#include "platform/DatabaseTestFiles.h"
#include "platform/gui/SpinArrows.h"
#include "store/SettingSlots.h"

#include <QLabel>
#include <QTest>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

namespace tavlero::editors::test {
namespace {

using namespace slot;

// Five windows get openers that record the call instead of building a window, so a handover can be
// checked from the opened list. The panel itself keeps its wired opener and is real. A test that
// needs one of the other windows for real sets its opener again.
class PanelCommandsTest : public ShippedProfile {
 protected:
  void SetUp() override {
    ShippedProfile::SetUp();
    wireWindows();
    for (FlowWindow w : {FlowWindow::GameScreen, FlowWindow::PictureProperties, FlowWindow::ReelConfiguration,
                         FlowWindow::ReelPictures, FlowWindow::GeneralOptions}) {
      // The recorders are set after wireWindows, so they are the openers in force during a test.
      // The flow state is copied at the moment of opening, because a later step could change it
      // before the test looks.
      setWindowOpener(w, [this, w](int argument) {
        opened.push_back({w, argument, game().gameSettings[screenFlowState]});
        if (w == FlowWindow::GameScreen) play().handlersEnabled = kTrue;
      });
    }
    setWindowCloser(FlowWindow::GameScreen, [] {});
  }
  void TearDown() override {
    unloadGameTypePanel();
    // Qt destroys an object passed to deleteLater only when its DeferredDelete event is delivered.
    // Sending those events here makes sure a panel waiting for deletion is gone before the window
    // handlers are cleared.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    clearWindowHandlers();
    ShippedProfile::TearDown();
  }
  GameTypePanel& open() {
    // EXPECT is used because ASSERT cannot leave a function that returns a value.
    EXPECT_TRUE(openWindow(FlowWindow::GameTypePanel));
    return *gametypeForm();
  }
  int& flow() { return game().gameSettings[screenFlowState]; }

  struct Opened {
    FlowWindow window;
    int argument;
    int flowState;  // screenFlowState as the window found it
  };
  std::vector<Opened> opened;
};

TEST_F(PanelCommandsTest, EachCommandLeavesItsScreenFlowStateAndWindow) {
  struct Case {
    const char* name;
    int command;      // cmdgametype index, or -1 - picture index for a picture click
    int flowBefore;
    int flowAfter;
    FlowWindow next;
    bool panelLoaded;
  };
  // The flow state before is set ahead of opening the panel, so the state after covers what the
  // opening and the click do together. States 5 and 6 belong to a new game being built: editing
  // the reels from there must lead to 6, not to the 3 of an ordinary visit, or the new game would
  // be taken for a visit. The last column is true for the windows that open over the panel and
  // leave it loaded.
  const Case cases[] = {
      {"Edit Reel Combinations from a visit", 2, 0, 3, FlowWindow::ReelConfiguration, false},
      {"Edit Reel Combinations after a recalculation", 2, 4, 3, FlowWindow::ReelConfiguration, false},
      {"Edit Reel Combinations while a new game is built", 2, 5, 6, FlowWindow::ReelConfiguration, false},
      {"Edit Reel Combinations again", 2, 6, 6, FlowWindow::ReelConfiguration, false},
      {"New Reel Pictures from a visit", 3, 0, 0, FlowWindow::ReelPictures, false},
      {"New Reel Pictures while a new game is built", 3, 5, 6, FlowWindow::ReelPictures, false},
      {"New Reel Pictures again", 3, 6, 6, FlowWindow::ReelPictures, false},
      {"General Options", 5, 3, 3, FlowWindow::GeneralOptions, true},
      {"Cancel", 1, 3, 1, FlowWindow::GameScreen, false},
      {"picture 3 from a visit", -3, 3, 3, FlowWindow::PictureProperties, true},
      {"picture 1 after the reels of a new game", -1, 6, 5, FlowWindow::PictureProperties, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(reload());
    opened.clear();
    // Written after reload, which could overwrite it, and before open, because the panel decides
    // from it which buttons are enabled.
    flow() = c.flowBefore;
    GameTypePanel& panel = open();
    if (c.command >= 0) {
      // Cancel and Edit Reel Combinations are shut while a new game is built.
      panel.cmdgametype[static_cast<std::size_t>(c.command)]->setEnabled(true);
      panel.cmdgametype[static_cast<std::size_t>(c.command)]->click();
    } else {
      // Reverses the coding of the table: -3 gives index 2, which is picture 3, and -1 gives index
      // 0, which is picture 1.
      panel.imgsymbolsel[static_cast<std::size_t>(-c.command - 1)]->click();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].window, c.next);
    // This shows that the state was already in place when the next window opened; the check after
    // it shows that nothing changed it later.
    EXPECT_EQ(opened[0].flowState, c.flowAfter);
    EXPECT_EQ(flow(), c.flowAfter);
    EXPECT_EQ(gametypeForm() != nullptr, c.panelLoaded);
    unloadGameTypePanel();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

TEST_F(PanelCommandsTest, PictureClickDisablesThePanelUntilThePictureWindowReturns) {
  GameTypePanel& panel = open();
  // Set by hand so that the picture click has a current return to turn into a changed one.
  panel.model().recalcState = RecalcFreshCurrent;
  panel.cmdgametype[6]->click();  // a pending New Game confirmation
  ASSERT_EQ(panel.model().controls.newGameCaption, QStringLiteral("Sure ?"));
  panel.imgsymbolsel[1]->click();
  ASSERT_EQ(opened.size(), 1u);
  // The picture controls count from 0 and picture numbers from 1, so index 1 must arrive as 2.
  EXPECT_EQ(opened[0].argument, 2);
  EXPECT_EQ(play().currentPictureNumber, 2);
  EXPECT_FALSE(panel.isEnabled());
  EXPECT_EQ(panel.model().recalcState, RecalcFreshChanged);
  EXPECT_FALSE(panel.model().newGameConfirmPending);
  EXPECT_EQ(panel.cmdgametype[6]->toolTip(), QString());
  EXPECT_NE(panel.cmdgametype[6]->text(), QStringLiteral("Sure ?"));
  EXPECT_EQ(panel.cmdgametype[4]->toolTip(), QStringLiteral("This can take time a little time "));
  EXPECT_EQ(panel.cmdgametype[0]->text(), QStringLiteral("Save && &Quit"));

  // The picture window's Accept loads the panel, which is this one again.
  game().featurePictures = {3, 0, 5, 0};
  // The panel is still loaded but disabled, so opening it must enable the same instance and also
  // refresh it. The feature pictures were changed just before, and the visibility checks below
  // read the result of that refresh.
  ASSERT_TRUE(openWindow(FlowWindow::GameTypePanel));
  EXPECT_EQ(gametypeForm(), &panel);
  EXPECT_TRUE(panel.isEnabled());
  EXPECT_TRUE(panel.labgametype[1]->isVisible()) << "the new owners contend";
  EXPECT_TRUE(panel.imggamespin[0]->isVisible() && panel.imggamespin[1]->isVisible());
  EXPECT_FALSE(panel.imggamespin[2]->isVisible());
}

TEST_F(PanelCommandsTest, GeneralOptionsTakesBackAPendingNewGame) {
  GameTypePanel& panel = open();
  // Read before the first click because that click replaces it, and this exact text has to come
  // back.
  const QString caption = panel.cmdgametype[6]->text();
  panel.cmdgametype[6]->click();
  EXPECT_EQ(panel.cmdgametype[6]->text(), QStringLiteral("Sure ?"));
  EXPECT_EQ(panel.cmdgametype[6]->toolTip(),
            QStringLiteral("Click to confirm & Scores will be written to Hall_of_Fame"));
  panel.cmdgametype[5]->click();
  EXPECT_EQ(panel.cmdgametype[6]->text(), caption);
  EXPECT_TRUE(panel.cmdgametype[6]->toolTip().isEmpty());
  // If only the caption had been restored and the confirmation were still pending, this click
  // would start the new game instead of asking.
  panel.cmdgametype[6]->click();  // asks again
  EXPECT_EQ(panel.cmdgametype[6]->text(), QStringLiteral("Sure ?"));
}

TEST_F(PanelCommandsTest, GeneralOptionsOverThePanelComeForwardInsteadOfAPictureOpening) {
  // Replaces the recorder with the real window, so opened stays empty unless some other window is
  // opened.
  setWindowOpener(FlowWindow::GeneralOptions, [](int) { options::openGeneralOptions(); });
  GameTypePanel& panel = open();
  panel.cmdgametype[5]->click();
  ASSERT_NE(options::Genopts::instance(), nullptr);
  ASSERT_TRUE(options::Genopts::instance()->isVisible());
  const int before = panel.model().controls.value[startCashBox];
  panel.imgsymbolsel[0]->click();
  // With the options window in front, the arrow must be ignored just like the picture click: the
  // start cash is compared with the value read before both.
  panel.spngametype[startCashBox]->upArrow()->click();
  EXPECT_TRUE(opened.empty());
  EXPECT_TRUE(panel.isEnabled());
  EXPECT_EQ(panel.model().controls.value[startCashBox], before);
  options::Genopts::instance()->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  // The same click as before now gets through, which shows that the open options window was what
  // held it back.
  panel.imgsymbolsel[0]->click();
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0].window, FlowWindow::PictureProperties);
}

TEST_F(PanelCommandsTest, PictureWindowAcceptGivesThePanelBack) {
  // The real picture window is needed here, because the test presses its own Accept button.
  setWindowOpener(FlowWindow::PictureProperties, [](int picture) { ShowPictureProperties(picture); });
  GameTypePanel& panel = open();
  panel.imgsymbolsel[2]->click();
  ASSERT_NE(sstabForm(), nullptr);
  EXPECT_TRUE(sstabForm()->isVisible());
  EXPECT_FALSE(panel.isEnabled());
  sstabForm()->cmdok()->click();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(sstabForm(), nullptr);
  EXPECT_EQ(gametypeForm(), &panel);
  EXPECT_TRUE(panel.isEnabled());
}

TEST_F(PanelCommandsTest, ReelCombinationsRoundTripLoadsTheCancelledPanelAfresh) {
  setWindowOpener(FlowWindow::ReelConfiguration, [](int) { reels::loadCornfig(); });
  // A pointer and not a reference, because this panel is destroyed on the way to the reel window
  // and a different object takes its place on return.
  GameTypePanel* panel = &open();
  panel->cmdgametype[2]->click();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(gametypeForm(), nullptr) << "the panel and the reel window never stand together";
  ASSERT_NE(reels::cornfigForm(), nullptr);
  EXPECT_EQ(flow(), 3);
  reels::cornfigForm()->cancelButton()->click();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(reels::cornfigForm(), nullptr);
  panel = gametypeForm();
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->isVisible());
  EXPECT_TRUE(panel->isEnabled());
  // The trip leaves with state 3 and comes back with 4, even though the reel window was cancelled.
  EXPECT_EQ(flow(), 4);
}

TEST_F(PanelCommandsTest, FailedSaveKeepsThePanelWithItsEdits) {
  // No return to check: a highest-win design without a sample shows "N/A".
  game().gameSettings[allWinsPay] = 1;
  game().gameSettings[monteCarloSpins] = 0;
  // State 5 is a new game being built. A failed save must leave it at 5, and the later successful
  // one must hand over to the game screen with 2.
  flow() = 5;
  GameTypePanel& panel = open();
  panel.optgametype[0]->click();  // " Highest win pays"
  panel.spngametype[startCashBox]->upArrow()->click();
  const int chosenCash = panel.model().controls.value[startCashBox];
  QFile::setPermissions(profile.filePath(QStringLiteral("Slotdata.kvx")), QFile::ReadOwner);
  // Queued before the click because the question is asked and answered while the click is being
  // handled.
  messageBoxes.queue(MessageAnswer::No);  // no retry of the write-protected file
  panel.cmdgametype[0]->click();
  // Pending deletions are carried out first, so a panel wrongly scheduled for deletion would be
  // gone by the time it is looked for.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

  ASSERT_EQ(gametypeForm(), &panel);
  EXPECT_TRUE(panel.isVisible());
  EXPECT_TRUE(opened.empty()) << "no game screen after a failed save";
  ASSERT_FALSE(messageBoxes.shown.empty());
  EXPECT_TRUE(messageBoxes.shown.back().text.contains(QStringLiteral("Permission denied")));
  EXPECT_EQ(flow(), 5);
  // The slot started at 1, so the choice has reached the game in memory although the file was not
  // written, and it stays there for the next try.
  EXPECT_EQ(game().gameSettings[allWinsPay], 0);
  EXPECT_EQ(panel.model().controls.value[startCashBox], chosenCash);
  EXPECT_TRUE(panel.optgametype[0]->isChecked());

  // Once the file can be written again, the same edits are saved.
  QFile::setPermissions(profile.filePath(QStringLiteral("Slotdata.kvx")), QFile::ReadOwner | QFile::WriteOwner);
  const QByteArray before = tavlero::test::fileBytes(profile.filePath(QStringLiteral("Slotdata.kvx")));
  // Nothing is chosen again before this click, so what is saved can only come from the edits kept
  // through the failure.
  panel.cmdgametype[0]->click();
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0].window, FlowWindow::GameScreen);
  EXPECT_EQ(opened[0].flowState, 2);
  EXPECT_EQ(game().gameSettings[allWinsPay], 0);
  EXPECT_NE(tavlero::test::fileBytes(profile.filePath(QStringLiteral("Slotdata.kvx"))), before);
}

// Esc presses Cancel only while Cancel may be pressed: a new game being
// built is never thrown away for the archived one.
TEST_F(PanelCommandsTest, EscActsOnlyWhileCancelIsEnabled) {
  struct Case {
    const char* name;
    int flowBefore;
    // Serves for two expectations: whether Cancel is enabled after opening, and whether Esc then
    // leaves the panel.
    bool leaves;
  };
  const Case cases[] = {
      {"on a visit", 3, true},
      {"after the reels were edited", 4, true},
      {"while a new game is built", 5, false},
      {"while the new game's reels are built", 6, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(reload());
    opened.clear();
    flow() = c.flowBefore;
    GameTypePanel& panel = open();
    // An Esc that never reached the panel would look exactly like the result expected while Cancel
    // is disabled. The panel is therefore made active, the events that bring this about are
    // processed, and the outcome is asserted before the key is sent.
    panel.activateWindow();
    QCoreApplication::processEvents();
    ASSERT_TRUE(panel.isActiveWindow());
    EXPECT_EQ(panel.cmdgametype[1]->isEnabled(), c.leaves);
    QTest::keyClick(&panel, Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (c.leaves) {
      ASSERT_EQ(opened.size(), 1u);
      EXPECT_EQ(opened[0].window, FlowWindow::GameScreen);
      EXPECT_EQ(flow(), 1);
      EXPECT_EQ(gametypeForm(), nullptr);
    } else {
      EXPECT_TRUE(opened.empty());
      // Staying is not enough: the state must also remain 5 or 6, so that the new game still
      // counts as being built.
      EXPECT_EQ(flow(), c.flowBefore);
      EXPECT_EQ(gametypeForm(), &panel);
    }
    unloadGameTypePanel();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

}  // namespace
}  // namespace tavlero::editors::test
