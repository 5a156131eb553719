#pragma once
// The game screen's calls into the play rules, on the process-wide rules
// context: scoring a stopped spin, the free-feature triggers and sequences,
// the cheat picture and the money-back step records.

#include "rules/WinRecords.h"
#include "store/GameRecords.h"

#include <array>

namespace tavlero::screen {

// Pending free sequences, hold marks and feature line cleared (at each load).
void ResetFeatures();

void EvaluateSpin(LineWinCounts& lineWinCount, LineWins& lineWins);

struct TriggerResult {
  Flag gamesQueued = kFalse;
  Flag spinsQueued = kFalse;
  Flag sequenceStarted = kFalse;
};
void EvaluateTriggers(int& freeGameNumber, int& freeSpinNumber, int& featureSet, Flag& featureIsGames,
                      TriggerResult& result);

// True when no sequence is pending any more.
bool NextSequence(int& featureSet, int& freeGameNumber, int& freeSpinNumber, Flag& featureIsGames);

// The stops the four cells cellMap[reel][k] of each held reel show; 0 on turning reels.
using HeldCells = std::array<std::array<int, 4>, 5>;
HeldCells StepHeldReels(bool directionChanged);

void StepCheat(bool cheat);
void UpdateMoneyBackRecords(bool compress);
// The step's earlier digits, a "0", then the bet (5 and 3 give 503).
int PackStepBet(int stepValue, int bet);

}  // namespace tavlero::screen
