// The return figure's rules: when it can be shown, when it goes stale, the
// demand for a recalculation and the check Save & Quit makes.
#include "editors/GameTypeModel.h"
#include "platform/MessageService.h"
#include "store/SettingSlots.h"

#include <gtest/gtest.h>
#include <functional>
#include <tuple>

namespace tavlero::editors {
namespace {

using namespace slot;

// Drives GameTypeModel without a window or a real calculation: tests edit the shared game() and
// play() records, call the model as the panel would, and hand it results built by hand. The base
// state is an unplayed four-picture game in exact mode, with a return of 92.05 and a no-prize
// chance of 7.05.
class ReturnStateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // game() and play() outlive a single test, so both are reset here. Some tests also call SetUp
    // again inside a loop to give each case the same start.
    game() = GameDefinition{};
    play() = PlayState{};
    play().returnIsCurrent = kTrue;
    storeState().decimalSeparator = QStringLiteral(".");
    game().pictureCount = 4;
    s()[allWinsPay] = 1;
    s()[betMultiplierChoices] = 1;
    s()[packedStartCash] = 250250;
    setReturn(92, 5, 1);  // 92.05
    s()[noPrizeChanceWhole] = 7;
    s()[noPrizeChanceFraction] = 5;
    s()[noPrizeChanceFractionZeros] = 1;
  }
  SettingsArray& s() { return game().gameSettings; }
  // The fraction is kept as an integer plus the number of zeros in front of it. So (92, 5, 1) is
  // 92.05, while (92, 5, 0) would be 92.5.
  void setReturn(int whole, int fraction, int zeros) {
    s()[returnWhole] = whole;
    s()[returnFraction] = fraction;
    s()[returnFractionZeros] = zeros;
  }
  // Paid spins separate a played game from a fresh one. A fresh game must be recalculated before
  // the check passes, while a played one needs it only when something relevant changed or the
  // figure is unusable.
  void played() { s()[paidSpinsPlayed] = 10; }

  GameTypeModel model;
  ScopedScriptedMessages boxes;
};

TEST_F(ReturnStateTest, ExactModeShowsTheFigureWithRemarkColourAndTooltip) {
  model.load();
  EXPECT_EQ(model.view.figure, QStringLiteral("92.05"));
  EXPECT_EQ(model.view.figureTooltip, QStringLiteral("%Chance of no prize : 7.05"));
  EXPECT_EQ(model.view.remark, QStringLiteral("Maximum expected % return (nudge me with a nylon broom)"));
  EXPECT_EQ(model.view.figureColour, kButtonTextColour);
  EXPECT_TRUE(model.view.recalcEnabled);
}

TEST_F(ReturnStateTest, RemarkFollowsTheIntegerPart) {
  // The values sit on the edges of the bands: 79 is the last of the low remark, 80 the first of
  // the middle one, and 100 already belongs to the high one.
  const std::tuple<int, const char*, int> cases[] = {
      {79, "Maximum expected % return (hit me with a +6 studded flail)", 0xFFFF00},
      {80, "Maximum expected % return (nudge me with a nylon broom)", kButtonTextColour},
      {100, "Maximum expected % return (flick me with a matchstick)", 0x80FF},
  };
  for (auto [whole, remark, colour] : cases) {
    setReturn(whole, 0, 0);
    model.load();
    EXPECT_EQ(model.view.figure, QString::number(whole));
    EXPECT_EQ(model.view.remark, QLatin1String(remark));
    EXPECT_EQ(model.view.figureColour, colour);
  }
}

TEST_F(ReturnStateTest, MoneyBackFigureKeepsItsLeadingZeros) {
  // A non-zero number of money-back spins switches the display to the money-back figure, so 7.05
  // appears although the plain return is still 92.05.
  s()[moneyBackSpins] = 10;
  s()[moneyBackReturnWhole] = 7;
  s()[moneyBackReturnFraction] = 5;
  s()[moneyBackReturnFractionZeros] = 1;
  model.load();
  EXPECT_EQ(model.view.figure, QStringLiteral("7.05"));
}

