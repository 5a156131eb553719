// The picture-properties window on the shipped profile: a picture's pay rule
// and prize edited through the window's controls, accepted, saved, reloaded,
// and played and valued with the edit.

#include "editors/Sstab.h"

#include "../platform/RegistryTestSupport.h"
#include "PictureDesigns.h"
#include "app/ScreenFlow.h"
#include "app/wiring/WindowWiring.h"
#include "platform/MessageService.h"
#include "platform/gui/SpinArrows.h"
#include "returns/ExactReturn.h"
#include "rules/RulesContext.h"
#include "rules/SpinEvaluation.h"
#include "store/GameDatabase.h"
#include "store/GameRecords.h"
#include "support/ButtonChanges.h"
#include "support/ScopedEnvironment.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QKeyEvent>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace tavlero;

namespace {

QApplication& application() {
  // QApplication keeps references to argc and argv for as long as it lives, so they have to be
  // static.
  static int argc = 1;
  static char name[] = "test_editors";
  static char* argv[] = {name, nullptr};
  // A process can hold only one application object, so an existing one is reused. It is never
  // deleted, because later tests in the same process need it as well.
  if (!QCoreApplication::instance()) new QApplication(argc, argv);
  return *qApp;
}

QString shippedDirectory() {
  return QDir::cleanPath(QStringLiteral(TAVLERO_TEST_DATA_DIR) + QStringLiteral("/../../data/share"));
}

// The line records of line 0 with the reels' middle row showing `middle`.
std::vector<std::pair<int, int>> middleLineWins(const GameDefinition& shown, const std::array<int, 5>& middle) {
  // Works on a copy, so placing the wanted pictures on the strips does not alter the design being
  // asked about.
  GameDefinition def = shown;
  // Strip index 9 goes with the stop position of 10 set below: together they put the chosen
  // picture in the middle row of each reel.
  for (int r = 0; r < kReels; ++r) def.reelStrips[r][9] = middle[r];
  RulesContext ctx(def);
  ctx.overrideLinesBet(0);
  // The tables are refreshed after the bet override and before the evaluation, which reads them.
  ctx.refreshTables();
  ctx.reelStops.fill(10);
  ctx.spinDirection = 1;
  ctx.reelLastDirection.fill(1);
  LineWinCounts counts{};
  LineWins wins{};
  EvaluateSpinPrizes(ctx, counts, wins);
  std::vector<std::pair<int, int>> records;
  for (int e = 1; e <= counts[0]; ++e) records.emplace_back(wins[0][e][winPictureField], wins[0][e][prizeColumnField]);
  return records;
}

// Runs the real picture window against a temporary copy of the shipped game data. The window
// handlers are wired as in the program, except that opening the game type panel only adds to
// panelOpened.
class SstabTest : public ::testing::Test {
 protected:
  void SetUp() override {
    application();
    // Data and configuration paths are turned to temporary folders before anything is loaded, so a
    // test neither reads nor changes the user's own profile.
    environment.set("XDG_DATA_HOME", QFile::encodeName(home.filePath("data")));
    environment.set("XDG_CONFIG_HOME", QFile::encodeName(home.filePath("config")));
    environment.set("TAVLERO_SHARE_DIR", QFile::encodeName(shippedDirectory()));
    ASSERT_TRUE(QFile::copy(shippedDirectory() + "/Default/Slotdata.kvx", profile.filePath("Slotdata.kvx")));
    // The copy takes over the permissions of its source, which may be read-only; saving needs
    // write access.
    QFile::setPermissions(profile.filePath("Slotdata.kvx"), QFile::ReadOwner | QFile::WriteOwner);
    storeState().dataDirPrefix = profile.path() + "/";
    game() = GameDefinition{};
    play() = PlayState{};
    // Handlers are global, so those of an earlier test go first. The opener for the panel has to
    // be set after wireWindows(), or the program's own would replace it.
    clearWindowHandlers();
    wireWindows();
    setWindowOpener(FlowWindow::GameTypePanel, [this](int) { ++panelOpened; });
  }
  void TearDown() override {
    // The window goes before the handlers it may still use. sstabForm() is null when a test has
    // closed it already, and deleting null does nothing.
    delete sstabForm();
    clearWindowHandlers();
  }

