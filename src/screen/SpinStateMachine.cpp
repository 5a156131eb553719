/*
 * Drives the game screen by timer ticks, with the stage in the shared play state choosing the
 * handler. A spin goes from spinning, through the reel run and its callback, to features and then
 * idle. Idle either gives the controls back or, in a free sequence, stops waitimer so that
 * gamespinwait can prepare the next spin. After a load the title stage leads to the welcome stage,
 * which caches the reels once before going idle. The reel run is asynchronous, so waitimer is
 * stopped while it lasts.
 */
#include "screen/SpinStateMachine.h"

#include "app/SoundAndMusic.h"
#include "helpers/SharedHelpers.h"
#include "platform/gui/StyledButton.h"
#include "rules/RulesContext.h"
#include "screen/ClickableImage.h"
#include "screen/MoneyBackDisplay.h"
#include "screen/PayoutMeter.h"
#include "screen/PrizeScoring.h"
#include "screen/RulesCalls.h"
#include "screen/SpinPreparation.h"
#include "screen/Playdesk.h"
#include "screen/ReelDisplay.h"
#include "screen/ReelView.h"
#include "screen/TitleBanner.h"
#include "screen/TitleBox.h"
#include "store/SettingSlots.h"

namespace tavlero::screen {
namespace {

const QString kEndOfGameTip = QStringLiteral("End_of_Game. A new one can be started from the Configuration Panel.");

bool gameOver() { return game().gameSettings[slot::gameOver] == 1; }

}  // namespace

SpinStateMachine::SpinStateMachine(Playdesk& desk) : desk_(desk) {}

void SpinStateMachine::waitimerTick() {
  switch (play().spinStage) {
    case StageIdle: stageIdle(); break;
    case StageSpinning: stageSpin(); break;
    case StageFeatures: stageFeatures(); break;
    // The pause lasts one long tick. It just shortens the interval, and the spin begins on the
    // tick after.
    case StageFeaturePause:
      play().spinStage = StageSpinning;
      desk_.timers.waitimer.setInterval(game().gameSettings[slot::speedClass] * 2);
      break;
    case StageMeterRunning:
      // Holds the machine here until the prize meter has stopped counting.
      if (!desk_.timers.Prizemeter.isActive()) play().spinStage = StageIdle;
      break;
    case StageTitle: stageTitle(); break;
    case StageWelcome: stageWelcome(); break;
    default: break;
  }
}

// The reels turn over frames; the stage stays 1 until they stop, then the
// spin is evaluated and scored.
void SpinStateMachine::stageSpin() {
  // The stage stays at spinning during the run, so a further tick would begin a second spin on top
  // of this one.
  desk_.timers.waitimer.stop();
  const SettingsArray& s = game().gameSettings;
  SpinInputs in;
  in.cheatPicture = rulesContext().cheatPicture;
  in.shortSpinChance = s[slot::shortSpinChance];
  in.fastSpinChance = s[slot::fastSpinChance];
  in.speedClass = s[slot::speedClass];
  // Passed as pointers into the settings rather than as values, so a count changed through them is
  // changed in the settings themselves.
  in.shortSpinsCount = &game().gameSettings[slot::shortSpinsCount];
  in.fastSpinsCount = &game().gameSettings[slot::fastSpinsCount];
  const ReelConfiguration* reels = &desk_.v.reels;
  // The strips are indexed by stop first and reel second, the reverse of the parameters. The
  // lambda holds a pointer to the desk's strips, not a copy.
  in.stripPicture = [reels](int reel, int stop) { return reels->strips[stop][reel]; };
  desk_.reels().animation().BeginSpin(in);
  animating_ = true;
  // The callback captures this object, which must therefore outlive the run.
  desk_.reels().run([this] { finishSpin(); });
}

void SpinStateMachine::finishSpin() {
  animating_ = false;
  RulesContext& rules = rulesContext();
  const int lines = game().gameSettings[slot::linesBetMinusOne];
  for (int line = 0; line <= lines; ++line) {
    for (int r = 0; r < 5; ++r) {
      if (rules.reelHeld[r] == 0) rules.lineStops[line][r] = rules.reelStops[r];
    }
  }
  DeskVariables& v = desk_.v;
  // Fills the line wins, so it has to come before the scoring.
  EvaluateSpin(v.lineWinCount, v.lineWins);
  desk_.scoring().ScoreSpinResult();
  // A limit reached while scoring may have ended the game already.
  if (play().spinStage == StageSpinning) play().spinStage = StageFeatures;
}

void SpinStateMachine::stageFeatures() {
  DeskVariables& v = desk_.v;
  const SettingsArray& s = game().gameSettings;
  TriggerResult trigger;
  // Works on the desk's free counters, so the tests below see a sequence that this spin has just
  // started. The three flags copied from the result supply the captions of the next spin.
  EvaluateTriggers(v.freeGameNumber, v.freeSpinNumber, v.featureSet, v.featureIsGames, trigger);
  v.gamesSaved = trigger.gamesQueued;
  v.spinsSaved = trigger.spinsQueued;
  v.featureReset = trigger.sequenceStarted;
  bool paidBack = false;
  if (s[slot::moneyBackSpins] > 0 && v.limitReached != kTrue && rulesContext().cheatPicture <= 0) {
    // Widened before multiplying so that a large multiplier and prize sum do not overflow an int.
    // Cash 130, multiplier 2, prize sum 10 and a jackpot of 5 give 130 - 20 - 5 = 105 as the cash
    // before the feature.
    const long long lineCredits = static_cast<long long>(v.betMultiplier) * v.linePrizeSum;
    if (v.freeGameNumber == 1 || (v.freeSpinNumber == 1 && !v.sequenceRestored && !v.featureReset)) {
      // The cash before the spin that started the sequence, whose win and the
      // sequence's are judged together when it ends.
      v.cashBeforeFeature = static_cast<int>(v.cash - lineCredits - v.jackpotWonThisSpin);
      v.featureJudgePending = true;
    }
    // Money back is judged in units of the bet multiplier: a jackpot of 100 at multiplier 5 counts
    // as 20. A multiplier of 0 gives 0 instead of a division by zero.
    const double bets = v.betMultiplier > 0 ? static_cast<double>(v.jackpotWonThisSpin) / v.betMultiplier : 0.0;
    desk_.moneyBack().AdvanceMoneyBack(v.linePrizeSum + bets);
    if (v.featurePayout > 0) {
      // Set even if a reached limit blocks the payment, so the quote sound is left out in that
      // case too.
      paidBack = true;
      if (v.limitReached != kTrue) desk_.payout().PayPrize(v.featurePayout);
    }
  }
  if (!paidBack && desk_.ui.Quotez->hasPicture() && v.jackpotWonThisSpin == 0) {
    PlaySoundEffect(kQuoteSoundToken, false);
  }
  if (v.freeGameNumber > 0 || v.freeSpinNumber > 0) {
    QLabel* multiplier = desk_.ui.lblmisc[8];
    multiplier->show();
    // Cleared only now, because the money-back test above still reads it.
    v.sequenceRestored = kFalse;
    const GameDefinition& def = game();
    const bool games = v.freeGameNumber > 0;
    const int factor = games ? def.freeGamesParams[v.featureSet][6] : def.freeSpinsParams[v.featureSet][12];
    SetCaption(multiplier, QStringLiteral("Feature multiplier : %1X").arg(factor));
    SetLabelTextColour(multiplier, s[games ? slot::prizeMoneyColour : slot::winningLinesColour]);
    for (auto* button : desk_.ui.Candy) button->setEnabled(false);
    // Speed class 2 with a feature interval of 5 gives 2 * 28 * 5 + 360 = 640. If waitimer is
    // running, its next tick finds the idle stage and stops it, which lets gamespinwaitTick go on.
    desk_.timers.waitimer.setInterval(s[slot::speedClass] * 28 * s[slot::featureSpinInterval] + 360);
    desk_.timers.gamespinwait.start();
  }
  play().spinStage = StageIdle;
}

// True when the running sequence's games or spins are all played.
bool SpinStateMachine::sequenceUsedUp() {
  // The counters are raised when a spin starts, so they pass the sequence length only once its
  // last spin has been started. The feature line is remembered for free spins because they can end
  // with held reels that ShiftHeldReels must move.
  DeskVariables& v = desk_.v;
  const GameDefinition& def = game();
  if (v.freeGameNumber > def.freeGamesParams[v.featureSet][8]) return true;
  if (v.freeSpinNumber > def.freeSpinsParams[v.featureSet][14]) {
    v.endedFeatureLine = rulesContext().featureLine;
    return true;
  }
  return false;
}

void SpinStateMachine::gamespinwaitTick() {
  DeskTimers& t = desk_.timers;
  // gamespinwait is left running here, so the test repeats on its next tick until the three timers
  // are quiet.
  if (t.waitimer.isActive() || t.jackpot.isActive() || t.timoneyback.isActive()) return;
  t.gamespinwait.stop();
  play().spinStage = StageMeterRunning;
  DeskVariables& v = desk_.v;
  if (sequenceUsedUp()) {
    // A true result ends the free play: the held reels are put back and no further spin is
    // prepared. A false result marks the sequence as restored, and its first spin follows below.
    if (NextSequence(v.featureSet, v.freeGameNumber, v.freeSpinNumber, v.featureIsGames)) {
      ShiftHeldReels();
      return;
    }
    v.sequenceRestored = kTrue;
  }
  play().spinStage = StageIdle;
  desk_.preparation().Preparetospin();
}

void SpinStateMachine::ShiftHeldReels() {
  DeskVariables& v = desk_.v;
  RulesContext& rules = rulesContext();
  // Turns the line number into an offset for the reel stops: 1 becomes -1, 2 becomes 1, and other
  // values stay. The else keeps a 2 from being converted twice.
  if (v.endedFeatureLine == 1) {
    v.endedFeatureLine = -1;
  } else if (v.endedFeatureLine == 2) {
    v.endedFeatureLine = 1;
  }
  const int o = v.endedFeatureLine;
  const int d = rules.spinDirection;
  const int pitch = desk_.reels().pitch();
  for (int r = 0; r < 5; ++r) {
    if (rules.reelHeld[r] == 0) continue;
    const int last = rules.reelLastDirection[r];
    // When the reel last turned in the current direction, only the line offset is undone: last 1
    // and offset 1 move the stop by -1.
    if (last == d) {
      WrapReelStop(rules.reelStops[r], -last * o);
    } else {
      // The cells are laid out from the stop as it was, before the wrap changes it. With last 1,
      // direction -1 and offset 1 the stop then moves by -2 - 1 = -3.
      RelayoutReel(desk_.cells, r, rules.reelStops[r], d, o, pitch);
      WrapReelStop(rules.reelStops[r], 2 * d - last * o);
    }
  }
  desk_.reels().refresh();
  const SettingsArray& s = game().gameSettings;
  desk_.timers.waitimer.setInterval(s[slot::speedClass] * 2);
  if (v.featureJudgePending) {
    v.featureJudgePending = false;
    // The gain of the triggering spin and the whole sequence in multiplier units: cash 150 against
    // 105 before, at multiplier 2, is 22.5.
    const double won = v.betMultiplier > 0 ? static_cast<double>(v.cash - v.cashBeforeFeature) / v.betMultiplier : 0.0;
    desk_.moneyBack().AdvanceMoneyBack(won);
    v.cashBeforeFeature = 0;
    if (v.limitReached != kTrue && v.featurePayout > 0) {
      desk_.payout().PayPrize(v.featurePayout);
      // Leaves the stage at StageMeterRunning as gamespinwaitTick set it, so the machine goes idle
      // only after the prize meter has stopped.
      return;
    }
  }
  play().spinStage = StageIdle;
  desk_.timers.waitimer.start();
}

void SpinStateMachine::stageIdle() {
  DeskVariables& v = desk_.v;
  GameTimer& waitimer = desk_.timers.waitimer;
  // A free sequence is under way, so the controls stay locked and gamespinwaitTick takes over.
  if (v.freeGameNumber != 0 || v.freeSpinNumber != 0) {
    waitimer.stop();
    return;
  }
  // With key preview still off the timer keeps running, so the handler gets another try if
  // timoneyback holds it up below.
  if (v.keyPreview) waitimer.stop();
  if (desk_.timers.timoneyback.isActive()) return;
  desk_.activatectrls();
  desk_.timers.Vanishlines.start();
}

// The title box takes the wallpaper behind it and the title (or the end of
// the game) is drawn on it.
void SpinStateMachine::stageTitle() {
  DeskVariables& v = desk_.v;
  TitleBanner& title = desk_.title();
  // The capture replaces the whole content of the box, so it has to precede the drawing of the
  // title.
  title.CaptureWallpaperBehind();
  desk_.ui.TA->show();
  // No cash left is treated like an ended game.
  if (!gameOver() && v.cash != 0) {
    title.DrawTitle(game().gameStrings[slot::gameTitle], v.titleStyle);
  } else {
    title.DrawTitle(QStringLiteral("End_of_Game"), v.titleStyle);
    desk_.ui.lblmisc[4]->setToolTip(kEndOfGameTip);
    for (auto* button : desk_.ui.Candy) button->setToolTip(kEndOfGameTip);
    v.cash = 0;
  }
  play().spinStage = StageWelcome;
}

void SpinStateMachine::stageWelcome() {
  // An empty tooltip marks the first pass after a load, since finishWelcome fills it. Later
  // passes, such as after a click on a merged title, skip the caching and go straight to idle.
  if (desk_.ui.TA->toolTip().isEmpty()) {
    if (!gameOver() && desk_.v.cash != 0) {
      CacheReels();
      return;
    }
    finishWelcome();
    return;
  }
  if (gameOver()) {
    desk_.update();
    desk_.activatectrls();
  }
  play().spinStage = StageIdle;
}

void SpinStateMachine::finishWelcome() {
  SetCaption(desk_.ui.lblmisc[4], game().gameStrings[slot::welcomeMessage]);
  desk_.ui.TA->setToolTip(QStringLiteral("Click to Adjust"));
  desk_.show();
  desk_.activatectrls();
  play().spinStage = StageIdle;
}

// The first run of the reels after a load: every reel turns 25 stops on a
// white frame. The state machine waits while it runs.
void SpinStateMachine::CacheReels() {
  // The stage stays at welcome during the run, so a tick would start the caching again.
  desk_.timers.waitimer.stop();
  desk_.ui.TA->setEnabled(false);
  SetCaption(desk_.ui.lblmisc[4], QStringLiteral("Caching Reels : Please Wait"));
  ReelDisplay& reels = desk_.reels();
  reels.animation().BeginCaching(reels.pitch());
  desk_.ui.frapicarea->setCaching(true, QStringLiteral("Caching"), 24);
  animating_ = true;
  reels.run([this] {
    animating_ = false;
    desk_.ui.frapicarea->setCaching(false);
    // The first spin after the caching keeps the current direction instead of drawing one.
    play().skipDirectionDraw = kTrue;
    desk_.setEnabled(true);
    desk_.activatectrls();
    finishWelcome();
    // Started after finishWelcome has set the stage to idle, so the next tick runs stageIdle.
    desk_.timers.waitimer.start();
  });
}

}  // namespace tavlero::screen