// Exact mode needs all wins paying, no feature owner and no substitution.
TEST_F(ReturnStateTest, ExactGateShowsNotAvailableOtherwise) {
  // Reloads the model and checks the whole disabled state. Each case below breaks one condition
  // and is undone before the next, so a failure points to a single cause.
  auto expectNotAvailable = [&](const char* why) {
    model.load();
    EXPECT_EQ(model.view.figure, QStringLiteral("N/A")) << why;
    EXPECT_FALSE(model.view.figureEnabled) << why;
    EXPECT_FALSE(model.view.remarkEnabled) << why;
    EXPECT_FALSE(model.view.recalcEnabled) << why;
    EXPECT_EQ(model.view.remark, QStringLiteral("Select Sample Size in General Options")) << why;
  };
  game().substitutesFor[2][3] = kTrue;
  expectNotAvailable("substitution");
  game().substitutesFor[2][3] = kFalse;
  game().featurePictures[2] = 4;
  expectNotAvailable("feature owner");
  game().featurePictures[2] = 0;
  s()[allWinsPay] = 0;
  expectNotAvailable("highest win pays");
  // A substitution among pictures no longer in use does not count.
  s()[allWinsPay] = 1;
  // With pictureCount at 4, pictures 5 and 6 are outside the design, and the gate must look only
  // at pairs within the count.
  game().substitutesFor[5][6] = kTrue;
  model.load();
  EXPECT_EQ(model.view.figure, QStringLiteral("92.05"));
  // With a sample size any design shows its figure.
  game().substitutesFor[2][3] = kTrue;
  // The substitution between pictures 2 and 3 would block exact mode, but a non-zero spin count
  // bypasses the gate.
  s()[monteCarloSpins] = 50000;
  model.load();
  EXPECT_EQ(model.view.figure, QStringLiteral("92.05"));
  EXPECT_TRUE(model.view.recalcEnabled);
}

TEST_F(ReturnStateTest, HighestWinPaysInExactModeShowsNotAvailableAtOnce) {
  model.load();
  // Option 0 selects highest win pays and option 1 all wins pay. No load() comes between click and
  // check, so the click itself must refresh the display, and the stored figure must survive for
  // the way back.
  model.optionClicked(0);
  EXPECT_EQ(model.view.figure, QStringLiteral("N/A"));
  EXPECT_FALSE(model.view.recalcEnabled);
  model.optionClicked(1);
  EXPECT_EQ(model.view.figure, QStringLiteral("92.05"));
  EXPECT_TRUE(model.view.recalcEnabled);
}

TEST_F(ReturnStateTest, NotAvailableFigureIsZeroedAndPassesTheCheck) {
  game().substitutesFor[1][2] = kTrue;
  model.load();
  EXPECT_TRUE(model.returnCheck());
  // The loop relies on the slots from returnWhole to noPrizeChanceFraction being consecutive. A
  // figure shown as N/A is cleared from the settings, so no old return is saved with a design it
  // does not describe.
  for (int n = returnWhole; n <= noPrizeChanceFraction; ++n) EXPECT_EQ(s()[n], 0) << n;
}

TEST_F(ReturnStateTest, FreshGameMustBeRecalculatedOncePerVisit) {
  model.load();
  // The check does more than answer: on failure it raises the demand, changes the remark and
  // tooltip, and marks the return as not current.
  EXPECT_FALSE(model.returnCheck());
  EXPECT_TRUE(model.demandShows());
  EXPECT_EQ(model.view.remark, QStringLiteral("You need to Recalculate Return to continue"));
  EXPECT_EQ(model.controls.saveQuitTooltip, QStringLiteral("You need to Recalculate Return to continue"));
  EXPECT_EQ(play().returnIsCurrent, kFalse);
  EXPECT_FALSE(model.returnCheck());  // inert while the mark shows
  model.beginRecalculation();
  // The result is filled in by hand, so finishExactRecalculation is tested without running the
  // calculation. Completed must be set, or the result would not count as a success.
  ExactReturnResult result;
  result.completed = true;
  result.figures.returnPercent = 95.5f;
  result.figures.noPrizeChance = 60.0f;
  model.finishExactRecalculation(result);
  EXPECT_FALSE(model.demandShows());
  EXPECT_EQ(model.recalcState, RecalcFreshCurrent);
  EXPECT_TRUE(model.returnCheck());
  // Any change afterwards needs another recalculation.
  model.spinArrow(3, true);
  EXPECT_EQ(model.recalcState, RecalcFreshChanged);
  EXPECT_FALSE(model.returnCheck());
}

