/*
 * Pads amounts with zeros to the width of the game limit and parses such text back.
 */
#include "screen/MeterTexts.h"

namespace tavlero::screen {

QString MeterPadding(int gameLimit, long long value) {
  const qsizetype limitDigits = QString::number(gameLimit).size();
  const qsizetype valueDigits = QString::number(value).size();
  // With limit 50000 and value 120 this gives "00"; a value longer than the limit gets none,
  // because a negative count is raised to 0.
  return QString(std::max<qsizetype>(0, limitDigits - valueDigits), QLatin1Char('0'));
}

QString MeterZeros(int gameLimit) {
  return QString(QString::number(gameLimit).size(), QLatin1Char('0'));
}

QString PaddedMeter(int gameLimit, long long value) {
  return MeterPadding(gameLimit, value) + QString::number(value);
}

long long MeterValue(const QString& text) {
  bool ok = false;
  const long long value = text.trimmed().toLongLong(&ok);
  return ok ? value : 0;
}

QString BetCaption(int betMultiplier) {
  return QStringLiteral("BET %1X").arg(betMultiplier);
}

}  // namespace tavlero::screen
