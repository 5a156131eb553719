#pragma once
// The page's header figures: the value of game of the design with its
// chance of no prize and its value with money back, the date and time, and
// the time zone with its offset from UTC.

#include "store/GameRecords.h"

#include <QDateTime>
#include <QString>
#include <QTimeZone>

namespace tavlero::stats {

struct ValueOfGameFigures {
  bool known = false;            // false: no value of game yet; labels 9, 10, 11 are hidden
  float pageVog = 0;             // percent, 0 when none
  float pageNoPrizeChance = 0;   // percent
  float pageMoneyBackVog = 0;    // percent, 0 when none
  QString vogText;               // label 10
  QString noPrizeText;           // label 11: "00.000", or "0.9999" below 1
  bool moneyBackShown = false;   // label 9
  QString moneyBackText;
};

// Read from the stored decimal pairs themselves, whatever the locale.
ValueOfGameFigures ReadValueOfGame(const SettingsArray& settings, const QString& separator);

// "Standard Time... 1 hrs ahead of UTC." and the like, for the offset the
// zone has at `now` (summer time included); empty for an invalid zone.
QString TimeZoneText(const QTimeZone& zone, const QDateTime& now, const QString& separator);

}  // namespace tavlero::stats
