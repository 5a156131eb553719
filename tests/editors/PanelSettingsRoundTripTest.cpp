// Every setting the panel edits, changed through its controls, saved into
// the profile's game database and read back.
#include "ShippedProfile.h"

#include "editors/GameTypeModel.h"
#include "editors/GameTypeSteps.h"
#include "store/SettingSlots.h"

namespace tavlero::editors::test {
namespace {

using namespace slot;

// Adds nothing to ShippedProfile; it gives these tests a suite name of their own on that fixture.
class PanelSettingsRoundTrip : public ShippedProfile {};

TEST_F(PanelSettingsRoundTrip, EveryPanelSettingSurvivesSaveAndLoad) {
  // A reference to the live array, not a copy, so the checks after reload() read what the game
  // holds then.
  SettingsArray& s = game().gameSettings;
  s[baseDataFlag] = 0;  // a profile past its first run: the load keeps its settings
  s[paidSpinsPlayed] = 0;
  s[freeGamesPlayed] = s[freeSpinsPlayed] = s[statsResetCount] = 0;
  s[jackpotEnabled] = 0;
  s[jackpotStartAmount] = 250;
  s[moneyBackSpins] = 0;
  s[substituteMultiplier] = 1;
  s[betMultiplierChoices] = 1;
  for (int i = 1; i < 5; ++i) s[betMultiplierChoices + i] = 0;
  s[allWinsPay] = 1;
  s[featureBonusOnOriginLine] = 0;
  s[packedStartCash] = 250250;

  GameTypeModel model;
  model.load();
  // The ticked flag has to be set before checkBoxClicked(), which is told the number of the box
  // but not its new state.
  model.controls.jackpotTicked = true;
  model.checkBoxClicked(0);
  for (int n = 0; n < 3; ++n) model.spinArrow(jackpotStartBox, true);   // 250 -> 1000
  for (int n = 0; n < 2; ++n) model.spinArrow(jackpotGrowthBox, true);
  model.controls.moneyBackTicked = true;
  model.checkBoxClicked(1);
  model.spinArrow(moneyBackThresholdBox, true);                        // 1 -> 2
  // The setting started at 0; ticking the box brought it to 10, so one step down leaves 9.
  model.spinArrow(moneyBackSpinsBox, false);                           // 10 -> 9
  // Option 3 moves the choice from the substitute's multiplier to the naturals one, hence
  // substituteMultiplier 0 and naturalsMultiplier 2 after the reload.
  model.optionClicked(3);
  model.spinArrow(naturalsMultiplierBox, true);                        // 2
  model.controls.allWinsPay = false;
  model.optionClicked(0);
  model.controls.featureBonusTicked = true;
  model.checkBoxClicked(2);
  model.spinArrow(8, true);                                            // 1, 2
  model.spinArrow(9, true);                                            // 1, 2, 3
  model.spinArrow(9, true);                                            // 1, 2, 4
  model.spinArrow(startCashBox, false);                                // 200
  // Puts the controls into the settings, so it has to run before SaveGameInputs(), which is not
  // given the model.
  model.storeControls();
  // Taken from the model instead of written as a number: the test is about the round trip, not
  // about the size of a growth step.
  const int growth = model.controls.value[jackpotGrowthBox];

  ASSERT_TRUE(SaveGameInputs());
  ASSERT_TRUE(reload());
  EXPECT_EQ(s[jackpotEnabled], 1);
  EXPECT_EQ(s[jackpotStartAmount], 1000);
  EXPECT_EQ(s[jackpotIncrementTenths], growth);
  EXPECT_EQ(s[moneyBackThreshold], 2);
  EXPECT_EQ(s[moneyBackSpins], 9);
  EXPECT_EQ(s[naturalsMultiplier], 2);
  EXPECT_EQ(s[substituteMultiplier], 0);
  EXPECT_EQ(s[allWinsPay], 0);
  EXPECT_EQ(s[featureBonusOnOriginLine], 1);
  EXPECT_EQ((std::array<int, 5>{s[21], s[22], s[23], s[24], s[25]}), (std::array<int, 5>{1, 2, 4, 0, 0}));
  EXPECT_EQ(s[betMultiplierIndex], 1);
  EXPECT_EQ(s[savedCash], 200);
  // The amount appears twice, as thousands and as units: 200 * 1000 + 200 = 200200, just as 250
  // was packed as 250250 above.
  EXPECT_EQ(s[packedStartCash], 200200);

  GameTypeModel again;
  // A fresh model knows nothing of the clicks above, so equal values and enabled flags must come
  // from the reloaded settings.
  again.load();
  for (int box = 0; box < kGameTypeBoxes; ++box) EXPECT_EQ(again.controls.value[box], model.controls.value[box]) << box;
  for (int box = 0; box < kGameTypeBoxes; ++box)
    EXPECT_EQ(again.controls.enabled[box], model.controls.enabled[box]) << box;
  EXPECT_EQ(again.controls.allWinsPay, false);
  EXPECT_EQ(again.controls.substituterPays, false);
  EXPECT_TRUE(again.controls.jackpotTicked && again.controls.moneyBackTicked && again.controls.featureBonusTicked);
}

}  // namespace
}  // namespace tavlero::editors::test