  // A five-reel picture paying left to right, with no substitution and no scatter role.
  int plainPicture() const {
    const GameDefinition& def = game();
    // Searches from the last picture down and gives 0 if none fits, which is why callers assert a
    // positive result before using it. A plain picture keeps the edit readable: no substitute or
    // scatter rule can affect which wins it gets.
    for (int p = def.pictureCount; p >= 1; --p) {
      const auto& row = def.prizeTable[p];
      bool substitution = false;
      for (int g = 1; g <= def.pictureCount; ++g)
        substitution = substitution || def.substitutesFor[p][g] == kTrue || def.substitutesFor[g][p] == kTrue;
      if (row[presenceClassColumn] == 0 && row[scatterColumn] == 0 && row[paysLeftToRightColumn] == 1 &&
          !substitution && row[threeOfAKindColumn] > 0)
        return p;
    }
    return 0;
  }

  QTemporaryDir home, profile;
  test::ScopedEnvironment environment;
  ScopedScriptedMessages boxes;
  test::RecordingProcesses processes;
  int panelOpened = 0;
};

}  // namespace

TEST_F(SstabTest, EditedPayRuleAndPrizeAreSavedPlayedAndValued) {
  ASSERT_TRUE(LoadGameInputs());
  const int p = plainPicture();
  ASSERT_GT(p, 0) << "the shipped machine has a plain left-to-right picture";
  // A second picture that differs from p, to fill the places where p must not appear.
  const int filler = p == 1 ? 2 : 1;
  // Picture p stands on reels 2, 4 and 5. The gap at reel 1 breaks a left-to-right win, while any
  // position still counts three, so this one row tells the two rules apart.
  const std::array<int, 5> middle{filler, p, filler, p, p};
  auto paysThree = [&](const GameDefinition& def) {
    for (auto [picture, column] : middleLineWins(def, middle))
      if (picture == p && column == threeOfAKindColumn) return true;
    return false;
  };
  EXPECT_FALSE(paysThree(game())) << "left to right: reels 2, 4 and 5 do not pay";
  // Valued before the window opens, to show at the end that the edit really changed the return.
  const ExactReturnResult before = CalculateExactReturn(game(), game().reelPictureCounts, game().pictureCount);
  ASSERT_TRUE(before.completed);

  ASSERT_TRUE(openWindow(FlowWindow::PictureProperties, p));
  Sstab* window = sstabForm();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->windowTitle(), "Picture Properties");
  EXPECT_EQ(play().currentPictureNumber, p);
  EXPECT_TRUE(window->optgeneral(1)->isChecked());
  EXPECT_EQ(window->optgeneral(1)->text(), "Left to right pays");
  EXPECT_EQ(window->sstaboption()->tabText(3), "Free Spins (2)");

  // Option 0 is any position. Picking it must also close the box chkgeneral(1), which does not go
  // with that rule.
  window->optgeneral(0)->click();
  EXPECT_TRUE(window->optgeneral(0)->isChecked()) << window->optgeneral(0)->toolTip().toStdString();
  EXPECT_FALSE(window->chkgeneral(1)->isEnabled());
  const int three = game().prizeTable[p][threeOfAKindColumn];
  window->prizeArrows(2)->upArrow()->click();
  // The prize may already be at its upper limit, where the up arrow does nothing; then the down
  // arrow is used. The test needs only a different value, not a particular one.
  if (game().prizeTable[p][threeOfAKindColumn] == three) window->prizeArrows(2)->downArrow()->click();
  const int edited = game().prizeTable[p][threeOfAKindColumn];
  ASSERT_NE(edited, three) << "the prize for three moves one way or the other";
  EXPECT_EQ(window->lblprize(2)->text(), QString::number(edited));
  // The value with the edit still in memory is what the reloaded game must reproduce.
  const ExactReturnResult inMemory = CalculateExactReturn(game(), game().reelPictureCounts, game().pictureCount);

  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QCoreApplication::sendEvent(window, &escape);  // Esc accepts
  // The accepted window is removed by a deferred delete, which normally waits for the event loop.
  // No loop runs here, so the delete is carried out by hand before sstabForm() is checked.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(sstabForm(), nullptr);
  EXPECT_EQ(panelOpened, 1);

  ASSERT_TRUE(SaveGameInputs());
  // Memory is emptied between save and load, so that what is checked afterwards can only come from
  // the file.
  game() = GameDefinition{};
  ASSERT_TRUE(LoadGameInputs());
  const auto& row = game().prizeTable[p];
  EXPECT_EQ(row[paysAnyPositionColumn], 1);
  EXPECT_EQ(row[paysLeftToRightColumn], 0);
  EXPECT_EQ(row[threeOfAKindColumn], edited);
  EXPECT_TRUE(paysThree(game())) << "any position: three anywhere on the line pay";

  const ExactReturnResult after = CalculateExactReturn(game(), game().reelPictureCounts, game().pictureCount);
  ASSERT_TRUE(after.completed);
  // The same sum as in memory means that nothing of the edit was lost in the file, and a sum other
  // than the first means that the edit counts.
  EXPECT_EQ(after.lineWinSum, inMemory.lineWinSum);
  EXPECT_NE(after.lineWinSum, before.lineWinSum);
}