TEST_F(ReturnStateTest, FigureThatReadsAsZeroDemands) {
  played();
  // The game counts as played, so the figure alone causes the demand and not the rule for fresh
  // games.
  setReturn(0, 4, 0);  // 0.4 reads as 0
  model.load();
  EXPECT_FALSE(model.returnCheck());
  EXPECT_TRUE(model.demandShows());
  // The demand raised by the first half is cleared by hand, because the check keeps failing while
  // it shows.
  play().returnRecalculationDemanded = kFalse;
  play().returnIsCurrent = kTrue;
  setReturn(0, 9999, 0);  // below one per cent, stored as 0.9999: reads as 1
  // The loaded copies are the baseline a played game is compared with. They are brought up to date
  // so that the edits made here do not count as changes to the design.
  game().loadedGameSettings = game().gameSettings;
  game().loadedPrizeTable = game().prizeTable;
  EXPECT_TRUE(model.returnCheck());
}

TEST_F(ReturnStateTest, FigureIsReadFromTheSettingsWhateverTheSeparator) {
  played();
  storeState().decimalSeparator = QStringLiteral(",");
  setReturn(0, 6, 0);
  model.load();
  // The text carries the comma, but figureValue() works from the integer slots, so 0.6 still
  // rounds to 1 and no text is parsed.
  EXPECT_EQ(model.view.figure, QStringLiteral("0,6"));
  EXPECT_EQ(model.figureValue(), 1);
  // The slots are changed without a reload, and the next call sees the new value. Ties go to the
  // even neighbour: 2.5 gives 2 and 3.5 gives 4. The leading zero makes the last case 3.05, which
  // is no tie and gives 3.
  setReturn(2, 5, 0);
  EXPECT_EQ(model.figureValue(), 2);  // half to even
  setReturn(3, 5, 0);
  EXPECT_EQ(model.figureValue(), 4);
  setReturn(3, 5, 1);                 // 3.05
  EXPECT_EQ(model.figureValue(), 3);
}

TEST_F(ReturnStateTest, PlayedGameDemandsForEachWatchedChange) {
  played();
  struct Change {
    const char* name;
    std::function<void(GameTypeModel&)> apply;
  };
  // The first entries go through the model's controls and must reach the settings by way of
  // storeControls(). The last two edit game() directly, as a change made outside this panel would.
  const Change changes[] = {
      {"multiplier", [](GameTypeModel& m) { m.optionClicked(3); m.spinArrow(6, true); }},
      {"pay mode", [](GameTypeModel& m) { m.controls.allWinsPay = false; m.optionClicked(0); }},
      {"bet choice", [](GameTypeModel& m) { m.spinArrow(8, true); }},
      {"jackpot", [](GameTypeModel& m) { m.controls.jackpotTicked = true; m.checkBoxClicked(0); }},
      {"money back", [](GameTypeModel& m) { m.controls.moneyBackTicked = true; m.checkBoxClicked(1); }},
      {"prize", [](GameTypeModel&) { game().prizeTable[2][7] += 5; }},
      {"reels", [](GameTypeModel&) { game().gameSettings[reelChangeCount] += 1; }},
  };
  s()[monteCarloSpins] = 50000;  // every design shows its figure
  for (const Change& change : changes) {
    // Every case starts from a fresh state, since the change and the demand of the previous one
    // would otherwise make the check fail by themselves.
    SetUp();
    played();
    s()[monteCarloSpins] = 50000;
    // The baseline is taken after the last edit to the settings and before load(), so the only
    // difference found later is the one the case makes.
    game().loadedGameSettings = game().gameSettings;
    game().loadedPrizeTable = game().prizeTable;
    // A new model drops the ticks and choices that the previous case left in the controls.
    model = GameTypeModel{};
    model.load();
    // Storing untouched controls must not look like a change, which the check on the next line
    // proves. The second storeControls() carries the case's edit into game().
    model.storeControls();
    EXPECT_TRUE(model.returnCheck()) << change.name << " unchanged";
    change.apply(model);
    model.storeControls();
    EXPECT_FALSE(model.returnCheck()) << change.name;
    EXPECT_TRUE(model.demandShows()) << change.name;
  }
}

