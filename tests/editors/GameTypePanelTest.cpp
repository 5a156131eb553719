// The configuration panel's window: opened from the flow, laid out as its
// controls say, forwarding the user's clicks and leaving for the game screen.
#include "ShippedProfile.h"
#include "support/ButtonChanges.h"

#include "app/ScreenFlow.h"
#include "app/wiring/WindowWiring.h"
#include "editors/GameTypePanel.h"
#include "editors/GameTypeSteps.h"
#include "platform/HelpTopics.h"
#include "platform/ProgramPaths.h"
#include "platform/RegistryTestSupport.h"
#include "support/KeyPress.h"
#include "platform/gui/SpinArrows.h"
#include "store/SettingSlots.h"

#include "platform/gui/Twips.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QEventLoop>
#include <QTimer>
#include <QToolButton>

namespace tavlero::editors::test {
namespace {

using namespace slot;

// Runs the real panel on a loaded profile with the program's window wiring, but replaces the
// windows it leads to with small recorders. Tests can then check where the panel went, and with
// what, without building the game screen or the picture window.
class GameTypePanelTest : public ShippedProfile {
 protected:
  void SetUp() override {
    ShippedProfile::SetUp();
    // Comes before the handlers below, which take the place of the ones wired here for the same
    // windows.
    wireWindows();
    // The game screen stands in: it records how it was asked to load.
    setWindowOpener(FlowWindow::GameScreen, [this](int) {
      // Keeps the flow state at the moment of opening, which tells how the panel was left: 1 after
      // a cancel, 2 after Save and Quit.
      gameScreenLoads.push_back(game().gameSettings[screenFlowState]);
      // The panel judges by this flag whether the game screen loaded. With gameScreenStands off it
      // stays false and the panel treats the opening as failed.
      play().handlersEnabled = gameScreenStands ? kTrue : kFalse;
    });
    setWindowCloser(FlowWindow::GameScreen, [] {});
    setWindowOpener(FlowWindow::PictureProperties, [this](int picture) { picturesOpened.push_back(picture); });
  }
  void TearDown() override {
    unloadGameTypePanel();
    // Qt carries out deferred deletes from an event loop, and none is running here, so they are
    // sent by hand. The panel is thereby gone before the handlers and the profile it uses are
    // taken down.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    clearWindowHandlers();
    ShippedProfile::TearDown();
  }
  GameTypePanel& open() {
    // EXPECT and not ASSERT, because a fatal assertion can be used only in a function that returns
    // void.
    EXPECT_TRUE(openWindow(FlowWindow::GameTypePanel));
    return *gametypeForm();
  }
  // Runs a short event loop of 10 ms per round, so that events and timers are handled while the
  // test waits. 24000 rounds make at least 240 seconds; after that it returns false if the run has
  // still not ended.
  bool waitForRecalculation(GameTypePanel& panel) {
    // A generous limit that only catches a hang.
    for (int n = 0; n < 24000 && panel.recalculating(); ++n) {
      QEventLoop pause;
      QTimer::singleShot(10, &pause, &QEventLoop::quit);
      pause.exec();
    }
    return !panel.recalculating();
  }