TEST_F(SstabTest, SubstituteClickShowsItsMarkerAndRefusalsAsTooltips) {
  ASSERT_TRUE(LoadGameInputs());
  const int p = plainPicture();
  ASSERT_GT(p, 0);
  Sstab& window = ShowPictureProperties(p);
  // Asking again for the same picture must give back the open window and not create a second one.
  EXPECT_EQ(&ShowPictureProperties(p), &window) << "one window at a time";
  EXPECT_FALSE(window.imgtinythumb(p - 1)->isVisible()) << "the picture's own thumbnail is hidden";
  for (int i = game().pictureCount; i < kMaxPictures; ++i) EXPECT_FALSE(window.tinyshape(i)->isVisible());
  for (int q = 1; q <= game().pictureCount; ++q) {
    if (q == p) continue;
    // A click on a thumbnail is a toggle. If the pick is accepted, the tooltip stays empty and a
    // second click takes it back, so the next picture starts without substitutes. If it is
    // refused, the reason has to be in the tooltip.
    window.imgtinythumb(q - 1)->click();
    if (game().substitutesFor[p][q] == kTrue) {
      EXPECT_TRUE(window.imgtinythumb(q - 1)->toolTip().isEmpty());
      // A picture that substitutes for another cannot become a scatter, so that box closes as long
      // as the pick stands.
      EXPECT_FALSE(window.chkgeneral(0)->isEnabled());
      window.imgtinythumb(q - 1)->click();
      EXPECT_EQ(game().substitutesFor[p][q], kFalse);
    } else {
      EXPECT_FALSE(window.imgtinythumb(q - 1)->toolTip().isEmpty()) << "refused pick " << q;
    }
  }
  window.cmdok()->click();
}

TEST_F(SstabTest, ClaimingAScatterUnticksMiddleThreesAndAcceptRegistersIt) {
  game() = tavlero::testing::fiveReelDesign(4);
  GameDefinition& def = game();
  // Without this mark the scatter box would not be open for picture 3.
  def.substituteReels[3][0] = kTrue;  // marked as a scatter by the reel configuration
  def.prizeTable[3][paysMiddleThreesColumn] = 1;
  Sstab& window = ShowPictureProperties(3);
  ASSERT_TRUE(window.chkgeneral(0)->isEnabled());
  ASSERT_TRUE(window.chkgeneral(2)->isChecked());
  // One click has to change several things: the scatter rule is set, middle threes is cleared and
  // its box closed, and the prize for one falls to zero.
  window.chkgeneral(0)->click();
  EXPECT_EQ(def.prizeTable[3][scatterColumn], 1);
  EXPECT_FALSE(window.chkgeneral(2)->isChecked()) << "the box follows the cleared middle-threes rule";
  EXPECT_FALSE(window.chkgeneral(2)->isEnabled());
  EXPECT_FALSE(window.prizeArrows(4)->isEnabled()) << "a scatter pays nothing for one";
  EXPECT_EQ(window.lblprize(4)->text(), "0");
  // The prize row changes at once, but the scatter list is checked after accepting. It then holds
  // picture 3 in field 2 and its two stops in field 1.
  window.cmdok()->click();
  EXPECT_EQ(def.scatterCount, 1);
  EXPECT_EQ(def.scatterList[1][2], 3);
  EXPECT_EQ(def.scatterList[1][1], 2);
  EXPECT_EQ(def.scatterStopsPerReel, 2);
  EXPECT_EQ(panelOpened, 1);
}

