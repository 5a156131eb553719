/*
 * Holds the grid's rules as functions that keep no scroll state, built on one numbering of the
 * fields from 0 to 14. A horizontal position is the first field shown, so a column's field is the
 * position plus the column, and titles, ratings, texts and widths follow from that sum.
 * HallVerticalBarFor turns the row count into the bar's range, which HallKeyScroll needs to bound
 * the top row. The caller keeps the scroll values and passes them in.
 */
#include "stats/HallOfFameGrid.h"

#include <QLocale>
#include <Qt>
#include <algorithm>
#include <cmath>

namespace tavlero {
namespace {

// The order must match HallColumnTitles and the columns on screen. The range test in
// widthFromPosition5 also relies on the five change counts standing together.
enum Field : int {
  player, gameName, startCash, endCash, reason, date, spinTotal, reelChange, symbolChange, generalChange,
  statsResets, gameReplays, svog, vog, monteCarlo,
};

// With a limit of 1, no change is great, one is good and two are fair; the replays use a limit of
// 2.
HallRating rateChangeCount(qint64 n, int goodUpTo) {
  if (n == 0) return hallGreat;
  return n > goodUpTo ? hallFair : hallGood;
}

// An m of zero is rated by v, which arrives without its sign: great above 0, good at 0. Otherwise
// more than 5,000,000 is great and exactly 500,000, 1,000,000 or 5,000,000 is good; a value
// between, such as 600,000, is fair.
HallRating rateMonteCarlo(int m, float v) {
  if (m > 5'000'000 || (m == 0 && v > 0)) return hallGreat;
  if (m == 500'000 || m == 1'000'000 || m == 5'000'000 || (m == 0 && v == 0)) return hallGood;
  return hallFair;
}

// From position 5 on SVOG is shown, up to twenty characters wide
// ("0.000333333333333333", "3.33333333333333e-05"): its column takes that
// room from the five change counts, whose small numbers and titles need less.
int widthFromPosition5(int field) {
  if (field == svog) return 2100;
  // Each of the five counts gives up 175 twips, together the 875 that SVOG has over 1225. Since
  // positions 5 to 7 show all six of these fields, the eight columns add up to 9800 at each of
  // them.
  return field >= reelChange && field <= gameReplays ? 1050 : 1225;
}

}  // namespace

int HallRatingColour(HallRating rating) {
  switch (rating) {
    case hallGreat: return kHallGreatColour;
    case hallFair: return kHallFairColour;
    case hallGood: break;
  }
  // Standing after the switch, this also serves a value outside the enum.
  return kHallGoodColour;
}

const std::array<QString, kHallFieldCount>& HallColumnTitles() {
  // Built once on the first call, so the returned reference stays valid until the program ends.
  static const std::array<QString, kHallFieldCount> titles = {
      QStringLiteral("Player"),      QStringLiteral("Game"),        QStringLiteral("Start Cash"),
      QStringLiteral("End Cash"),    QStringLiteral("Reason"),      QStringLiteral("Date"),
      QStringLiteral("Spin Total"),  QStringLiteral("Reel Chg"),    QStringLiteral("Picture Chg"),
      QStringLiteral("General Chg"), QStringLiteral("Stats Reset"), QStringLiteral("Game Replay"),
      QStringLiteral("SVOG"),        QStringLiteral("VOG"),         QStringLiteral("MonteCarlo")};
  return titles;
}

HallRating RateHallField(const HallRow& row, int field) {
  // Narrowed to float first, so the rating judges the same single-precision value that
  // HallFieldText writes.
  const float storedVog = float(row.vog);
  const float v = std::fabs(storedVog);
  switch (field) {
    case startCash:
      if (row.startCash == 50 || row.startCash == 100 || row.startCash == 150) return hallGreat;
      if (row.startCash == 400 || row.startCash == 450 || row.startCash == 500) return hallFair;
      return hallGood;
    case endCash: {
      // Widened to 64 bits before the subtraction, so extreme amounts cannot overflow an int.
      const qint64 profit = qint64(row.endCash) - row.startCash;
      if (profit > 50) return hallGreat;
      return profit <= qint64(row.startCash) - 50 ? hallGood : hallFair;
    }
    case reason:
      if (row.reason == 2) return hallGreat;
      return row.reason == 1 ? hallFair : hallGood;
    case spinTotal:
      if (row.spinTotal >= 1'000'000) return hallGreat;
      return row.spinTotal > 50 ? hallGood : hallFair;
    case reelChange: return rateChangeCount(row.reelChange, 1);
    case symbolChange: return rateChangeCount(row.symbolChange, 1);
    case generalChange: return rateChangeCount(row.generalChange, 1);
    case statsResets: return rateChangeCount(row.statsResets, 1);
    case gameReplays: return rateChangeCount(row.gameReplays, 2);
    case svog: {
      // Keeps the division below from a zero divisor. With v at 80, an SVOG of 90 gives 1.125 and
      // is great, 70 gives 0.875 and is fair, and 80 is good.
      if (v == 0) return hallGood;
      const double q = row.svog / v;
      if (q >= 1.1) return hallGreat;
      return q <= 0.9 ? hallFair : hallGood;
    }
    case vog:
      // The sign decides first: any negative value is fair, whatever its size. Otherwise 0 and the
      // values from 80 to below 100 are good, and those between 0 and 80 great.
      if (storedVog < 0 || v >= 100) return hallFair;
      return v > 0 && v < 80 ? hallGreat : hallGood;
    case monteCarlo: return rateMonteCarlo(row.monteCarlo, v);
    default: return hallGood;  // names and the date
  }
}

QString HallFieldText(const HallRow& row, int field, const QString& decimalSeparator) {
  auto general = [&](double value, int digits) {
    QString text = QString::number(value, 'g', digits);
    return text.replace(QLatin1Char('.'), decimalSeparator);
  };
  switch (field) {
    case player: return row.player;
    case gameName: return row.game;
    case startCash: return QString::number(row.startCash);
    case endCash: return QString::number(row.endCash);
    case reason: return QString::number(row.reason);
    case date: return QLocale::system().toString(row.date, QLocale::ShortFormat);
    case spinTotal: return QString::number(row.spinTotal);
    case reelChange: return QString::number(row.reelChange);
    case symbolChange: return QString::number(row.symbolChange);
    case generalChange: return QString::number(row.generalChange);
    case statsResets: return QString::number(row.statsResets);
    case gameReplays: return QString::number(row.gameReplays);
    // The whole figure: its column is wide enough (HallColumnGeometry).
    case svog: return general(row.svog, 15);
    case vog: return general(std::fabs(float(row.vog)), 7);
    case monteCarlo: return QString::number(row.monteCarlo);
    default: return {};
  }
}

int HallColumnsShown(int position) { return position <= 1 ? 7 : 8; }

HallColumnPlace HallColumnGeometry(int position, int column) {
  static const HallColumnPlace first[7] = {{0, 2200}, {2200, 2195}, {4400, 1000}, {5400, 1100},
                                            {6500, 1105}, {7600, 1100}, {8700, 1100}};
  static const HallColumnPlace second[7] = {{0, 2500}, {2500, 1100}, {3600, 1240}, {4840, 1235},
                                             {6080, 1240}, {7320, 1240}, {8560, 1240}};
  // The view places all eight columns at every position, so column 7 is valid here even where only
  // seven show.
  column = std::clamp(column, 0, 7);
  if (position == 0 && column < 7) return first[column];
  if (position == 1 && column < 7) return second[column];
  if (position >= 5) {
    HallColumnPlace place;
    // The left edge is the sum of the widths before it: at position 6, SVOG is column 6 and starts
    // at 1225 + 5 * 1050 = 6475.
    for (int c = 0; c < column; ++c) place.left += widthFromPosition5(position + c);
    place.width = widthFromPosition5(position + column);
    return place;
  }
  // Column 7 at positions 0 and 1 also ends here, at 8575, and HallColumnsShown tells the caller
  // to hide it.
  return {1225 * column, (column == 1 || column == 4) ? 1220 : 1225};
}

HallVerticalBar HallVerticalBarFor(int rowCount) {
  HallVerticalBar bar;
  bar.shown = rowCount > kHallGridRows;
  if (!bar.shown) return bar;
  bar.maximum = rowCount - kHallGridRows;
  // Rounded up, so the step is at least 1 while the bar shows: 11 rows give a maximum of 1 and a
  // step of 1, 35 rows a maximum of 25 and a step of 3.
  bar.largeStep = (bar.maximum + 9) / 10;
  return bar;
}

HallScroll HallKeyScroll(int key, bool keypad, HallScroll now, const HallVerticalBar& bar) {
  HallScroll next = now;
  auto vertical = [&](int value) {
    // Without a bar the top row stays as it is; with one, a step past either end stops at the end.
    if (bar.shown) next.top = std::clamp(value, 0, bar.maximum);
  };
  // Keypad digits are turned into the keys they stand for first, so both share the switch below.
  // The same digits from the main keyboard are left alone and change nothing.
  if (keypad) {
    switch (key) {
      case Qt::Key_8: key = Qt::Key_PageUp; break;
      case Qt::Key_2: key = Qt::Key_PageDown; break;
      case Qt::Key_4: key = Qt::Key_Delete; break;
      case Qt::Key_6: key = Qt::Key_End; break;
      case Qt::Key_5: key = Qt::Key_Home; break;
      default: break;
    }
  }
  switch (key) {
    case Qt::Key_PageUp: vertical(now.top - bar.largeStep); break;
    case Qt::Key_PageDown: vertical(now.top + bar.largeStep); break;
    case Qt::Key_Delete: next.position = 0; break;
    case Qt::Key_End: next.position = kHallLastPosition; break;
    // Home resets both directions, while Delete and End move only the horizontal position.
    case Qt::Key_Home:
      next.position = 0;
      vertical(0);
      break;
    case Qt::Key_Left: next.position = std::max(now.position - 1, 0); break;
    case Qt::Key_Right: next.position = std::min(now.position + 1, kHallLastPosition); break;
    case Qt::Key_Down: vertical(now.top + 1); break;
    case Qt::Key_Up: vertical(now.top - 1); break;
    default: break;
  }
  return next;
}

}  // namespace tavlero
