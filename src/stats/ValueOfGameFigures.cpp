/*
 * Turns stored settings and a time zone into values ready for the page header: texts to show, and
 * floats for calculation. The inputs are only read, and the caller supplies the decimal separator.
 */
#include "stats/ValueOfGameFigures.h"

#include "stats/DecimalFigures.h"
#include "store/DecimalSettings.h"
#include "store/SettingSlots.h"

namespace tavlero::stats {

ValueOfGameFigures ReadValueOfGame(const SettingsArray& settings, const QString& separator) {
  ValueOfGameFigures figures;
  // A whole part of 0 also counts as no value, and the defaults go back with known still false.
  if (settings[slot::returnWhole] <= 0) return figures;
  figures.known = true;
  figures.pageVog = DecimalSettingValue(slot::returnWhole, settings);
  figures.vogText = ShownReturnFigure(slot::returnWhole, settings, separator);
  figures.pageNoPrizeChance = DecimalSettingValue(slot::noPrizeChanceWhole, settings);
  if (figures.pageNoPrizeChance >= 1) {
    // The width of six pads with a leading zero, so 7.5 becomes 07.500. The point is written
    // whatever the locale, then replaced by the separator.
    figures.noPrizeText = QString::asprintf("%06.3f", static_cast<double>(figures.pageNoPrizeChance));
    figures.noPrizeText.replace(QLatin1Char('.'), separator);
  } else {
    figures.noPrizeText = QStringLiteral("0.9999");
  }
  if (settings[slot::moneyBackReturnWhole] > 0) {
    figures.moneyBackShown = true;
    figures.moneyBackText = ShownReturnFigure(slot::moneyBackReturnWhole, settings, separator);
    figures.pageMoneyBackVog = DecimalSettingValue(slot::moneyBackReturnWhole, settings);
  }
  return figures;
}

QString TimeZoneText(const QTimeZone& zone, const QDateTime& now, const QString& separator) {
  if (!zone.isValid()) return {};
  QString text;
  if (!zone.hasDaylightTime())
    text = QStringLiteral("Time Zone Unknown! ");
  else if (zone.isDaylightTime(now))
    text = QStringLiteral("Daylight Savings Time... ");
  else
    text = QStringLiteral("Standard Time... ");
  // Seconds become whole minutes and then hours: 19800 gives 330 and 5.5 ahead, -12600 gives -210
  // and 3.5 behind.
  const int minutesEast = zone.offsetFromUtc(now) / 60;
  if (minutesEast >= 0)
    return text + NumberText(minutesEast / 60.0, separator) + QStringLiteral(" hrs ahead of UTC.");
  return text + NumberText(-minutesEast / 60.0, separator) + QStringLiteral(" hrs behind UTC.");
}

}  // namespace tavlero::stats
