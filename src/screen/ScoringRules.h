#pragma once
// The plain rules of scoring a stopped spin: the statistics row a win
// record counts in, the random jackpot draw and its payment, and the texts
// of the win meter's tooltip.

#include "rules/WinRecords.h"

#include <QString>

namespace tavlero::screen {

enum StatisticsGroup : int { ScatterGroup = 0, SubstituteGroup = 1, NaturalsGroup = 2 };

// A substitute took part: substitute rows; a scatter picture: scatter rows;
// else the naturals.
StatisticsGroup StatisticsGroupOf(const WinRecord& record, int scatter1, int scatter2);

// Row k (0..5) of a group: during a free sequence the group's second row.
inline int StatisticsRow(StatisticsGroup group, bool duringFeature) { return group + (duringFeature ? 3 : 0); }

// The jackpot falls when 2 x r x N + 1, rounded half to even, equals the
// trigger number, N being the pot in tenths.
bool JackpotFalls(float r, int pot, int tenths, int triggerNumber);

// The pot paid, its tenths rounded: above 5 up, 5 up only when the spin
// total ends in a digit above 5; a pot at the limit is paid as it is.
int JackpotPayment(int pot, int tenths, int spinTotal, int gameLimit);

// "*Middle*: ", "*Top*: ", "*Bottom*: ".
QString LinePrefix(int line);

// " Pic 3: 2 X (30) " for a record the multiplier applies to, " Pic 3: (30) "
// for any other.
QString RecordText(int picture, bool marked, int multiplier, long long amount);

}  // namespace tavlero::screen
