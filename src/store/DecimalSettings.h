#pragma once
// A percentage or ratio kept with five significant digits in three integer
// slots: the integer part in slot s, the fraction digits without their leading
// zeros in s + 1, and the count of those leading zeros in a zeros slot.

#include "store/GameRecords.h"

#include <QString>

namespace tavlero {

// Stores value into slot, slot + 1 and zerosSlot. value is changed when the
// rounding carries into the integer part (99.9995 becomes 100).
void StoreDecimalSetting(float& value, int slot, int zerosSlot, bool allowBelowOne,
                         SettingsArray& settings);
void StoreDecimalSetting(float& value, int slot, int zerosSlot, bool allowBelowOne);

// The zeros slot that belongs to the decimal pair starting at slot, or 0.
int DecimalZerosSlot(int slot);

// The number a stored decimal stands for: whole + fraction / 10^(zeros + digits).
float DecimalSettingValue(int slot, const SettingsArray& settings);

// The text of the decimal setting whose integer part is in slot.
QString FormatDecimalSetting(int slot, const SettingsArray& settings, const QString& separator);
QString FormatDecimalSetting(int slot);

// The stored return figure whose integer part is in slot stands at its
// display limit, 999.99: the return it stands for may lie far beyond.
bool ReturnFigureAtLimit(int slot, const SettingsArray& settings);
// A stored return figure as every window shows it: one at its limit reads
// ">999.99".
QString ShownReturnFigure(int slot, const SettingsArray& settings, const QString& separator);

// Reads the user locale's decimal separator into storeState().decimalSeparator.
void LoadDecimalSeparator();

}  // namespace tavlero