TEST_F(SstabTest, BoxesAndOptionsFollowEveryWayOfChangingThem) {
  // Runs the same steps for each way a button can change, so that no handler depends on a mouse
  // click alone.
  for (test::ButtonChange way : test::kButtonChanges) {
    SCOPED_TRACE(test::describe(way));
    game() = tavlero::testing::fiveReelDesign(4);
    GameDefinition& def = game();
    def.substituteReels[3][0] = kTrue;
    def.prizeTable[3][paysMiddleThreesColumn] = 1;
    Sstab& window = ShowPictureProperties(3);
    ASSERT_TRUE(test::changeButton(window.chkgeneral(0), way));
    EXPECT_EQ(def.prizeTable[3][scatterColumn], 1);
    EXPECT_FALSE(window.chkgeneral(2)->isChecked()) << "the middle-threes rule followed";

    window.sstaboption()->setCurrentIndex(FreeGamesTab);
    // The order matters: the start options open only after the page's enabling box is ticked, and
    // choosing one makes picture 3 the owner in the first feature slot.
    ASSERT_TRUE(test::changeButton(window.chkenablefreegame(), way));
    EXPECT_TRUE(window.optfreegame123()->isEnabled());
    ASSERT_TRUE(test::changeButton(window.optfreegame123(), way));
    EXPECT_EQ(def.featurePictures[0], 3);
    // Deleted directly, without accepting, so the next round gets a new window for its new design
    // and not the one still open.
    delete sstabForm();
  }
}

TEST_F(SstabTest, FreeGamesPageShowsItsRulesAndEscapeKeepsItsValues) {
  game() = tavlero::testing::fiveReelDesign(4);
  GameDefinition& def = game();
  Sstab& window = ShowPictureProperties(3);
  EXPECT_FALSE(window.sstaboption()->isTabEnabled(FreeSpinsTwoTab));
  window.sstaboption()->setCurrentIndex(FreeGamesTab);
  QWidget* page = window.sstaboption()->currentWidget();
  EXPECT_TRUE(window.optfreegame123()->isVisibleTo(page));
  EXPECT_FALSE(window.optfreegame123()->isEnabled());
  // Before the feature is enabled the value labels hold a single blank, not a zero, so an unused
  // page shows no rules.
  EXPECT_EQ(window.lblgamspn(0)->text(), " ");
  window.chkenablefreegame()->click();
  EXPECT_TRUE(window.optfreegame123()->isEnabled());
  // Enabling free games closes the free-spins page, so a picture cannot take up both kinds of
  // feature in this window.
  EXPECT_FALSE(window.sstaboption()->isTabEnabled(FreeSpinsOneTab));
  window.optfreegame123()->click();
  EXPECT_EQ(def.featurePictures[0], 3);
  // Choosing the start fills in the default values 1, 0, 5 and 0. They show at once, before any of
  // them has been edited.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(window.lblgamspn(i)->text(), QString::number(std::array{1, 0, 5, 0}[i]));
  EXPECT_TRUE(window.mischkgamespin(2)->isEnabled());
  window.mischkgamespin(2)->click();
  // The arrow works only after its box is ticked: the third value goes from 5 to 6, and the
  // fourth, not ticked, stays closed.
  window.spngamspn(2)->upArrow()->click();
  EXPECT_EQ(window.lblgamspn(2)->text(), "6");
  EXPECT_FALSE(window.spngamspn(3)->isEnabled());
  window.optfreegameany()->click();
  EXPECT_FALSE(window.mischkgamespin(2)->isEnabled());
  EXPECT_EQ(window.lblgamspn(2)->text(), "6") << "switching the start keeps the values";
  // The folder has to exist before the picture is saved, because saving does not create it.
  QDir().mkpath(QCoreApplication::applicationDirPath() + QStringLiteral("/../artifacts/editors"));
  window.grab().save(QCoreApplication::applicationDirPath() + QStringLiteral("/../artifacts/editors/sstab-free-games.png"));

  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QCoreApplication::sendEvent(&window, &escape);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(sstabForm(), nullptr);
  // The last four entries are the values from the labels, 1, 0, 6 and 0. The 6 at index 8 is the
  // raised value, which survived both the change of start and the Esc key.
  EXPECT_EQ(def.freeGamesParams[0], (std::array<int, 10>{0, 2, 0, 0, 0, 0, 1, 0, 6, 0}));
}

