/*
 * Checks two independent helpers: the text describing a time zone's offset from UTC on a given
 * day, and the figures ReadValueOfGame builds from the settings array. Both take the decimal
 * separator as an argument, so the tests cover comma and point without changing the locale.
 */
#include "stats/ValueOfGameFigures.h"

#include "store/SettingSlots.h"

#include <gtest/gtest.h>

namespace tavlero::stats {
namespace {

TEST(TimeZoneTextTest, OffsetIsTheOneInForceOnTheDay) {
  struct Case {
    const char* zone;
    QDate date;
    const char* text;
  };
  // Minutes become a decimal part of the hour: 3 h 30 min is 3,5 and 5 h 45 min is 5,75. Kathmandu
  // and UTC keep no daylight saving time and get the "Unknown" wording, yet their offset is still
  // given. A zero offset reads as ahead.
  const Case cases[] = {
      {"Europe/Berlin", QDate(2026, 1, 15), "Standard Time... 1 hrs ahead of UTC."},
      {"Europe/Berlin", QDate(2026, 7, 15), "Daylight Savings Time... 2 hrs ahead of UTC."},
      {"America/St_Johns", QDate(2026, 1, 15), "Standard Time... 3,5 hrs behind UTC."},
      {"America/St_Johns", QDate(2026, 7, 15), "Daylight Savings Time... 2,5 hrs behind UTC."},
      {"Asia/Kathmandu", QDate(2026, 7, 15), "Time Zone Unknown! 5,75 hrs ahead of UTC."},
      {"UTC", QDate(2026, 7, 15), "Time Zone Unknown! 0 hrs ahead of UTC."},
  };
  for (const Case& c : cases) {
    const QTimeZone zone(c.zone);
    ASSERT_TRUE(zone.isValid()) << c.zone;
    const QDateTime now(c.date, QTime(12, 0), zone);
    EXPECT_EQ(TimeZoneText(zone, now, QStringLiteral(",")), c.text) << c.zone << " " << c.date.toString().toStdString();
  }
  EXPECT_TRUE(TimeZoneText(QTimeZone(), QDateTime::currentDateTime(), QStringLiteral(".")).isEmpty());
}

TEST(ValueOfGameTest, FiguresAreReadFromTheStoredPairsInAnyLocale) {
  SettingsArray s{};
  s[slot::returnWhole] = 95;
  s[slot::returnFraction] = 5;
  s[slot::noPrizeChanceWhole] = 5;
  s[slot::noPrizeChanceFraction] = 25;
  s[slot::moneyBackReturnWhole] = 97;
  s[slot::moneyBackReturnFraction] = 12;
  // One leading zero turns the fraction 12 into .012, so the value is 97.012 and not 97.12.
  s[slot::moneyBackReturnFractionZeros] = 1;
  const ValueOfGameFigures figures = ReadValueOfGame(s, QStringLiteral(","));
  EXPECT_TRUE(figures.known);
  EXPECT_FLOAT_EQ(figures.pageVog, 95.5f);
  EXPECT_EQ(figures.vogText, "95,5");
  // The chance of no prize has a fixed form with two whole digits and three decimals, so 5 and 25
  // become 05,250. The value of game above is not padded.
  EXPECT_EQ(figures.noPrizeText, "05,250");
  EXPECT_TRUE(figures.moneyBackShown);
  EXPECT_EQ(figures.moneyBackText, "97,012");
  EXPECT_FLOAT_EQ(figures.pageMoneyBackVog, 97.012f);
}

TEST(ValueOfGameTest, ChanceOfNoPrizeKeepsThreeDecimalsOrReadsBelowOne) {
  SettingsArray s{};
  s[slot::returnWhole] = 90;
  s[slot::noPrizeChanceWhole] = 12;
  s[slot::noPrizeChanceFraction] = 5;
  EXPECT_EQ(ReadValueOfGame(s, QStringLiteral(".")).noPrizeText, "12.500");
  s[slot::noPrizeChanceWhole] = 0;
  // A whole part of 0 with the fraction 9999 is the form for a chance below one, and it keeps its
  // four decimals.
  s[slot::noPrizeChanceFraction] = 9999;
  EXPECT_EQ(ReadValueOfGame(s, QStringLiteral(".")).noPrizeText, "0.9999");
  EXPECT_FALSE(ReadValueOfGame(s, QStringLiteral(".")).moneyBackShown);
}

TEST(ValueOfGameTest, NoValueOfGameYetGivesNoFigures) {
  SettingsArray s{};
  // A stored chance of no prize is not enough: without a value of game the figures count as
  // unknown.
  s[slot::noPrizeChanceWhole] = 40;
  const ValueOfGameFigures figures = ReadValueOfGame(s, QStringLiteral("."));
  EXPECT_FALSE(figures.known);
  EXPECT_EQ(figures.pageVog, 0);
  EXPECT_EQ(figures.pageMoneyBackVog, 0);
}

}  // namespace
}  // namespace tavlero::stats
