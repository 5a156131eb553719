#pragma once
// The money-back step records (settings 89..103, one per step of a run).
// During a run each step's bets are packed into its slot as one decimal
// number: the earlier digits, a "0", then the new bet (5 then 3 gives 503).
// A single bet is at most 30.

#include "store/GameRecords.h"

namespace tavlero {

// stepValue's digits, a "0", then bet's digits. A result that would not fit
// leaves stepValue unchanged.
int PackMoneyBackStepBet(int stepValue, int bet);

// The first bet of a packed step (503 -> 5, 1005 -> 10); 30 or less unchanged.
int FirstMoneyBackStepBet(int stepValue);

// The last bet of a packed step: its last two digits (503 -> 3, 5012 -> 12).
int LastMoneyBackStepBet(int stepValue);

// compress -1 (a run cancelled or restarted): each step of the run keeps only
// its first bet. compress 0 (a run paid out): each step keeps its last bet,
// which is added to the step-bet sum (88), and the step count (129) grows by
// one per step. Steps beyond the run and beyond the last paid run are cleared.
void UpdateMoneyBackSlots(SettingsArray& gameSettings, Flag compress);

}  // namespace tavlero