TEST_F(ReturnStateTest, SampledReturnGoesStaleOnFeatureSubstitutionAndOrderChanges) {
  struct Change {
    const char* name;
    std::function<void()> apply;
    bool stale;
  };
  // The stale flag says whether activate() should find the sample outdated. Rules belong to their
  // owner and not to a position: if two owners trade places and take their rules along, each
  // picture behaves as before and the sample stays valid.
  const Change changes[] = {
      {"free-games rule", [] { game().freeGamesParams[0][3] += 1; }, true},
      {"free-spins rule", [] { game().freeSpinsParams[1][12] += 1; }, true},
      {"free-games owner", [] { game().featurePictures[0] = 3; }, true},
      {"substitution", [] { game().substitutesFor[1][4] = kTrue; }, true},
      {"contention order", [] { std::swap(game().featurePictureOrder[0], game().featurePictureOrder[1]); }, true},
      {"owners swapped with their rules",
       [] {
         std::swap(game().featurePictures[0], game().featurePictures[1]);
         std::swap(game().freeGamesParams[0], game().freeGamesParams[1]);
       },
       false},
      {"owners swapped without their rules", [] { std::swap(game().featurePictures[0], game().featurePictures[1]); },
       true},
  };
  for (const Change& change : changes) {
    SetUp();
    played();
    s()[monteCarloSpins] = 50000;
    // Pictures 1 and 2 own the first two features, with picture 2 ahead in the order. The two rule
    // rows differ, so swapping the owners without the rows really gives each picture other rules.
    game().featurePictures = {1, 2, 0, 0};
    game().featurePictureOrder = {2, 1, 0, 0};
    game().freeGamesParams[0] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    game().freeGamesParams[1] = {0, 9, 8, 7, 6, 5, 4, 3, 2, 1};
    model = GameTypeModel{};
    // load() records the design that activate() compares with, so the change has to come between
    // the two calls.
    model.load();
    change.apply();
    model.activate();
    // Staleness is stored as the sign of the spin count: 50000 becomes -50000, which keeps the
    // sample size for the next run.
    EXPECT_EQ(s()[monteCarloSpins], change.stale ? -50000 : 50000) << change.name;
  }
}

TEST_F(ReturnStateTest, FreshGameSampleIsNotMarkedStale) {
  // played() is left out on purpose. The same rule change that flips the sign in a played game
  // leaves it alone here, because a fresh game has to be recalculated anyway.
  s()[monteCarloSpins] = 50000;
  model.load();
  game().freeGamesParams[0][3] += 1;
  model.activate();
  EXPECT_EQ(s()[monteCarloSpins], 50000);
}

TEST_F(ReturnStateTest, StaleSampleDemandsAtSaveAndQuit) {
  played();
  // Nothing else differs from the loaded game, so the minus sign alone has to raise the demand.
  s()[monteCarloSpins] = -50000;
  model.load();
  EXPECT_FALSE(model.returnCheck());
  EXPECT_TRUE(model.demandShows());
}

