/*
 * Carries the game's settings into the panel's controls and back, and prepares the copy of the
 * game that a return calculation reads. load() keeps its own copy of the reels, puts the feature
 * slots in order and corrects the sample size before loadControls fills the controls, then
 * activate() brings the contention row and the figure up to date. While controls are being filled,
 * handlersEnabled is off so that click handlers stay quiet. Edits to most controls reach the
 * settings only through storeControls, so a command has to run that before it reads them.
 */
#include "editors/GameTypeModel.h"

#include "editors/FeatureContention.h"
#include "editors/PackedStartCash.h"
#include "editors/GameTypeSteps.h"
#include "platform/RandomSource.h"
#include "store/DecimalSettings.h"
#include "store/FeatureSlotOwners.h"
#include "store/PrizeTableHelpers.h"
#include "store/SettingSlots.h"

#include <cmath>

namespace tavlero::editors {
namespace {

using namespace slot;

SettingsArray& settings() { return game().gameSettings; }

// Sums of the statistics are 32-bit; a wrapped sum still reads as played.
bool gamePlayed(const SettingsArray& s) {
  // Widening the first term makes the whole sum 64-bit, so large counters cannot wrap round to
  // zero. A nonzero statsResetCount marks the game as played even when the three spin counters are
  // zero.
  const long long sum = static_cast<long long>(s[freeGamesPlayed]) + s[freeSpinsPlayed] + s[paidSpinsPlayed] +
                        s[statsResetCount];
  return sum != 0;
}

constexpr int kMinimumSample = 50000;

}  // namespace

void GameTypeModel::load() {
  // loadControls raises the two box flags but does not lower them, so they start lowered here.
  jackpotBoxOn = false;
  moneyBackBoxOn = false;
  newGameConfirmPending = false;
  const GameDefinition& def = game();
  // recalculationDesign hands out these copies, so later changes to the game's reels do not reach
  // a calculation started from this panel.
  panelPictureCount = def.pictureCount;
  panelReelPictureCounts = def.reelPictureCounts;
  panelReelStrips = def.reelStrips;
  // A feature left in slot B alone never reached play; moved to slot A it
  // does, and a sampled return taken without it is due again.
  const auto ownersBefore = game().featurePictures;
  NormaliseFeatureSlots(game());
  const bool ownersMoved = game().featurePictures != ownersBefore;
  // A fresh window shows no demand.
  play().returnRecalculationDemanded = kFalse;
  int& spins = settings()[monteCarloSpins];
  // Only positive counts are raised: 20000 becomes 50000, while zero and negative counts stay.
  if (spins > 0 && spins < kMinimumSample) spins = kMinimumSample;
  // The sign marks a sample as due again while keeping its size: 50000 becomes -50000. Testing for
  // a positive count keeps a second load from turning it back.
  if ((ownersMoved || storedSampledMoneyBackOutdated()) && spins > 0) spins = -spins;
  loadControls();
  if (settings()[screenFlowState] < 0) settings()[screenFlowState] = 0;
  activate();
  if (storedExactFiguresOutdated()) demandReturnRecalculation();
}

// The contention row comes first because the owners may have changed while another window was in
// front. Asking toolWindowOpen can also bring that window forward.
void GameTypeModel::activate() {
  if (toolWindowOpen()) return;
  updateContention();
  showReturnFigure();
}

void GameTypeModel::loadControls() {
  play().handlersEnabled = kFalse;
  const GameDefinition& def = game();
  const SettingsArray& s = def.gameSettings;
  // Everything is derived from the settings; a box of a switched-off feature
  // starts disabled, so a reload after a default profile leaves none stale.
  controls.enabled.fill(false);
  controls.enabled[startCashBox] = true;
  // States 5 and 6 mean a new game is being built, so there is nothing to cancel back to.
  if (s[screenFlowState] > 4) {
    controls.cancelEnabled = false;
    controls.newGameEnabled = false;
  }
  // A fresh game starts as changed even if nothing was touched, because no calculation has been
  // finished in this window yet.
  recalcState = gamePlayed(s) ? RecalcPlayedGame : RecalcFreshChanged;
  int figureSlot = 0, fractionSlot = 0, colour = 0;
  QString remark;
  MaxReturnCaption(s.data(), figureSlot, fractionSlot, colour, remark);
  computedReturn_.reset();
  view.figure = ShownReturnFigure(figureSlot, s, storeState().decimalSeparator);

  loadBetMultipliers(s);
  loadMultiplier(s);
  controls.allWinsPay = s[allWinsPay] != 0;

  controls.jackpotTicked = s[jackpotEnabled] == 1;
  if (controls.jackpotTicked) {
    controls.enabled[jackpotStartBox] = controls.enabled[jackpotGrowthBox] = true;
    jackpotBoxOn = true;
  }
  controls.value[jackpotStartBox] = s[jackpotStartAmount];
  controls.value[jackpotGrowthBox] = s[jackpotIncrementTenths];

  controls.moneyBackTicked = s[moneyBackSpins] > 0;
  if (controls.moneyBackTicked) {
    controls.enabled[moneyBackThresholdBox] = controls.enabled[moneyBackSpinsBox] = true;
    moneyBackBoxOn = true;
  }
  controls.featureBonusTicked = s[featureBonusOnOriginLine] == 1;
  controls.value[moneyBackThresholdBox] = s[moneyBackThreshold];
  controls.value[moneyBackSpinsBox] = s[moneyBackSpins];

  CountFeaturePictures(contenderCount);
  // Negative counts pass too, so a sample that is due again still gets a baseline. The feature
  // owners and their order are kept in either case, since updateContention compares against the
  // owners with or without a sample.
  if (s[monteCarloSpins] != 0) {
    sampleBaseline.freeGamesParams = def.freeGamesParams;
    sampleBaseline.freeSpinsParams = def.freeSpinsParams;
    sampleBaseline.substitutesFor = def.substitutesFor;
  }
  sampleBaseline.featurePictures = def.featurePictures;
  sampleBaseline.featurePictureOrder = def.featurePictureOrder;

  loadStartCash(s);
  play().handlersEnabled = kTrue;
}

// Each filled box opens the next one. Choices 2, 5, 0, 0, 0 show 2 and 5 and leave the third box
// open at 0, with the last two closed.
void GameTypeModel::loadBetMultipliers(const SettingsArray& s) {
  controls.enabled[firstBetMultiplierBox] = true;
  for (int box = firstBetMultiplierBox; box <= lastBetMultiplierBox; ++box) controls.value[box] = 0;
  for (int box = firstBetMultiplierBox; box <= lastBetMultiplierBox; ++box) {
    const int choice = s[betMultiplierChoices + box - firstBetMultiplierBox];
    if (choice <= 0) continue;
    if (box < lastBetMultiplierBox) {
      controls.enabled[box + 1] = true;
      controls.value[box + 1] = 0;
    }
    controls.value[box] = choice;
  }
}

// The mode is not stored by itself: storeControls writes 0 for the unused multiplier, so a
// substituter's multiplier of at least 1 means that mode.
void GameTypeModel::loadMultiplier(const SettingsArray& s) {
  controls.substituterPays = s[substituteMultiplier] >= 1;
  if (controls.substituterPays) {
    controls.enabled[substituteMultiplierBox] = true;
    controls.value[naturalsMultiplierBox] = 1;
    controls.value[substituteMultiplierBox] = s[substituteMultiplier];
  } else {
    controls.enabled[naturalsMultiplierBox] = true;
    controls.value[substituteMultiplierBox] = 1;
    controls.value[naturalsMultiplierBox] = s[naturalsMultiplier];
  }
}

void GameTypeModel::loadStartCash(const SettingsArray& s) {
  const StartCashPair cash = decodePackedStartCash(s[packedStartCash]);
  currentGameStartCash = cash.current;
  nextGameStartCash = cash.next;
  controls.value[startCashBox] = nextGameStartCash;
  showStartCash();
}

// newGameButtonText keeps the caption so that cancelNewGameConfirmation can restore it after "Sure
// ?". The face colour stands for no remark, and the label then takes the normal text colour.
void GameTypeModel::showStartCash() {
  StartingCashCaption(nextGameStartCash, controls.newGameColour, newGameButtonText);
  controls.newGameCaption = newGameButtonText;
  controls.cashLabelColour =
      controls.newGameColour == kButtonFaceColour ? kButtonTextColour : controls.newGameColour;
}

void GameTypeModel::storeControls() {
  SettingsArray& s = settings();
  s[allWinsPay] = controls.allWinsPay ? 1 : 0;
  for (int i = 0; i < 5; ++i) s[betMultiplierChoices + i] = controls.value[firstBetMultiplierBox + i];
  if (s[betMultiplierIndex] == 0) s[betMultiplierIndex] = 1;
  if (controls.substituterPays) {
    s[substituteMultiplier] = controls.value[substituteMultiplierBox];
    s[naturalsMultiplier] = 0;
  } else {
    s[naturalsMultiplier] = controls.value[naturalsMultiplierBox];
    s[substituteMultiplier] = 0;
  }
  s[jackpotEnabled] = controls.jackpotTicked ? 1 : 0;
  if (s[jackpotEnabled] == 1) {
    s[jackpotIncrementTenths] = controls.value[jackpotGrowthBox];
    s[jackpotStartAmount] = controls.value[jackpotStartBox];
    if (s[jackpotPot] == 0) s[jackpotPot] = s[jackpotStartAmount];
    // An untouched pot gets a new trigger on each store. A pot of 500 gives a range of 10000, and
    // a draw of 0.25 gives floor(2501.0) = 2501.
    if (s[jackpotStartAmount] == s[jackpotPot] && s[jackpotPotTenths] == 0) {
      const double r = randomSource().next();
      // Widened before multiplying, so a large pot times 20 does not overflow an int.
      const double range = static_cast<double>(static_cast<long long>(s[jackpotPot]) * 20);
      s[jackpotTriggerNumber] = static_cast<int>(std::floor(r * range + 1.0));
    }
  }
  s[moneyBackSpins] = controls.value[moneyBackSpinsBox];
  s[moneyBackThreshold] = controls.value[moneyBackThresholdBox];
  if (s[moneyBackSpins] == 0) s[moneyBackReturnWhole] = s[moneyBackReturnFraction] = 0;
  const int chosen = controls.value[startCashBox];
  // Before any play the choice is also this game's own start cash, so both halves and savedCash
  // take it. After that the current half is kept and only the next game's cash changes.
  if (!gamePlayed(s)) {
    s[savedCash] = chosen;
    s[packedStartCash] = encodePackedStartCash(chosen, chosen);
  } else {
    s[packedStartCash] = encodePackedStartCash(currentGameStartCash, chosen);
  }
}

// Returns an independent copy, so a run does not see later edits. The settings in it are those
// last stored, which is why controls must be stored first.
GameDefinition GameTypeModel::recalculationDesign() const {
  GameDefinition design = game();
  design.pictureList = {};  // pictures stay with the window's thread
  design.reelStrips = panelReelStrips;
  design.reelPictureCounts = panelReelPictureCounts;
  design.pictureCount = panelPictureCount;
  return design;
}

}  // namespace tavlero::editors