TEST_F(SstabTest, FreeSpinPagesOfAFourReelPictureOfferItsPatterns) {
  game() = tavlero::testing::fiveReelDesign(4);
  GameDefinition& def = game();
  // With one reel missing the picture can have at most four in a row of combinations, so the page
  // must offer a different set of patterns than for five reels.
  def.prizeTable[2][presenceClassColumn] = 16;  // all reels but reel 4
  // Picture 4 already holds the third feature slot, so picture 2 has to take the fourth, and its
  // rules go to freeSpinsParams[1] and not to row 0.
  def.featurePictures = {0, 0, 4, 0};
  Sstab& window = ShowPictureProperties(2);
  window.sstaboption()->setCurrentIndex(FreeSpinsOneTab);
  QWidget* page = window.sstaboption()->currentWidget();
  EXPECT_EQ(window.spinOption(PairsRow, NoFreeSpin)->text(), "Select option on pair combinations");
  EXPECT_FALSE(window.spinOption(FoursRow, StartingReels)->isVisibleTo(page));
  EXPECT_TRUE(window.spinOption(FoursRow, AnyReel)->isVisibleTo(page));
  EXPECT_TRUE(window.chkspin(1)->isVisibleTo(page) && window.chkspin(1)->isEnabled());
  EXPECT_FALSE(window.chkspin(0)->isVisibleTo(page));
  // The row is first set to any reel, so that the tick on the next line has something to move: it
  // must switch the choice to the starting reels.
  window.spinOption(PairsRow, AnyReel)->click();
  window.chkspin(1)->click();
  EXPECT_TRUE(window.spinOption(PairsRow, StartingReels)->isChecked()) << "the box moves the row to reels 1 and 2";
  EXPECT_EQ(def.featurePictures, (std::array<int, 4>{0, 0, 4, 2})) << "slot A is another picture's";
  // The second page opens only once a pattern has been chosen on the first; before that there is
  // no free-spin rule for it to describe.
  EXPECT_TRUE(window.sstaboption()->isTabEnabled(FreeSpinsTwoTab));
  window.grab().save(QCoreApplication::applicationDirPath() + QStringLiteral("/../artifacts/editors/sstab-free-spins-1.png"));
  window.sstaboption()->setCurrentIndex(FreeSpinsTwoTab);
  // The defaults 3 and 5 in labels 6 and 7 end up as the last two entries of the rule row checked
  // at the end.
  EXPECT_EQ(window.lblgamspn(6)->text(), "3");
  window.mischkgamespin(6)->click();
  EXPECT_EQ(window.lblgamspn(7)->text(), "5");
  EXPECT_TRUE(window.spngamspn(12)->isEnabled());
  window.grab().save(QCoreApplication::applicationDirPath() + QStringLiteral("/../artifacts/editors/sstab-free-spins-2.png"));
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  // Return accepts the window as Esc does, and the deferred delete again has to be carried out by
  // hand.
  QCoreApplication::sendEvent(&window, &enter);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(sstabForm(), nullptr);
  EXPECT_EQ(def.freeSpinsParams[1], (std::array<int, 16>{0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 3, 5}));
}
