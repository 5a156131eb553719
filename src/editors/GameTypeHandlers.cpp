// The check boxes, option buttons and spin arrows of the configuration panel.
#include "editors/GameTypeModel.h"

#include "editors/GameTypeSteps.h"
#include "store/SettingSlots.h"

namespace tavlero::editors {
namespace {

using namespace slot;

SettingsArray& settings() { return game().gameSettings; }

}  // namespace

// Does nothing while loadControls has handlersEnabled off. The caller has already put the new tick
// into controls, so the cases only carry out what follows from it.
void GameTypeModel::checkBoxClicked(int index) {
  if (play().handlersEnabled != kTrue) return;
  if (recalcState == RecalcFreshCurrent) recalcState = RecalcFreshChanged;
  switch (index) {
    case 0: jackpotClicked(); break;
    case 1: moneyBackClicked(); break;
    case 2: settings()[featureBonusOnOriginLine] = controls.featureBonusTicked ? 1 : 0; break;
    default: break;
  }
}

// The direction comes from jackpotBoxOn, not from the tick, so each call flips the state.
// jackpotEnabled itself is written later, by storeControls.
void GameTypeModel::jackpotClicked() {
  SettingsArray& s = settings();
  const bool on = !jackpotBoxOn;
  if (on) {
    // The pot restarts from the start amount shown; switching off puts back 500 and a growth of 5
    // tenths.
    s[jackpotPot] = controls.value[jackpotStartBox];
    s[jackpotIncrementTenths] = controls.value[jackpotGrowthBox];
  } else {
    s[jackpotIncrementTenths] = 5;
    s[jackpotPot] = 500;
    s[jackpotPotTenths] = 0;
  }
  controls.enabled[jackpotStartBox] = controls.enabled[jackpotGrowthBox] = on;
  jackpotBoxOn = on;
}

void GameTypeModel::moneyBackClicked() {
  SettingsArray& s = settings();
  const bool on = !moneyBackBoxOn;
  controls.value[moneyBackThresholdBox] = 1;
  if (on) {
    controls.value[moneyBackSpinsBox] = 10;
  } else {
    // Zero spins is how the feature is stored as off: storeControls copies this value and
    // loadControls ticks the box only above zero.
    controls.value[moneyBackSpinsBox] = 0;
    s[moneyBackReturnWhole] = s[moneyBackReturnFraction] = s[moneyBackStep] = 0;
  }
  controls.enabled[moneyBackThresholdBox] = controls.enabled[moneyBackSpinsBox] = on;
  moneyBackBoxOn = on;
}

void GameTypeModel::optionClicked(int index) {
  if (play().handlersEnabled != kTrue) return;
  if (recalcState == RecalcFreshCurrent) recalcState = RecalcFreshChanged;
  controls.saveQuitTooltip.clear();
  controls.saveQuitCaption = QStringLiteral("Save && &Quit");
  switch (index) {
    case 0:
      controls.allWinsPay = false;
      // With no sampled return on record, paying only the highest win has no figure to show, so
      // recalculation is closed as well. Any nonzero count, even a negative one, leaves the figure
      // alone.
      if (settings()[monteCarloSpins] == 0) {
        view.figure = QStringLiteral("N/A");
        view.figureEnabled = view.remarkEnabled = view.recalcEnabled = false;
      }
      break;
    case 1:
      controls.allWinsPay = true;
      showReturnFigure();
      break;
    case 2:
    case 3: {
      const bool substituter = index == 2;
      controls.substituterPays = substituter;
      controls.enabled[substituteMultiplierBox] = substituter;
      controls.enabled[naturalsMultiplierBox] = !substituter;
      // Both multipliers restart at 1, so the one being closed keeps no earlier choice.
      controls.value[substituteMultiplierBox] = controls.value[naturalsMultiplierBox] = 1;
      break;
    }
    default: break;
  }
}

void GameTypeModel::spinArrow(int box, bool up) {
  if (toolWindowOpen()) return;
  if (box < 0 || box >= kGameTypeBoxes) return;
  if (recalcState == RecalcFreshCurrent) recalcState = RecalcFreshChanged;
  // These two kinds of box have their own steps and must leave before boundedStep. The start cash
  // test below is reached only because that box is numbered under firstBetMultiplierBox.
  if (box == jackpotStartBox) return jackpotStartArrow(up);
  if (box >= firstBetMultiplierBox) return betMultiplierArrowClicked(box, up);
  int& value = controls.value[box];
  value = boundedStep(box, value, up);
  if (box == startCashBox) {
    newGameConfirmPending = false;
    controls.newGameTooltip.clear();
    nextGameStartCash = value;
    showStartCash();
  }
}

// An empty step leaves everything as it is. Otherwise the pot follows the start amount with its
// tenths cleared, which is the state in which storeControls draws a new trigger number.
void GameTypeModel::jackpotStartArrow(bool up) {
  const auto next = jackpotStartStep(controls.value[jackpotStartBox], up);
  if (!next) return;
  controls.value[jackpotStartBox] = *next;
  settings()[jackpotPot] = *next;
  settings()[jackpotPotTenths] = 0;
}

void GameTypeModel::betMultiplierArrowClicked(int box, bool up) {
  BetMultiplierBoxes boxes;
  for (int i = 0; i < 5; ++i) {
    boxes.values[i] = controls.value[firstBetMultiplierBox + i];
    boxes.enabled[i] = controls.enabled[firstBetMultiplierBox + i];
  }
  // Zero marks the chosen multiplier as lost; storeControls turns it into 1, the first choice.
  if (betMultiplierArrow(boxes, box, up)) settings()[betMultiplierIndex] = 0;
  for (int i = 0; i < 5; ++i) {
    controls.value[firstBetMultiplierBox + i] = boxes.values[i];
    controls.enabled[firstBetMultiplierBox + i] = boxes.enabled[i];
  }
}

}  // namespace tavlero::editors