TEST_F(ReturnStateTest, ExactCalculationWithNegativeCountsKeepsTheDemand) {
  model.load();
  model.beginRecalculation();
  ExactReturnResult result;
  result.completed = true;
  // The calculation ran to its end but met a negative count. Such a result is treated as neither
  // success nor failure: its figure is stored and the user is told, but it does not satisfy the
  // demand.
  result.negativeCount = true;
  result.figures.returnPercent = 88.0f;
  model.finishExactRecalculation(result);
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_TRUE(boxes.shown[0].text.startsWith(QLatin1String("VOG Generation failed with negative probability")));
  EXPECT_EQ(s()[returnWhole], 88);  // stored as computed
  EXPECT_TRUE(model.demandShows());
  EXPECT_EQ(play().returnIsCurrent, kFalse);
  EXPECT_FALSE(model.view.busy);
  EXPECT_FALSE(model.returnCheck());
}

TEST_F(ReturnStateTest, FailedCalculationStoresNothingAndIsReported) {
  played();
  s()[monteCarloSpins] = -50000;
  model.load();
  model.storeControls();
  // The snapshot holds the negative spin count. beginRecalculation turns it to 50000, and the
  // failed finish has to bring back -50000, or an outdated figure would pass as current.
  const SettingsArray before = s();
  model.beginRecalculation();
  EXPECT_EQ(s()[monteCarloSpins], 50000);
  SampledReturnResult result;
  // completed is left unset and only the failure text is given; that text must turn up in the
  // message box.
  result.failure = QStringLiteral("overflow");
  model.finishSampledRecalculation(result);
  EXPECT_EQ(s(), before);  // the stale mark is back as well
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_TRUE(boxes.shown[0].text.contains(QLatin1String("overflow")));
  EXPECT_TRUE(model.demandShows());
  EXPECT_FALSE(model.view.busy);
  EXPECT_EQ(model.view.recalcCaption, QStringLiteral("&Recalculate Return Now"));
}

TEST_F(ReturnStateTest, RecalculationAfterReelEditsMovesTheFlowOn) {
  // A finished recalculation takes the screen flow from 3 to 4. The step is checked only after the
  // finish call, since between begin and finish the panel is merely busy.
  s()[screenFlowState] = 3;
  model.load();
  model.beginRecalculation();
  EXPECT_EQ(model.view.recalcCaption, QStringLiteral("Processing ...."));
  EXPECT_TRUE(model.view.busy);
  ExactReturnResult result;
  result.completed = true;
  result.figures.returnPercent = 90.0f;
  model.finishExactRecalculation(result);
  EXPECT_EQ(s()[screenFlowState], 4);
  EXPECT_EQ(play().returnIsCurrent, kTrue);
}

// The stored figure stops at 999.99: a return beyond it says so, and the
// tooltip gives the computed figure while it is known.
TEST_F(ReturnStateTest, AFigureAtItsLimitSaysItIsAtLeastThat) {
  model.load();
  model.beginRecalculation();
  ExactReturnResult result;
  result.completed = true;
  // 1234.5 is more than the slots can hold, so they keep 999.99 and the figure gets a leading ">".
  // The model still remembers the computed value and can put 1234.50 in the tooltip.
  result.figures.returnPercent = 1234.5f;
  result.figures.noPrizeChance = 20.0f;
  model.finishExactRecalculation(result);
  EXPECT_EQ(model.view.figure, QStringLiteral(">999.99"));
  EXPECT_TRUE(model.view.figureTooltip.startsWith(QLatin1String("Expected return: 1234.50 %\n%Chance of no prize : ")))
      << model.view.figureTooltip.toStdString();

  // Loaded again, only the stored figure is known.
  model.load();
  EXPECT_EQ(model.view.figure, QStringLiteral(">999.99"));
  model.showReturnFigure();
  EXPECT_EQ(model.view.figure, QStringLiteral(">999.99"));
  EXPECT_TRUE(model.view.figureTooltip.startsWith(QLatin1String("Expected return: at least 999.99 %\n")));

  // Just below the limit the figure is as stored.
  setReturn(999, 98, 0);
  model.load();
  model.showReturnFigure();
  EXPECT_EQ(model.view.figure, QStringLiteral("999.98"));
  EXPECT_FALSE(model.view.figureTooltip.contains(QLatin1String("Expected return")));
}

}  // namespace
}  // namespace tavlero::editors
