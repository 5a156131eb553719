#pragma once
// The game screen's own variables: they live as long as the window and
// start at zero with each load.

#include "rules/WinRecords.h"
#include "screen/SpinParameters.h"
#include "store/GameRecords.h"
#include "store/ReelConfiguration.h"

#include <QString>

#include <array>

namespace tavlero::screen {

// Room for every won prize label of one spin (every record of three lines).
constexpr int kWonLabelPlaces = kMaxSpinWinRecords;

struct DeskVariables {
  // Money and bets.
  int cash = 0;
  int betMultiplier = 0;
  int totalBet = 0;
  // Free sequences.
  int freeGameNumber = 0;
  int freeSpinNumber = 0;
  int featureSet = 0;
  Flag featureIsGames = kFalse;
  Flag sequenceRestored = kFalse;
  Flag gamesSaved = kFalse;
  Flag spinsSaved = kFalse;
  Flag featureReset = kFalse;
  int endedFeatureLine = 0;
  int featurePictureSlots = 0;
  // Controls.
  Flag controlsLocked = kFalse;
  Flag keyboardUsedLast = kFalse;
  bool keyPreview = false;  // the window takes the keys (controls given back)
  bool loadFinished = false;  // the load handed the screen over: the game in memory is whole
  // Payout.
  Flag limitReached = kFalse;
  int linePrizeSum = 0;
  int featurePayout = 0;
  int jackpotWonThisSpin = 0;
  int cashBeforeFeature = 0;
  // A free sequence started with money back on: its win is judged when it ends.
  bool featureJudgePending = false;
  int meterStep = 0;
  int cheatPayment = 0;  // a cheat spin's win while the cash holds it: taken back when its meter ends
  QString cashMeterPadding;
  QString winMeterZeros;
  int blinkCount = 0;
  Flag blinkPhase = kFalse;
  Flag prizeFlashLit = kFalse;
  int lineFeatureBonus = 0;
  int featureWinMultiplier = 1;
  std::array<int, kWonLabelPlaces + 1> wonPrizeLabels{};  // entries 1..
  int wonPrizeLabelCount = 0;
  Flag scatterFeatureBetCounted = kFalse;
  Flag substituteFeatureBetCounted = kFalse;
  Flag naturalsFeatureBetCounted = kFalse;
  Flag noWinBonusBetCounted = kFalse;
  LineWinCounts lineWinCount{};
  LineWins lineWins{};
  // Panel and pictures.
  int pw = 1080;
  float thumbScale = 1.0f;
  int scattersBelow = 0;
  ReelConfiguration reels;  // screenPictureList, screenPictureCount, ...
  // Title and music.
  int titleStyle = 0;
  Flag introMusicOn = kFalse;
  int lastBackgroundTrack = 0;
  int backgroundTrackCount = 0;
};

}  // namespace tavlero::screen
