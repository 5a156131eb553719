#pragma once
// The page's figures go through the game's decimal settings: a value is
// stored in the scratch decimal (five significant digits) and read back as
// text, so every figure is rounded and written the same way; a stored
// decimal is read back as a number from its three slots, never from text.

#include "store/DecimalSettings.h"
#include "store/GameRecords.h"

#include <QString>

namespace tavlero::stats {

// The text of value as a decimal figure, formed in the scratch decimal
// (slots 197..199 of settings are overwritten).
QString DecimalFigureText(float value, bool allowBelowOne, SettingsArray& settings, const QString& separator);

// A number in the shortest general form (up to seven significant digits)
// with the locale's decimal separator.
QString NumberText(double value, const QString& separator);

}  // namespace tavlero::stats
