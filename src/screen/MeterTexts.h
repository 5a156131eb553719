#pragma once
// The zero-padded numbers of the meters: every meter is as wide as the game
// limit has digits.

#include <QString>

namespace tavlero::screen {

// One "0" for each digit by which the limit is longer than the value.
QString MeterPadding(int gameLimit, long long value);
// As many "0" as the limit has digits.
QString MeterZeros(int gameLimit);
// The padded text of a value.
QString PaddedMeter(int gameLimit, long long value);
// Digits of a meter's text read back as a number (0 when none).
long long MeterValue(const QString& text);

// The bet caption "BET 5X".
QString BetCaption(int betMultiplier);

}  // namespace tavlero::screen
