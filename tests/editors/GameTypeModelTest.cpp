// The configuration panel's load, store and control handlers, on game()
// without a window.
#include "editors/GameTypeModel.h"
#include "editors/GameTypeSteps.h"
#include "platform/MessageService.h"
#include "store/SettingSlots.h"

#include <gtest/gtest.h>

namespace tavlero::editors {
namespace {

using namespace slot;

// Tests the model against the global game and play state. Each test starts from a fresh definition
// with a small set of known settings, and then either changes settings and calls load(), or
// changes controls and calls the handlers directly.
class GameTypeModelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Both objects are global and outlive a test, so they are replaced here. Otherwise settings
    // made by one test would reach the next.
    game() = GameDefinition{};
    play() = PlayState{};
    play().returnIsCurrent = kTrue;
    storeState().decimalSeparator = QStringLiteral(".");
    game().pictureCount = 3;
    s()[allWinsPay] = 1;
    s()[substituteMultiplier] = 2;
    // Three choices in use, 1, 2 and 5, which appear in boxes 7, 8 and 9.
    s()[betMultiplierChoices] = 1;
    s()[betMultiplierChoices + 1] = 2;
    s()[betMultiplierChoices + 2] = 5;
    s()[jackpotStartAmount] = 250;
    s()[jackpotIncrementTenths] = 3;
    // Two amounts in one number: the thousands hold the current game's starting cash and the last
    // three digits the next game's. 250250 means 250 for both.
    s()[packedStartCash] = 250250;
  }
  SettingsArray& s() { return game().gameSettings; }

  GameTypeModel model;
  ScopedScriptedMessages boxes;
};

TEST_F(GameTypeModelTest, SmallSampleSizesGrowToFiftyThousandAtLoad) {
  // Sizes from 1 to 49999 are raised to 50000. Zero and negative values are kept as they are, and
  // so is anything from 50000 up.
  const std::pair<int, int> cases[] = {{1, 50000}, {49999, 50000}, {0, 0}, {-7, -7}, {50000, 50000}, {80000, 80000}};
  for (auto [before, after] : cases) {
    s()[monteCarloSpins] = before;
    model.load();
    EXPECT_EQ(s()[monteCarloSpins], after) << before;
  }
}

TEST_F(GameTypeModelTest, LoadShowsTheSettings) {
  s()[screenFlowState] = -4;
  s()[jackpotEnabled] = 1;
  s()[moneyBackSpins] = 12;
  s()[moneyBackThreshold] = 3;
  s()[featureBonusOnOriginLine] = 1;
  // Splits into 50 for the current game and 300 for the next, so a mix-up of the two halves would
  // show: the box must read 300 and currentGameStartCash 50.
  s()[packedStartCash] = 50300;
  model.load();
  const GameTypeControls& c = model.controls;
  EXPECT_EQ(s()[screenFlowState], 0);
  EXPECT_EQ((std::array<int, 5>{c.value[7], c.value[8], c.value[9], c.value[10], c.value[11]}),
            (std::array<int, 5>{1, 2, 5, 0, 0}));
  // Box 10 is the first free one after the choices 1, 2 and 5 and stays open, so that a fourth can
  // be added. Box 11 is closed until box 10 is in use.
  EXPECT_TRUE(c.enabled[10]);
  EXPECT_FALSE(c.enabled[11]);
  EXPECT_TRUE(c.substituterPays);
  EXPECT_EQ(c.value[substituteMultiplierBox], 2);
  // The multiplier that does not apply shows 1 and its arrows are closed.
  EXPECT_EQ(c.value[naturalsMultiplierBox], 1);
  EXPECT_TRUE(c.enabled[substituteMultiplierBox]);
  EXPECT_FALSE(c.enabled[naturalsMultiplierBox]);
  EXPECT_TRUE(c.jackpotTicked && model.jackpotBoxOn && c.enabled[jackpotStartBox]);
  EXPECT_TRUE(c.moneyBackTicked && model.moneyBackBoxOn);
  EXPECT_EQ(c.value[moneyBackThresholdBox], 3);
  EXPECT_EQ(c.value[moneyBackSpinsBox], 12);
  EXPECT_TRUE(c.featureBonusTicked);
  EXPECT_EQ(c.value[startCashBox], 300);
  EXPECT_EQ(model.currentGameStartCash, 50);
  // The check box handler ignores clicks while this flag is off, so load() has to leave it on.
  EXPECT_EQ(play().handlersEnabled, kTrue);
}

TEST_F(GameTypeModelTest, StartCashRemarksAndColours) {
  struct Case {
    int cash;
    const char* remark;
    int colour;
    int labelColour;
  };
  const Case cases[] = {
      {100, "(This is my hard earned cash, you know)", 0xFFFF00, 0xFFFF00},
      {300, "(Its probably worth the extra investment)", kButtonFaceColour, kButtonTextColour},
      {450, "(What else is my money good for?)", 0x80FF, 0x80FF},
  };
  for (const Case& c : cases) {
    // The same amount goes into both halves, for example 100 * 1000 + 100 = 100100. The three
    // amounts each fall into a different remark and colour.
    s()[packedStartCash] = c.cash * 1000 + c.cash;
    model.load();
    EXPECT_TRUE(model.controls.newGameCaption.endsWith(QLatin1String(c.remark))) << c.cash;
    EXPECT_EQ(model.controls.newGameColour, c.colour);
    EXPECT_EQ(model.controls.cashLabelColour, c.labelColour);
  }
}