  std::vector<int> gameScreenLoads;
  std::vector<int> picturesOpened;
  bool gameScreenStands = true;
};

TEST_F(GameTypePanelTest, OpensOnceWithItsControls) {
  GameTypePanel& panel = open();
  // A second opening must keep the existing panel and not build another, which the pointer
  // comparison below confirms.
  EXPECT_TRUE(openWindow(FlowWindow::GameTypePanel));
  EXPECT_EQ(gametypeForm(), &panel);
  EXPECT_TRUE(panel.isVisible());
  EXPECT_EQ(panel.windowTitle(), QStringLiteral("Tavlero: Profile Configuration Manager"));
  const int pictures = game().pictureCount;
  // The panel has a place for kMaxPictures pictures and hides those beyond the game's own count.
  for (int i = 0; i < kMaxPictures; ++i) EXPECT_EQ(panel.imgsymbolsel[i]->isVisible(), i < pictures) << i;
  // Captions are compared as Qt stores them: a single ampersand marks the shortcut letter, a
  // double one shows as a plain ampersand.
  const std::pair<int, const char*> captions[] = {
      {0, "Save && &Quit"}, {1, "&Cancel"}, {2, "&Edit Reel Combinations ..."}, {3, "&New Reel Pictures ..."},
      {4, "&Recalculate Return Now"}, {5, "&General Options ..."}};
  for (auto [index, caption] : captions) EXPECT_EQ(panel.cmdgametype[index]->text(), QLatin1String(caption));
  EXPECT_EQ(panel.cmdgametype[4]->toolTip(), QStringLiteral("This can take a little time "));
  EXPECT_EQ(panel.optgametype[0]->text(), QStringLiteral(" Highest win pays"));
  EXPECT_EQ(panel.chkgametype[2]->text(),
            QStringLiteral("Feature Bonus restricted to Payline from whence the Feature originated."));
  EXPECT_EQ(panel.lblgametype[12]->text(), panel.model().view.figure);
  EXPECT_TRUE(panel.cmdgametype[6]->text().contains(QLatin1String("New Game with this starting cash")));
  QDir().mkpath(QCoreApplication::applicationDirPath() + QStringLiteral("/../artifacts/editors"));
  // Leaves a picture of the panel for looking at. The result of saving is not checked, so a folder
  // that cannot be written does not fail the test.
  panel.grab().save(QCoreApplication::applicationDirPath() + QStringLiteral("/../artifacts/editors/gametype.png"));
}

TEST_F(GameTypePanelTest, CheckBoxAndOptionCaptionsFitTheirPlaces) {
  // As laid out for the design's own screen and for a larger one, the whole
  // of every caption shows beside its box.
  const gui::ScreenScale kept = gui::screenScale();
  for (const float scale : {1.0f, 1.28f}) {
    // Set before the panel is opened, so that it is laid out at this scale. The scale is global,
    // which is why the old one is put back after the loop.
    gui::screenScale() = gui::ScreenScale{scale, scale, scale};
    GameTypePanel& panel = open();
    for (QAbstractButton* button : panel.findChildren<QAbstractButton*>()) {
      const bool check = qobject_cast<QCheckBox*>(button) != nullptr;
      // Push buttons and boxes without a caption are passed over; the check concerns text beside
      // an indicator.
      if ((!check && !qobject_cast<QRadioButton*>(button)) || button->text().isEmpty()) continue;
      QStyleOptionButton option;
      option.initFrom(button);
      option.text = button->text();
      // Asks the style for the area left for the caption once the indicator has its share.
      // Comparing with the full button width would miss a caption cut off by the size of the box.
      const QRect room = button->style()->subElementRect(
          check ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents, &option, button);
      EXPECT_LE(button->fontMetrics().horizontalAdvance(button->text()), room.width())
          << scale << " " << button->text().toStdString();
    }
    // Without this the next round would get the same panel back, still laid out at the earlier
    // scale.
    unloadGameTypePanel();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  gui::screenScale() = kept;
}

TEST_F(GameTypePanelTest, ArrowsAndBoxesReachTheModel) {
  game().gameSettings[packedStartCash] = 250250;
  GameTypePanel& panel = open();
  panel.spngametype[startCashBox]->upArrow()->click();
  EXPECT_EQ(panel.lblgametype[startCashBox]->text(), QStringLiteral("300"));
  // The profile decides whether the box starts ticked, so what is expected is worked out from its
  // first state. Ticking opens the spins arrows and shows 10, unticking closes them and shows 0.
  const bool ticked = panel.chkgametype[1]->isChecked();
  panel.chkgametype[1]->click();
  EXPECT_EQ(panel.model().controls.moneyBackTicked, !ticked);
  EXPECT_EQ(panel.spngametype[moneyBackSpinsBox]->isEnabled(), !ticked);
  EXPECT_EQ(panel.lblgametype[moneyBackSpinsBox]->text(), ticked ? QStringLiteral("0") : QStringLiteral("10"));
}

TEST_F(GameTypePanelTest, BoxesAndOptionsFollowEveryWayOfChangingThem) {
  for (tavlero::test::ButtonChange way : tavlero::test::kButtonChanges) {
    SCOPED_TRACE(tavlero::test::describe(way));
    // Each way of changing a button starts over, because the click on Cancel further down has
    // stored the changes of the round before.
    ASSERT_TRUE(reload());
    GameTypePanel& panel = open();
    const bool jackpot = panel.chkgametype[0]->isChecked();
    ASSERT_TRUE(tavlero::test::changeButton(panel.chkgametype[0], way));
    EXPECT_EQ(panel.model().controls.jackpotTicked, !jackpot);
    EXPECT_EQ(panel.spngametype[jackpotStartBox]->isEnabled(), !jackpot);

    const bool allWins = panel.optgametype[1]->isChecked();
    // Picks whichever of the two options is not chosen yet, as choosing the current one again
    // would change nothing.
    ASSERT_TRUE(tavlero::test::changeButton(panel.optgametype[allWins ? 0 : 1], way));
    EXPECT_EQ(panel.model().controls.allWinsPay, !allWins);
    const bool substituter = panel.optgametype[2]->isChecked();
    ASSERT_TRUE(tavlero::test::changeButton(panel.optgametype[substituter ? 3 : 2], way));
    EXPECT_EQ(panel.spngametype[substituteMultiplierBox]->isEnabled(), !substituter);
    EXPECT_EQ(panel.spngametype[naturalsMultiplierBox]->isEnabled(), substituter);

    panel.cmdgametype[1]->click();  // every command stores the panel first
    // Cancel leaves the panel but has stored it by then, so the game holds the opposite of the
    // option it started with.
    EXPECT_EQ(game().gameSettings[allWinsPay], allWins ? 0 : 1);
    unloadGameTypePanel();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

TEST_F(GameTypePanelTest, PictureClickOpensThatPicturesProperties) {
  GameTypePanel& panel = open();
  // Images count from 0 and pictures from 1, so image 1 stands for picture 2.
  panel.imgsymbolsel[1]->click();
  EXPECT_EQ(picturesOpened, std::vector<int>{2});
}

TEST_F(GameTypePanelTest, F1OpensThePanelsHelpPage) {
  // Must exist before the key is pressed, so that the help page is recorded in it.
  tavlero::test::FakeDesktop desktop;
  GameTypePanel& panel = open();
  ASSERT_TRUE(tavlero::test::pressInActiveWindow(panel, Qt::Key_F1));
  EXPECT_EQ(desktop.opened, QStringList{helpPagePath(helpGameTypePanel)});
  EXPECT_TRUE(desktop.opened.value(0).endsWith("/help/5.html"));
}

TEST_F(GameTypePanelTest, EscapeCancelsBackToTheStoredGame) {
  GameTypePanel& panel = open();
  // Escape leads to the game screen with flow state 1, and the panel is unloaded once that screen
  // stands.
  panel.escapePressed();
  EXPECT_EQ(gameScreenLoads, std::vector<int>{1});
  EXPECT_EQ(gametypeForm(), nullptr);
}

TEST_F(GameTypePanelTest, FailedGameScreenKeepsThePanelWithTheWayOutClosed) {
  gameScreenStands = false;
  GameTypePanel& panel = open();
  panel.cmdgametype[1]->click();
  ASSERT_EQ(gametypeForm(), &panel);
  EXPECT_TRUE(panel.isVisible());
  ASSERT_FALSE(messageBoxes.shown.empty());
  EXPECT_EQ(messageBoxes.shown.back().text,
            QStringLiteral("Game directory: ") + storeState().dataDirPrefix +
                QStringLiteral(" deleted or Slotdata.kvx corrupt or missing, please configure New Reel Pictures  ... "));
  // With no game to go back to, saving, cancelling and editing reels are closed. New Reel Pictures
  // stays open, which is the remedy the message names.
  EXPECT_FALSE(panel.cmdgametype[0]->isEnabled());
  EXPECT_FALSE(panel.cmdgametype[1]->isEnabled());
  EXPECT_FALSE(panel.cmdgametype[2]->isEnabled());
  EXPECT_TRUE(panel.cmdgametype[3]->isEnabled());
}

TEST_F(GameTypePanelTest, RecalculateThenSaveAndQuitReturnsToTheGame) {
  GameDefinition& def = game();
  // Zero is left alone at load, while a small sample size such as 1 would be raised to 50000.
  def.gameSettings[monteCarloSpins] = 0;
  def.gameSettings[allWinsPay] = 1;
  def.featurePictures = {};
  for (auto& row : def.substitutesFor) row.fill(kFalse);
  GameTypePanel& panel = open();
  panel.cmdgametype[0]->click();  // a fresh visit demands a recalculation first
  EXPECT_TRUE(gameScreenLoads.empty());
  EXPECT_EQ(panel.labgametype[5]->text(), QStringLiteral("You need to Recalculate Return to continue"));
  panel.cmdgametype[4]->click();
  EXPECT_FALSE(panel.cmdgametype[0]->isEnabled());  // the panel waits for the run
  // The click only starts the run. Save and Quit stays closed until the run is over, and the
  // button's caption is back to normal by then.
  ASSERT_TRUE(waitForRecalculation(panel));
  EXPECT_EQ(panel.cmdgametype[4]->text(), QStringLiteral("&Recalculate Return Now"));
  EXPECT_TRUE(panel.cmdgametype[0]->isEnabled());
  EXPECT_NE(panel.lblgametype[12]->text(), QStringLiteral("N/A"));
  // The same button that was refused before the run now leaves for the game screen, this time with
  // flow state 2.
  panel.cmdgametype[0]->click();
  EXPECT_EQ(gameScreenLoads, std::vector<int>{2});
  EXPECT_EQ(gametypeForm(), nullptr);
}

TEST_F(GameTypePanelTest, RunningRecalculationStopsOnEscapeAndStoresNothing) {
  // Large enough that the run is still going when Escape arrives, which the check on
  // recalculating() makes certain.
  game().gameSettings[monteCarloSpins] = 5000000;
  game().gameSettings[jackpotEnabled] = 0;
  GameTypePanel& panel = open();
  // Every command stores the panel first. Storing once before the copy is taken keeps those
  // changes out of the comparison, so that a difference can come only from the run.
  panel.model().storeControls();
  const SettingsArray before = game().gameSettings;
  panel.cmdgametype[4]->click();
  ASSERT_TRUE(panel.recalculating());
  // During a run Escape stops the calculation and does not leave the panel, so the panel is still
  // there afterwards with its usual caption.
  panel.escapePressed();
  ASSERT_TRUE(waitForRecalculation(panel));
  EXPECT_EQ(game().gameSettings, before);
  EXPECT_EQ(gametypeForm(), &panel);
  EXPECT_EQ(panel.cmdgametype[4]->text(), QStringLiteral("&Recalculate Return Now"));
}

TEST_F(GameTypePanelTest, ContentionRowShowsTheOrderAndPromotesOnClick) {
  // The first array gives the owner of each feature slot, the second the order in which the
  // pictures are shown. Two different owners, 2 and 6, are enough to bring up the row. Image 2 is
  // hidden because the third place in the order is 0.
  game().featurePictures = {2, 0, 6, 0};
  game().featurePictureOrder = {6, 2, 0, 0};
  GameTypePanel& panel = open();
  ASSERT_TRUE(panel.lnegamespin->isVisible());
  EXPECT_TRUE(panel.labgametype[1]->isVisible());
  EXPECT_EQ(panel.labgametype[1]->text(),
            QStringLiteral("Free Game  - Free Spin Contentions - click Picture to promote"));
  EXPECT_TRUE(panel.imggamespin[1]->isVisible());
  EXPECT_FALSE(panel.imggamespin[2]->isVisible());
  // (0) is the lowest picture, beside the arrow.
  EXPECT_GT(panel.imggamespin[0]->y(), panel.imggamespin[1]->y());
  // With two pictures in the row a click on either one swaps them: {6, 2} becomes {2, 6}, and the
  // click on the other image turns it back.
  panel.imggamespin[0]->click();
  EXPECT_EQ(game().featurePictureOrder, (std::array<int, 4>{2, 6, 0, 0}));
  panel.imggamespin[1]->click();
  EXPECT_EQ(game().featurePictureOrder, (std::array<int, 4>{6, 2, 0, 0}));
}

TEST_F(GameTypePanelTest, SingleFeatureOwnerShowsNoContentionRow) {
  // One owner has nobody to compete with, so the caption, the line and the images all stay hidden.
  game().featurePictures = {0, 0, 4, 0};
  game().featurePictureOrder = {4, 0, 0, 0};
  GameTypePanel& panel = open();
  EXPECT_FALSE(panel.labgametype[1]->isVisible());
  EXPECT_FALSE(panel.lnegamespin->isVisible());
  for (QToolButton* image : panel.imggamespin) EXPECT_FALSE(image->isVisible());
}

}  // namespace
}  // namespace tavlero::editors::test
