/*
 * Takes a spin request through a fixed chain of steps that share the desk variables, the settings
 * array and the rules context. Two early steps can end the chain, the cash test and the limit
 * test, and both lie before the bet is charged. The direction is drawn between them because the
 * limit test needs it. After that a free spin and a paid or cheat spin take separate branches,
 * then join again for reels, meters, jackpot and media. The chain ends with waitimer running,
 * either on a feature pause or on the spinning stage.
 */
#include "screen/SpinPreparation.h"

#include "app/SoundAndMusic.h"
#include "platform/RandomSource.h"
#include "platform/gui/StyledButton.h"
#include "rules/RulesContext.h"
#include "screen/GameEnd.h"
#include "screen/MeterTexts.h"
#include "screen/Playdesk.h"
#include "screen/PrizePanel.h"
#include "screen/QuoteChoice.h"
#include "screen/ReelDisplay.h"
#include "screen/RulesCalls.h"
#include "screen/SpinMedia.h"
#include "screen/TitleBox.h"
#include "store/SettingSlots.h"

namespace tavlero::screen {
namespace {

SettingsArray& settings() { return game().gameSettings; }

// The values are matched to the fields of SpinCounters by position, so a change to the order here
// or in that struct must be made in both.
SpinCounters countersOf(const SettingsArray& s) {
  return {s[slot::spinsUpCount],  s[slot::freeGamesPlayed],       s[slot::freeSpinsPlayed],
          s[slot::paidSpinsPlayed], s[slot::betTotalPlayed],      s[slot::jackpotOpenCycleBets],
          s[slot::jackpotSpins],   s[slot::jackpotPot],           s[slot::jackpotPotTenths]};
}

void storeCounters(SettingsArray& s, const SpinCounters& c) {
  s[slot::spinsUpCount] = c.spinsUpCount;
  s[slot::freeGamesPlayed] = c.freeGamesPlayed;
  s[slot::freeSpinsPlayed] = c.freeSpinsPlayed;
  s[slot::paidSpinsPlayed] = c.paidSpinsPlayed;
  s[slot::betTotalPlayed] = c.betTotalPlayed;
  s[slot::jackpotOpenCycleBets] = c.jackpotOpenCycleBets;
  s[slot::jackpotSpins] = c.jackpotSpins;
  s[slot::jackpotPot] = c.jackpotPot;
  s[slot::jackpotPotTenths] = c.jackpotPotTenths;
}

}  // namespace

SpinPreparation::SpinPreparation(Playdesk& desk) : desk_(desk) {}

// Runs before the cash test, so a refused spin has already lost its buttons and key preview. The
// refusing branches then call activatectrls or the end-of-game display.
void SpinPreparation::lockScreen() {
  DeskVariables& v = desk_.v;
  desk_.timers.Prizeflash.stop();
  desk_.ui.TA->setEnabled(false);
  v.keyPreview = false;
  for (auto* button : desk_.ui.Candy) button->setEnabled(false);
  v.controlsLocked = kTrue;
  // stageFeatures subtracts this amount from the cash and judges it for money back, so a jackpot
  // from an earlier spin must not linger.
  v.jackpotWonThisSpin = 0;
  desk_.indicln();
  desk_.ui.lblprizemeter[1]->setToolTip(QString());
}

// A free game or free spin costs nothing, so only a paid spin needs the
// cash; an ended game takes no more spins.
bool SpinPreparation::affordable() {
  DeskVariables& v = desk_.v;
  QLabel* status = desk_.ui.lblmisc[4];
  if (settings()[slot::gameOver] == 1) {
    SetCaption(status, QStringLiteral("End_of_Game"));
    desk_.gameEnd().ShowEndOfGame();
    return false;
  }
  // The free counters are tested first, so a free spin passes even with cash 0. A bet equal to the
  // cash is accepted and leaves 0.
  if (v.freeGameNumber > 0 || v.freeSpinNumber > 0 || v.totalBet <= v.cash) return true;
  if (v.cash > 0) {
    SetCaption(status, QStringLiteral("Bet smaller please"));
    status->setToolTip(QStringLiteral("Bet smaller or start a new game"));
    desk_.activatectrls();
  } else {
    SetCaption(status, QStringLiteral("No Money Left!"));
    desk_.gameEnd().ShowEndOfGame();
  }
  return false;
}

// True when this spin turns the other way than the last one.
bool SpinPreparation::drawDirection() {
  PlayState& state = play();
  RulesContext& rules = rulesContext();
  // A one-shot flag, set after the reels are cached. It keeps the present direction and uses up no
  // random number.
  if (state.skipDirectionDraw) {
    state.skipDirectionDraw = kFalse;
    return false;
  }
  const float r = randomSource().next();
  // The chance counts in quarters: a value of 2 gives 0.5, so draws below 0.5 give -1 (up) and the
  // rest give 1. At 0 the reels turn down each time, at 4 up each time.
  const int direction = static_cast<float>(settings()[slot::spinUpChance]) / 4.0f > r ? -1 : 1;
  const bool changed = direction != rules.spinDirection;
  rules.spinDirection = direction;
  return changed;
}

// The order sets the precedence: free games before free spins, and both before a cheat picture,
// which therefore has no effect on the kind while a free sequence runs.
SpinKind SpinPreparation::kind() const {
  if (desk_.v.freeGameNumber > 0) return SpinKind::FreeGame;
  if (desk_.v.freeSpinNumber > 0) return SpinKind::FreeSpin;
  return rulesContext().cheatPicture > 0 ? SpinKind::Cheat : SpinKind::Paid;
}

// The test works on a copy of the counters and hands back the counted result. That is stored only
// when the spin is allowed, so a refusal leaves the counters in the settings as they were.
bool SpinPreparation::admit(SpinKind spin) {
  SettingsArray& s = settings();
  SpinRules rules;
  rules.gameLimit = s[slot::gameLimit];
  rules.totalBet = desk_.v.totalBet;
  // The direction must already be drawn for this spin, as spins that turn up have a counter of
  // their own.
  rules.turnsUp = rulesContext().spinDirection == -1;
  rules.jackpotEnabled = s[slot::jackpotEnabled] == 1;
  rules.jackpotIncrementTenths = s[slot::jackpotIncrementTenths];
  const Admission admission = AdmitSpin(countersOf(s), spin, rules);
  if (!admission.allowed) {
    QString name = admission.limitName;
    desk_.gameEnd().EndGameOnLimit(name);
    return false;
  }
  storeCounters(s, admission.after);
  return true;
}

// Reports what stageFeatures queued at the end of the spin before. The caption is written even
// when empty, and startFeatureSpin reads it back to append its own text, so this has to run first.
void SpinPreparation::writeSavedCaptions() {
  const DeskVariables& v = desk_.v;
  QString caption;
  if (v.gamesSaved && v.spinsSaved) {
    caption = QStringLiteral("Game(s); Spin(s) saved! ");
  } else if (v.gamesSaved) {
    caption = QStringLiteral("Game(s) saved! ");
  } else if (v.spinsSaved) {
    caption = QStringLiteral("Spin(s) saved! ");
  }
  SetCaption(desk_.ui.lblmisc[4], caption);
}

void SpinPreparation::startFeatureSpin(SpinKind spin, bool directionChanged) {
  DeskVariables& v = desk_.v;
  const GameDefinition& def = game();
  const bool games = spin == SpinKind::FreeGame;
  // A reference, so the increment at the end changes the desk's own counter. On entry it is the
  // number of the game or spin about to run.
  int& number = games ? v.freeGameNumber : v.freeSpinNumber;
  QLabel* status = desk_.ui.lblmisc[4];
  QString caption = status->text();
  // Number 1 is the start of a sequence. Only then are the held reels stepped and shown, the
  // multiplier announced and the pause put in.
  if (number == 1) {
    desk_.reels().ShowHeldCells(StepHeldReels(directionChanged));
    if (v.sequenceRestored) {
      caption += games ? QStringLiteral("Games restored!") : QStringLiteral("Spins restored!");
    } else if (v.featureReset) {
      caption += QStringLiteral("Feature reset!");
    }
    QLabel* multiplier = desk_.ui.lblmisc[8];
    const int factor = games ? def.freeGamesParams[v.featureSet][6] : def.freeSpinsParams[v.featureSet][12];
    SetCaption(multiplier, QStringLiteral("Feature multiplier : %1X").arg(factor));
    SetLabelTextColour(multiplier, settings()[games ? slot::prizeMoneyColour : slot::winningLinesColour]);
    // A stage other than idle makes Preparetospin return before it sets its own interval. With
    // speed class 2 the pause interval is 480, against 4 for the spinning stage.
    play().spinStage = StageFeaturePause;
    desk_.timers.waitimer.setInterval(settings()[slot::speedClass] * 240);
    desk_.timers.waitimer.start();
  }
  const int perSequence = games ? def.freeGamesParams[v.featureSet][8] : def.freeSpinsParams[v.featureSet][14];
  caption += (games ? QStringLiteral(" Game %1 of %2") : QStringLiteral(" Spin %1 of %2")).arg(number).arg(perSequence);
  SetCaption(status, caption);
  // The counter now runs one ahead of the spin being played. In a sequence of 10 it is 11 during
  // the last one, which is how sequenceUsedUp recognises the end.
  ++number;
}

void SpinPreparation::startPaidSpin() {
  DeskVariables& v = desk_.v;
  RulesContext& rules = rulesContext();
  v.scatterFeatureBetCounted = v.substituteFeatureBetCounted = kFalse;
  v.naturalsFeatureBetCounted = v.noWinBonusBetCounted = kFalse;
  // A paid or cheat spin holds no reels, so holds left by a free sequence are released and all
  // five reels take the new direction.
  for (int r = 0; r < 5; ++r) {
    rules.reelHeld[r] = kFalse;
    rules.reelLastDirection[r] = rules.spinDirection;
  }
  desk_.ui.lblmisc[8]->hide();
  // A cheat spin returns before the charge, so it costs nothing, although affordable() still asked
  // for the cash.
  if (rules.cheatPicture > 0) {
    SetCaption(desk_.ui.lblmisc[4], QStringLiteral("Go Cheater!"));
    return;
  }
  // Cannot go below zero: with both free counters at 0, affordable() has let the spin through only
  // if the bet fits the cash.
  v.cash -= v.totalBet;
  SetCaption(desk_.ui.lblmisc[4], game().gameStrings[slot::spinPrompt]);
}

// The visible pictures stay; the fourth cell moves to the new entry side.
void SpinPreparation::relayoutReels() {
  RulesContext& rules = rulesContext();
  const int pitch = desk_.reels().pitch();
  for (int r = 0; r < 5; ++r) {
    // A held reel keeps its old last direction. ShiftHeldReels later compares that with the
    // current direction to find out how far to move the stop.
    if (rules.reelHeld[r] != 0) continue;
    rules.reelLastDirection[r] = rules.spinDirection;
    RelayoutReel(desk_.cells, r, rules.reelStops[r], rules.spinDirection, 0, pitch);
  }
  desk_.reels().refresh();
}

// Runs after the bet is charged, so the cash meter shows what is left. The padding is computed
// from that same cash and has to be renewed with it.
void SpinPreparation::resetMeters() {
  DeskVariables& v = desk_.v;
  const int limit = settings()[slot::gameLimit];
  QLabel* winMeter = desk_.ui.lblprizemeter[1];
  if (MeterValue(winMeter->text()) > 0) {
    v.winMeterZeros = MeterZeros(limit);
    SetCaption(winMeter, v.winMeterZeros);
  }
  v.cashMeterPadding = MeterPadding(limit, v.cash);
  SetCaption(desk_.ui.lblprizemeter[0], v.cashMeterPadding + QString::number(v.cash));
  desk_.hideWinRays();
  QLabel* bet = desk_.ui.lblmisc[0];
  SetCaption(bet, BetCaption(v.betMultiplier));
  SetLabelTextColour(bet, settings()[slot::wallpaperTextColour]);
  desk_.fitBetCaption();
  desk_.ui.lblmisc[9]->hide();
  // stageFeatures pays out any amount above 0 found here, so a value from an earlier spin must be
  // cleared.
  v.featurePayout = 0;
}

// Applies to paid spins alone; free and cheat spins leave the step record alone. The record index
// is the base slot plus the step, so the range 1 to 15 keeps the write inside the step records.
void SpinPreparation::packMoneyBackStep() {
  SettingsArray& s = settings();
  const DeskVariables& v = desk_.v;
  if (s[slot::moneyBackSpins] <= 0 || v.freeGameNumber > 0 || v.freeSpinNumber > 0 ||
      rulesContext().cheatPicture > 0) {
    return;
  }
  const int step = s[slot::moneyBackStep];
  if (step > 0 && step <= 15) {
    int& record = s[slot::moneyBackStepBetSum + step];
    record = PackStepBet(record, v.totalBet);
  }
  const int threshold = s[slot::moneyBackThreshold];
  if ((threshold == 0 && step == 1) || (threshold > 0 && step == 0)) {
    // The smaller of the two counts, less one for the zero-based index: 5 spins with at least 5
    // lights gives light 4.
    const int last = std::min(s[slot::moneyBackSpins], kMoneyBackLights) - 1;
    SetLabelTextColour(desk_.ui.lblmoneyback[last], s[slot::wallpaperTextColour]);
  }
}

// Comes after admit(), which has stored the grown pot, so the labels show the value with this bet
// included. Whole credits and tenths are separate settings and go to separate labels.
void SpinPreparation::showJackpot() {
  const SettingsArray& s = settings();
  if (s[slot::jackpotEnabled] != 1) return;
  PlaydeskControls& ui = desk_.ui;
  SetCaption(ui.lblrandom[0], PaddedMeter(s[slot::gameLimit], s[slot::jackpotPot]));
  ui.lblrandom[1]->setText(QString::number(s[slot::jackpotPotTenths]));
  ui.lblmisc[2]->setText(QStringLiteral("Random Jackpot now at ..."));
  for (int i : {2, 3}) SetLabelTextColour(ui.lblmisc[i], s[slot::wallpaperTextColour]);
  for (QLabel* label : ui.lblrandom) SetLabelTextColour(label, s[slot::prizeMoneyColour]);
}

void SpinPreparation::drawMedia() {
  play().spinPrepared = kTrue;
  for (int i = 10; i <= 13; ++i) desk_.ui.lblmisc[i]->clear();
  // Draws the next quote, so it must precede showQuoteLines, and the labels are emptied before
  // both.
  RandomiseSpinAndMedia(desk_);
  desk_.showQuoteLines();
  PlaySoundEffect(game().gameStrings[slot::soundFiles], false);
}

void SpinPreparation::Preparetospin() {
  lockScreen();
  if (!affordable()) return;
  desk_.ui.lblmisc[4]->setToolTip(QString());
  SetCaption(desk_.ui.lblmisc[4], QString());
  const bool directionChanged = drawDirection();
  const SpinKind spin = kind();
  // Nothing has been charged up to here, so a spin refused by a limit costs no cash.
  if (!admit(spin)) return;
  writeSavedCaptions();
  if (spin == SpinKind::FreeGame || spin == SpinKind::FreeSpin) {
    startFeatureSpin(spin, directionChanged);
  } else {
    startPaidSpin();
  }
  if (directionChanged) relayoutReels();
  RulesContext& rules = rulesContext();
  // Free games turn all reels; free spins keep the holds that were stepped in startFeatureSpin.
  // The holds must be settled before the boundary targets are set.
  if (desk_.v.freeGameNumber > 0) rules.reelHeld.fill(kFalse);
  desk_.reels().animation().SetBoundaryTargets(desk_.reels().pitch());
  resetMeters();
  desk_.panel().UnhighlightWonLabels();
  packMoneyBackStep();
  showJackpot();
  drawMedia();
  // The first spin of a free sequence has set its own pause and started the timer. For the other
  // spins the stage must be idle on entry, which is why gamespinwaitTick resets it before calling
  // Preparetospin.
  if (play().spinStage != StageIdle) return;
  desk_.timers.waitimer.setInterval(settings()[slot::speedClass] * 2);
  play().spinStage = StageSpinning;
  desk_.timers.waitimer.start();
}

}  // namespace tavlero::screen
