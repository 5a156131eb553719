#include "stats/DecimalFigures.h"

#include "store/DecimalSettings.h"
#include "store/SettingSlots.h"

#include <cmath>

namespace tavlero::stats {

float DecimalSettingValue(int slot, const SettingsArray& settings) {
  const int whole = settings[slot];
  const int fraction = settings[slot + 1];
  if (fraction <= 0) return static_cast<float>(whole);
  const int zerosSlot = DecimalZerosSlot(slot);
  const int zeros = zerosSlot ? settings[zerosSlot] : 0;
  const int digits = static_cast<int>(QString::number(fraction).size());
  return static_cast<float>(whole + fraction / std::pow(10.0, zeros + digits));
}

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