TEST_F(GameTypeModelTest, ANewGameBeingBuiltCannotBeCancelledOrRestarted) {
  // With the flow in state 5 the load closes both buttons.
  s()[screenFlowState] = 5;
  model.load();
  EXPECT_FALSE(model.controls.cancelEnabled);
  EXPECT_FALSE(model.controls.newGameEnabled);
}

TEST_F(GameTypeModelTest, ChosenStartCashAppliesAtOnceOnlyBeforeAnythingIsPlayed) {
  model.load();
  // Two steps of 50 take 250 to 350. With no paid spin played, the store also changes the cash in
  // hand and both halves of the packed number.
  model.spinArrow(startCashBox, true);
  model.spinArrow(startCashBox, true);
  model.storeControls();
  EXPECT_EQ(s()[savedCash], 350);
  EXPECT_EQ(s()[packedStartCash], 350350);

  s()[packedStartCash] = 250250;
  s()[savedCash] = 180;
  // One paid spin is enough to protect the running game: its cash stays at 180 and its half of the
  // number at 250, while the next game's half becomes 300, giving 250300.
  s()[paidSpinsPlayed] = 1;
  model.load();
  model.spinArrow(startCashBox, true);
  model.storeControls();
  EXPECT_EQ(s()[savedCash], 180);
  EXPECT_EQ(s()[packedStartCash], 250300);
}

TEST_F(GameTypeModelTest, DamagedPackedCashNeverStoresNoCash) {
  // Zero unpacks to no cash in either half. The load and store together replace it with 250, so a
  // game cannot start with nothing.
  s()[packedStartCash] = 0;
  model.load();
  model.storeControls();
  EXPECT_EQ(s()[savedCash], 250);
  EXPECT_EQ(s()[packedStartCash], 250250);
}

TEST_F(GameTypeModelTest, CashArrowsStopAtTheirEndsAndCancelAPendingNewGame) {
  s()[packedStartCash] = 500500;
  model.load();
  model.newGameConfirmPending = true;
  model.controls.newGameTooltip = QStringLiteral("Click to confirm & Scores will be written to Hall_of_Fame");
  // The box is already at its top of 500 and does not move, but the arrow still withdraws the
  // pending confirmation and its tooltip.
  model.spinArrow(startCashBox, true);
  EXPECT_EQ(model.controls.value[startCashBox], 500);
  EXPECT_FALSE(model.newGameConfirmPending);
  EXPECT_TRUE(model.controls.newGameTooltip.isEmpty());
}

TEST_F(GameTypeModelTest, JackpotArrowsSetThePotExceptAtTheirLimits) {
  s()[jackpotEnabled] = 1;
  s()[jackpotStartAmount] = 1000;
  s()[jackpotPot] = 777;
  model.load();
  // At 1000 there is no further step, so the pot keeps its 777. The step down to 750 is a real one
  // and overwrites the pot with the new start amount.
  model.spinArrow(jackpotStartBox, true);
  EXPECT_EQ(model.controls.value[jackpotStartBox], 1000);
  EXPECT_EQ(s()[jackpotPot], 777);
  model.spinArrow(jackpotStartBox, false);
  EXPECT_EQ(model.controls.value[jackpotStartBox], 750);
  EXPECT_EQ(s()[jackpotPot], 750);

  s()[jackpotStartAmount] = 1;
  model.load();
  // Unlike the upper end, the lower one counts as a step although the box stays at 1, so the pot
  // is set to 1.
  model.spinArrow(jackpotStartBox, false);
  EXPECT_EQ(model.controls.value[jackpotStartBox], 1);
  EXPECT_EQ(s()[jackpotPot], 1);
}

TEST_F(GameTypeModelTest, JackpotBoxResetsOrTakesThePot) {
  s()[jackpotEnabled] = 1;
  s()[jackpotPot] = 1234;
  s()[jackpotPotTenths] = 7;
  model.load();
  // The handler reads the tick from the controls, so the test sets it before the call, as a window
  // would.
  model.controls.jackpotTicked = false;
  model.checkBoxClicked(0);
  // Unticking writes 500 and 5 to the settings and clears the tenths, but leaves the boxes alone.
  // That is why ticking again can bring back 250 and 3 from them.
  EXPECT_EQ(s()[jackpotPot], 500);
  EXPECT_EQ(s()[jackpotIncrementTenths], 5);
  EXPECT_EQ(s()[jackpotPotTenths], 0);
  EXPECT_FALSE(model.controls.enabled[jackpotStartBox]);
  model.controls.jackpotTicked = true;
  model.checkBoxClicked(0);
  EXPECT_EQ(s()[jackpotPot], 250);
  EXPECT_EQ(s()[jackpotIncrementTenths], 3);
  EXPECT_TRUE(model.controls.enabled[jackpotGrowthBox]);
}

