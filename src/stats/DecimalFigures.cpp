/*
 * Turns numbers into text, either through the scratch slots of the settings, which must be stored
 * before they are formatted, or directly in Qt's general form with the point replaced.
 */
#include "stats/DecimalFigures.h"

#include "store/DecimalSettings.h"
#include "store/SettingSlots.h"

#include <cmath>

namespace tavlero::stats {

QString DecimalFigureText(float value, bool allowBelowOne, SettingsArray& settings, const QString& separator) {
  StoreDecimalSetting(value, slot::scratchDecimalPair, slot::scratchFractionZeros, allowBelowOne, settings);
  return FormatDecimalSetting(slot::scratchDecimalPair, settings, separator);
}

QString NumberText(double value, const QString& separator) {
  QString text = QString::number(value, 'g', 7);
  text.replace(QLatin1Char('.'), separator);
  return text;
}

}  // namespace tavlero::stats
