#pragma once
// The play statistics of the page and their reset: counts, largest prizes,
// each payout's share of everything paid with its change since the page
// last saw new play, averages, the sampled value of game against the
// calculated one, and the betting strategy of the last money-back win.
//
// The figures are computed from the statistics block of the settings; the
// last view (total bet and paid, the nine shares then shown) is written back
// into the same settings in one step at the end of the fill.

#include "stats/StatisticsLabels.h"
#include "store/GameRecords.h"

#include <QString>
#include <cstdint>

namespace tavlero::stats {

// What the page read of the design when it opened.
struct StatisticsPageValues {
  float pageVog = 0;           // value of game in percent, 0 when none
  float pageMoneyBackVog = 0;  // with money back, 0 when none
  QString decimalSeparator = QStringLiteral(".");
};

struct StatisticsFillResult {
  std::int64_t pageSpinTotal = 0;  // free games + free spins + paid spins (0 after a reset)
  bool resetAllowed = true;        // false: "&Reset Stats Now" is disabled (nothing played)
  bool resetDone = false;          // true: the reset ran, the button reads "Done"
};

// Writes every statistics figure into labels. With reset true it first
// zeroes slots 48..149 and counts the reset in slot 150.
StatisticsFillResult FillStatistics(bool reset, SettingsArray& settings, const StatisticsPageValues& page,
                                    StatisticsLabels& labels);

// A count, padded with zeros to the width of the game limit's digits; 0
// hides the label. Labels 100, 102 and 104 get the rest of the spins as
// their tooltip ("000000077 spins down").
void ShowCountLabel(int index, std::int64_t value, std::int64_t pageSpinTotal, int gameLimit,
                    StatisticsLabels& labels);

// The change remark at index ("Up by ", "Down by", "No change") and its
// amount in percent at index + 1; previous must be above 0. scratch takes
// the decimal figure of the amount.
void ShowChangeLabel(float current, float previous, int index, SettingsArray& scratch, const QString& separator,
                     StatisticsLabels& labels);

}  // namespace tavlero::stats