TEST_F(GameTypeModelTest, MoneyBackBoxShowsItsDefaultsAndClearsItsReturn) {
  model.load();
  model.controls.moneyBackTicked = true;
  model.checkBoxClicked(1);
  EXPECT_EQ(model.controls.value[moneyBackThresholdBox], 1);
  EXPECT_EQ(model.controls.value[moneyBackSpinsBox], 10);
  s()[moneyBackReturnWhole] = 97;
  s()[moneyBackReturnFraction] = 5;
  s()[moneyBackStep] = 3;
  // Unticking sets the spins to 0, which is also what the store writes for the switched-off
  // feature. The return figures and the step are cleared at once, without waiting for the store.
  model.controls.moneyBackTicked = false;
  model.checkBoxClicked(1);
  EXPECT_EQ(model.controls.value[moneyBackThresholdBox], 1);
  EXPECT_EQ(model.controls.value[moneyBackSpinsBox], 0);
  EXPECT_EQ(s()[moneyBackReturnWhole], 0);
  EXPECT_EQ(s()[moneyBackReturnFraction], 0);
  EXPECT_EQ(s()[moneyBackStep], 0);
  model.storeControls();
  EXPECT_EQ(s()[moneyBackSpins], 0);
}

TEST_F(GameTypeModelTest, MultiplierOptionsResetBothValues) {
  model.load();
  model.spinArrow(substituteMultiplierBox, true);
  EXPECT_EQ(model.controls.value[substituteMultiplierBox], 3);
  model.spinArrow(substituteMultiplierBox, true);
  EXPECT_EQ(model.controls.value[substituteMultiplierBox], 3);
  // Choosing the other option puts both boxes back to 1, so the 3 reached before is lost, and
  // swaps which of them is open. On storing, the multiplier not in use becomes 0 although its box
  // shows 1.
  model.optionClicked(3);
  EXPECT_EQ(model.controls.value[substituteMultiplierBox], 1);
  EXPECT_EQ(model.controls.value[naturalsMultiplierBox], 1);
  EXPECT_TRUE(model.controls.enabled[naturalsMultiplierBox]);
  EXPECT_FALSE(model.controls.enabled[substituteMultiplierBox]);
  model.spinArrow(naturalsMultiplierBox, true);
  model.storeControls();
  EXPECT_EQ(s()[naturalsMultiplier], 2);
  EXPECT_EQ(s()[substituteMultiplier], 0);
}

TEST_F(GameTypeModelTest, BetMultiplierChangeMakesTheFirstChoiceTheOneInUse) {
  s()[betMultiplierIndex] = 3;
  model.load();
  // Taking the third choice from 5 to 4 clears the index at once, since it may no longer point at
  // the same value. The store then turns 0 into 1, the first choice.
  model.spinArrow(9, false);
  EXPECT_EQ(s()[betMultiplierIndex], 0);
  model.storeControls();
  EXPECT_EQ(s()[betMultiplierIndex], 1);
  EXPECT_EQ(s()[betMultiplierChoices + 2], 4);
}

TEST_F(GameTypeModelTest, ArrowsDoNothingUnderAToolWindow) {
  model.load();
  // The model asks this callback when an arrow is used. Box 8 is tried as well because the bet
  // multipliers follow other step rules than the cash box.
  model.toolWindowOpen = [] { return true; };
  model.spinArrow(startCashBox, true);
  model.spinArrow(8, true);
  EXPECT_EQ(model.controls.value[startCashBox], 250);
  EXPECT_EQ(model.controls.value[8], 2);
  // Check boxes still act.
  model.controls.featureBonusTicked = true;
  model.checkBoxClicked(2);
  EXPECT_EQ(s()[featureBonusOnOriginLine], 1);
}

TEST_F(GameTypeModelTest, JackpotStoreDrawsATriggerOnlyForAFreshPot) {
  s()[jackpotEnabled] = 1;
  s()[jackpotStartAmount] = 100;
  // An empty pot is filled with the start amount and gets a trigger number. The number is drawn,
  // so the test can check its range and not its value. A pot that already holds 150 keeps its
  // trigger, even a negative one.
  s()[jackpotPot] = 0;
  model.load();
  model.storeControls();
  EXPECT_EQ(s()[jackpotPot], 100);
  EXPECT_GE(s()[jackpotTriggerNumber], 1);
  EXPECT_LE(s()[jackpotTriggerNumber], 2000);
  s()[jackpotPot] = 150;
  s()[jackpotTriggerNumber] = -3;
  model.storeControls();
  EXPECT_EQ(s()[jackpotTriggerNumber], -3);
}

TEST_F(GameTypeModelTest, ControlHandlersWaitForTheLoad) {
  model.load();
  // Has to come after load(), which switches the flag on. The click is then dropped and the
  // setting stays 0.
  play().handlersEnabled = kFalse;
  model.controls.featureBonusTicked = true;
  model.checkBoxClicked(2);
  EXPECT_EQ(s()[featureBonusOnOriginLine], 0);
}

}  // namespace
}  // namespace tavlero::editors
