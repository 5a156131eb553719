/*
 * Rounds a float as decimal text, stores its digits in integer slots, and rebuilds a number or a
 * display text from them. The readers find the leading-zero count through DecimalZerosSlot, so a
 * value has to be stored with the zeros slot that function returns for it. The short overloads
 * work on game().gameSettings, and the short formatter uses the separator last loaded into
 * storeState().
 */
#include "store/DecimalSettings.h"

#include "store/SettingSlots.h"

#include <QLocale>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

namespace tavlero {
namespace {

struct DecimalText {
  std::string integerDigits;   // no sign, at least "0"
  std::string fractionDigits;  // no trailing zeros
};

// The shortest decimal text of a single-precision value with at most seven
// significant digits, as the program has always shown such values. The
// digits come from to_chars, not printf: printf writes the decimal point of
// the user's locale, which may be a comma or take more than one byte.
DecimalText decimalText(float value) {
  char buffer[32];
  // Precision 6 gives seven significant digits. to_chars writes no terminator, so one byte is held
  // back for it; strchr and atoi below need it.
  const auto written = std::to_chars(buffer, buffer + sizeof buffer - 1, static_cast<double>(value),
                                     std::chars_format::scientific, 6);
  *written.ptr = '\0';
  // buffer: d.dddddde[+-]XX
  std::string digits;
  digits += buffer[0];
  // Skips the point at index 1. These fixed positions hold only for a value that is not negative,
  // as a sign would shift them.
  digits.append(buffer + 2, 6);
  const int exponent = std::atoi(std::strchr(buffer, 'e') + 1);
  DecimalText text;
  const int pointAt = exponent + 1;  // digits before the decimal point
  // 0.05 is written 5.000000e-02, so pointAt is -1: one zero goes before the digits, and the
  // fraction is 05 once trailing zeros are dropped.
  if (pointAt <= 0) {
    text.integerDigits = "0";
    text.fractionDigits = std::string(-pointAt, '0') + digits;
  } else if (pointAt >= static_cast<int>(digits.size())) {
    text.integerDigits = digits + std::string(pointAt - digits.size(), '0');
  } else {
    text.integerDigits = digits.substr(0, pointAt);
    text.fractionDigits = digits.substr(pointAt);
  }
  while (!text.fractionDigits.empty() && text.fractionDigits.back() == '0') text.fractionDigits.pop_back();
  return text;
}

}  // namespace

void StoreDecimalSetting(float& value, int slot, int zerosSlot, bool allowBelowOne, SettingsArray& settings) {
  // Cleared first because both early returns below store a fraction without leading zeros.
  settings[zerosSlot] = 0;
  if (value >= 999.99f) {
    settings[slot] = 999;
    settings[slot + 1] = 99;
    return;
  }
  if (value < 1.0f && !allowBelowOne) {
    settings[slot] = 0;
    settings[slot + 1] = 9999;
    return;
  }
  // The fraction gets what the integer part leaves of the five digits: 3 + 2 from 100 up, 2 + 3
  // from 10 up, else 1 + 4.
  const std::size_t keep = value >= 100.0f ? 2 : value >= 10.0f ? 3 : 4;
  const DecimalText text = decimalText(value);
  int integerPart = std::atoi(text.integerDigits.c_str());
  std::string kept = text.fractionDigits.substr(0, keep);
  // Rounds on the first dropped decimal digit: 12.0345 keeps 034, sees 5 and becomes 035, stored
  // as 12, 35 and one zero.
  const bool roundUp = text.fractionDigits.size() > keep && text.fractionDigits[keep] >= '5';
  if (roundUp) {
    int i = static_cast<int>(kept.size()) - 1;
    while (i >= 0 && kept[i] == '9') kept[i--] = '0';
    if (i >= 0) {
      kept[i] += 1;
    } else {
      // Every kept digit was 9: 1.99996 becomes 2 with no fraction, and the caller's value is set
      // to match.
      integerPart += 1;
      kept.clear();
      value = static_cast<float>(integerPart);
    }
  }
  const std::size_t firstDigit = kept.find_first_not_of('0');
  // All-zero kept digits have no fraction and so no leading zeros: a count of
  // 4 would not survive the next load's check of the zeros slot.
  const int zeros = firstDigit == std::string::npos ? 0 : static_cast<int>(firstDigit);
  const int fraction = firstDigit == std::string::npos ? 0 : std::atoi(kept.c_str() + firstDigit);
  settings[slot] = integerPart;
  settings[slot + 1] = fraction;
  settings[zerosSlot] = zeros;
}

void StoreDecimalSetting(float& value, int slot, int zerosSlot, bool allowBelowOne) {
  StoreDecimalSetting(value, slot, zerosSlot, allowBelowOne, game().gameSettings);
}

// Each of the nine share pairs has its own zeros slot: previousShares + 4 maps to
// previousShareZeros + 2. An odd offset is a fraction slot and gives 0, which the readers take as
// no leading zeros.
int DecimalZerosSlot(int slot) {
  using namespace slot;
  switch (slot) {
    case returnWhole: return returnFractionZeros;
    case moneyBackReturnWhole: return moneyBackReturnFractionZeros;
    case noPrizeChanceWhole: return noPrizeChanceFractionZeros;
    case scratchDecimalPair: return scratchFractionZeros;
    default: break;
  }
  if (slot >= previousShares && slot <= previousShares + 16 && (slot - previousShares) % 2 == 0)
    return previousShareZeros + (slot - previousShares) / 2;
  return 0;
}

float DecimalSettingValue(int slot, const SettingsArray& settings) {
  const int whole = settings[slot];
  const int fraction = settings[slot + 1];
  if (fraction <= 0) return static_cast<float>(whole);
  const int zerosSlot = DecimalZerosSlot(slot);
  const int zeros = zerosSlot ? settings[zerosSlot] : 0;
  // The digit count restores the scale: 35 with one leading zero is 35 / 10^3, or 0.035.
  const int digits = static_cast<int>(QString::number(fraction).size());
  return static_cast<float>(whole + fraction / std::pow(10.0, zeros + digits));
}

QString FormatDecimalSetting(int slot, const SettingsArray& settings, const QString& separator) {
  const QString whole = QString::number(settings[slot]);
  const int fraction = settings[slot + 1];
  if (fraction == 0) return whole;
  const int zerosSlot = DecimalZerosSlot(slot);
  const int zeros = zerosSlot ? settings[zerosSlot] : 0;
  return whole + separator + QString(zeros, QLatin1Char('0')) + QString::number(fraction);
}

QString FormatDecimalSetting(int slot) {
  return FormatDecimalSetting(slot, game().gameSettings, storeState().decimalSeparator);
}

// The zeros count matters, since 999 and 99 with one leading zero is 999.099. A value such as
// 999.987 rounds up to 999.99 and so also counts as at the limit.
bool ReturnFigureAtLimit(int slot, const SettingsArray& settings) {
  const int zerosSlot = DecimalZerosSlot(slot);
  return settings[slot] >= 999 && settings[slot + 1] == 99 && (zerosSlot == 0 || settings[zerosSlot] <= 0);
}

QString ShownReturnFigure(int slot, const SettingsArray& settings, const QString& separator) {
  const QString figure = FormatDecimalSetting(slot, settings, separator);
  return ReturnFigureAtLimit(slot, settings) ? QStringLiteral(">") + figure : figure;
}

void LoadDecimalSeparator() { storeState().decimalSeparator = QLocale::system().decimalPoint(); }

}  // namespace tavlero
