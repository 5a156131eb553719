#pragma once
// The statistics rows of the page: each kind of payout with the slots it is
// counted in and the labels that show it. Rows 0..7 show eight labels from
// their base label b: b largest prize, b+1 "Turns ago", b+2 the turns,
// b+3 "~  SVOG", b+4 the share, b+5 the change remark, b+6 its amount.

#include "store/SettingSlots.h"

#include <array>

namespace tavlero::stats {

struct StatisticsRow {
  int base;          // label of the largest prize
  int largest;       // slot: largest prize (money back: last payment)
  int wonAtSpin;     // slot: spin total when it was won
  int paidTotal;     // slot: total paid by this kind of payout
  int betSum;        // slot: sum of its bet multipliers
  int extraBetSum;   // slot added to betSum for the average bet, 0 = none
  int count;         // slot: number of prizes or spins
  bool needsPaid;    // shown only when paidTotal is above 0 as well
};

constexpr int prizeRowBase(int k) { return k < 3 ? 22 + 8 * k : 54 + 8 * (k - 3); }

constexpr StatisticsRow prizeRow(int k) {
  const int first = slot::prizeStatRows + 4 * k;
  return {prizeRowBase(k), first, first + 1, first + 2, first + 3, 0, slot::prizeStatCounts + k, false};
}

// Rows 0..2 outside free games and spins (scatters, substitutes, naturals),
// 3..5 the same during them, 6 the random jackpot, 7 money back.
constexpr std::array<StatisticsRow, 8> kStatisticsRows = {
    prizeRow(0), prizeRow(1), prizeRow(2), prizeRow(3), prizeRow(4), prizeRow(5),
    StatisticsRow{84, slot::jackpotLargest, slot::jackpotLargestSpin, slot::jackpotPaidTotal, slot::jackpotCycleBets,
                  slot::jackpotOpenCycleBets, slot::jackpotSpins, true},
    StatisticsRow{92, slot::moneyBackLastPaid, slot::moneyBackLastSpin, slot::moneyBackPaidTotal,
                  slot::moneyBackStepBetSum, 0, slot::moneyBackStepBetCount, true},
};

// Row 8, the no-win bonus of free games and spins: caption 77, share 78,
// remark 79, amount 80; its share is measured against rows 0..7.
constexpr int kBonusRow = 8;
constexpr int kBonusCaption = 77;
constexpr int kBonusShare = 78;

// Previous share of row k (0..8): decimal pair 104 + 2k / 105 + 2k, zeros 140 + k.
constexpr int previousShareSlot(int k) { return slot::previousShares + 2 * k; }
constexpr int previousShareZerosSlot(int k) { return slot::previousShareZeros + k; }

}  // namespace tavlero::stats
