// Free games and free spins designed in the picture-properties window, from
// the game screen and back: the panel, both feature pictures edited on every
// feature page, their play order set on the contention row, the return
// recalculated and the profile saved; then the saved
// profile is read as it was set, its play starts the features and its return
// is the one the return code gives for the saved design.
#include "EndToEndFixture.h"

#include "app/ScreenFlow.h"
#include "app/wiring/WindowWiring.h"
#include "editors/GameTypePanel.h"
#include "editors/Sstab.h"
#include "platform/gui/SpinArrows.h"
#include "returns/SampledReturn.h"
#include "store/GameDatabase.h"
#include "store/PrizeTableHelpers.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>

namespace tavlero::screen::test {
namespace {

using editors::GameTypePanel;
using editors::gametypeForm;

// The shipped machine's most frequent pictures, both on all five reels.
constexpr int kFreeGamesPicture = 14;
constexpr int kFreeSpinsPicture = 13;
constexpr int kSampleSpins = 50000;

void press(QWidget& window, int key) {
  QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
  QCoreApplication::sendEvent(&window, &event);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class PictureFeaturesEndToEnd : public DeskEndToEnd {
 protected:
  void SetUp() override {
    DeskEndToEnd::SetUp();
    clearWindowHandlers();
    wireWindows();  // as the program does before it starts
  }
  void TearDown() override {
    DeskEndToEnd::TearDown();
    clearWindowHandlers();
  }
  Sstab& openPicture(GameTypePanel& panel, int picture) {
    panel.imgsymbolsel[picture - 1]->click();
    Sstab* window = sstabForm();
    EXPECT_NE(window, nullptr);
    EXPECT_EQ(window->windowState().picture, picture);
    return *window;
  }
  void showPage(Sstab& window, int page) {
    ASSERT_TRUE(window.sstaboption()->isTabEnabled(page)) << page;
    window.sstaboption()->setCurrentIndex(page);
  }
  void step(gui::SpinArrows* arrows, int times) {
    ASSERT_TRUE(arrows->isEnabled());
    for (int i = 0; i < times; ++i) arrows->upArrow()->click();
  }
  bool waitForRecalculation(GameTypePanel& panel) {
    return RunUntil([&] { return !panel.recalculating(); }, 50000000);
  }
};

TEST_F(PictureFeaturesEndToEnd, FeaturesDesignedInThePictureWindowArePlayedAndValued) {
  Playdesk& desk = start();
  // The design has features, so only a sampled return can value it.
  game().gameSettings[slot::monteCarloSpins] = kSampleSpins;
  press(desk, Qt::Key_Return);
  ASSERT_EQ(playdeskForm(), nullptr);
  GameTypePanel* panel = gametypeForm();
  ASSERT_NE(panel, nullptr);

  // Free games: triples of the picture on any reel, two times the prize for
  // six games, not reset by a new trigger up to six sequences.
  {
    Sstab& window = openPicture(*panel, kFreeGamesPicture);
    EXPECT_FALSE(window.sstaboption()->isTabEnabled(FreeSpinsTwoTab));
    showPage(window, FreeGamesTab);
    window.chkenablefreegame()->click();
    EXPECT_FALSE(window.sstaboption()->isTabEnabled(FreeSpinsOneTab));
    window.optfreegameany()->click();
    EXPECT_EQ(game().featurePictures[0], kFreeGamesPicture);
    EXPECT_EQ(window.lblgamspn(2)->text(), "5");
    step(window.spngamspn(0), 1);
    step(window.spngamspn(2), 1);
    window.mischkgamespin(1)->click();
    EXPECT_EQ(window.lblgamspn(3)->text(), "5");
    step(window.spngamspn(3), 1);
    EXPECT_EQ(window.lblgamspn(3)->text(), "6");
    press(window, Qt::Key_Return);  // Enter on the feature page accepts with its values
    EXPECT_EQ(sstabForm(), nullptr);
  }
  ASSERT_EQ(gametypeForm(), panel);
  EXPECT_EQ(game().freeGamesParams[0], (std::array<int, 10>{0, 2, 0, 0, 0, 1, 2, 0, 6, 6}));

  // Free spins: pairs on any reel and triples from reel 1; naturals only,
  // four spins a sequence at the usual prize.
  {
    Sstab& window = openPicture(*panel, kFreeSpinsPicture);
    EXPECT_FALSE(window.sstaboption()->isTabEnabled(FreeSpinsTwoTab));
    showPage(window, FreeSpinsOneTab);
    window.spinOption(PairsRow, AnyReel)->click();
    EXPECT_TRUE(window.sstaboption()->isTabEnabled(FreeSpinsTwoTab));
    EXPECT_FALSE(window.sstaboption()->isTabEnabled(FreeGamesTab));
    window.spinOption(TriplesRow, StartingReels)->click();
    EXPECT_TRUE(window.chkspin(2)->isEnabled());
    EXPECT_EQ(window.windowState().freeSpinChoiceCount, 2);
    EXPECT_EQ(game().featurePictures[2], kFreeSpinsPicture);

    showPage(window, GeneralTab);
    window.cmdok()->click();
    ASSERT_EQ(sstabForm(), &window) << "Accept waits until the sequence rules have been seen";
    EXPECT_EQ(window.cmdok()->text(), "Spin(2) settings?");
    showPage(window, FreeSpinsTwoTab);
    EXPECT_EQ(window.cmdok()->text(), "Accept");
    EXPECT_EQ(window.lblgamspn(4)->text(), "1");
    EXPECT_EQ(window.lblgamspn(6)->text(), "3");
    step(window.spngamspn(11), 1);
    window.mischkgamespin(5)->click();
    showPage(window, GeneralTab);
    window.cmdok()->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(sstabForm(), nullptr);
  }
  ASSERT_EQ(gametypeForm(), panel);
  // The panel, active again, takes up the changed owners.
  ASSERT_TRUE(RunUntil([&] { return panel->isActiveWindow() && panel->model().contenderCount == 2; }, 100000));
  EXPECT_EQ(game().freeSpinsParams[0],
            (std::array<int, 16>{0, 2, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 1, 0, 4, 0}));
  EXPECT_EQ(game().featurePictures, (std::array<int, 4>{kFreeGamesPicture, 0, kFreeSpinsPicture, 0}));

  // The contention row lists both owners, the higher picture lowest; a click
  // on the lowest promotes it, so play tests the free-games picture first.
  EXPECT_EQ(panel->model().contenderCount, 2);
  EXPECT_EQ(game().featurePictureOrder, (std::array<int, 4>{kFreeGamesPicture, kFreeSpinsPicture, 0, 0}));
  ASSERT_TRUE(panel->imggamespin[0]->isVisible());
  panel->imggamespin[0]->click();
  const std::array<int, 4> order{kFreeSpinsPicture, kFreeGamesPicture, 0, 0};
  EXPECT_EQ(game().featurePictureOrder, order);

  panel->cmdgametype[4]->click();
  ASSERT_TRUE(waitForRecalculation(*panel));
  ASSERT_TRUE(panel->cmdgametype[0]->isEnabled());
  const int returnWhole = game().gameSettings[slot::returnWhole];
  const int returnFraction = game().gameSettings[slot::returnFraction];
  EXPECT_GT(returnWhole, 100) << "six doubled free games on a frequent triple pay well over the stake";
  panel->cmdgametype[0]->click();  // Save & Quit
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(gametypeForm(), nullptr);
  ASSERT_NE(playdeskForm(), nullptr);
  ASSERT_TRUE(RunUntil([&] { return DeskIdle(*playdeskForm()); }));
  quit(*playdeskForm());

  // The saved profile holds exactly what was set.
  game() = GameDefinition{};
  ASSERT_TRUE(LoadGameInputs());
  const GameDefinition saved = game();
  EXPECT_EQ(saved.featurePictures, (std::array<int, 4>{kFreeGamesPicture, 0, kFreeSpinsPicture, 0}));
  EXPECT_EQ(saved.featureSlotBClaimed, (std::array<Flag, 2>{kFalse, kFalse}));
  EXPECT_EQ(saved.featurePictureOrder, order);
  EXPECT_EQ(saved.freeGamesParams[0], (std::array<int, 10>{0, 2, 0, 0, 0, 1, 2, 0, 6, 6}));
  EXPECT_EQ(saved.freeSpinsParams[0], (std::array<int, 16>{0, 2, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 1, 0, 4, 0}));
  EXPECT_EQ(saved.gameSettings[slot::returnWhole], returnWhole);
  EXPECT_EQ(saved.gameSettings[slot::returnFraction], returnFraction);

  // The return stored is the one the sampled return gives for the saved design.
  // Both contenders stand in the saved order.
  GameDefinition design = saved;
  int contenders = 0;
  CountFeaturePictures(contenders, design);
  EXPECT_EQ(contenders, 2);
  SampledReturnOptions options;
  options.seed = ClockRunSeed();
  SettingsArray direct = saved.gameSettings;
  ASSERT_TRUE(StoreSampledReturn(SimulateReturn(design, options), direct));
  EXPECT_EQ(direct[slot::returnWhole], returnWhole);
  EXPECT_EQ(direct[slot::returnFraction], returnFraction);

  // Played from the saved profile, both features start.
  Playdesk* again = &start();
  const int gamesBefore = game().gameSettings[slot::freeGamesPlayed];
  const int spinsBefore = game().gameSettings[slot::freeSpinsPlayed];
  for (int n = 0; n < 400 && game().gameSettings[slot::gameOver] != 1; ++n) {
    if (game().gameSettings[slot::freeGamesPlayed] > gamesBefore &&
        game().gameSettings[slot::freeSpinsPlayed] > spinsBefore)
      break;
    spin(*again);
  }
  EXPECT_GT(game().gameSettings[slot::freeGamesPlayed], gamesBefore);
  EXPECT_GT(game().gameSettings[slot::freeSpinsPlayed], spinsBefore);
  quit(*again);
}

}  // namespace
}  // namespace tavlero::screen::test
