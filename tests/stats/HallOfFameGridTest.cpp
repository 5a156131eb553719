/*
 * Checks the rules behind the Hall of Fame grid without a window or a database: how a cell is
 * rated, written and coloured, where the columns lie, and how keys move the two scroll bars. A
 * field is found as horizontal position plus column, which ties the column geometry to the ratings
 * and texts. The scroll tests first derive the vertical bar from the row count and then pass it to
 * the key function, which keeps the result inside that bar's range.
 */
#include "stats/HallOfFameGrid.h"

#include <gtest/gtest.h>

using namespace tavlero;

namespace {

// These are field numbers in a row, not columns on the screen. Field 12 stands in column 7 at
// position 5 and in column 5 at position 7.
enum : int { kStart = 2, kEnd = 3, kReason = 4, kSpins = 6, kReels = 7, kReplays = 11, kSvog = 12, kVog = 13, kMonte = 14 };

// One line of the rating table. The field says which cell of the row is rated, because some
// ratings need a second field: end cash needs start cash, and SVOG needs VOG.
struct RatingCase {
  const char* what;
  HallRow row;
  int field;
  HallRating rating;
};

// The three builders set only the fields that a group of cases looks at and leave the rest at the
// defaults of HallRow.
HallRow cash(int start, int end) {
  HallRow row;
  row.startCash = start;
  row.endCash = end;
  return row;
}
// Zero samples next to a VOG means that the return is exact, so leaving out the last argument
// gives an exact return.
HallRow returns(double svog, double vog, int monteCarlo = 0) {
  HallRow row;
  row.svog = svog;
  row.vog = vog;
  row.monteCarlo = monteCarlo;
  return row;
}
HallRow counts(qint64 spins, int reelChanges, int replays, int reason) {
  HallRow row;
  row.spinTotal = spins;
  row.reelChange = reelChanges;
  row.gameReplays = replays;
  row.reason = reason;
  return row;
}

// GoogleTest finds this function by the argument's type and prints the case's name in place of the
// raw bytes of the struct.
void PrintTo(const RatingCase& c, std::ostream* os) { *os << c.what; }

class HallRatingTest : public ::testing::TestWithParam<RatingCase> {};

TEST_P(HallRatingTest, RatesTheCell) {
  const RatingCase& c = GetParam();
  EXPECT_EQ(RateHallField(c.row, c.field), c.rating) << c.what;
}

// The cases lie on both sides of the limits: 50 spins are fair and 51 are good. SVOG is rated by
// its ratio to the size of VOG: 106 / 95.5 is about 1.11 and great, 96 / 97 about 0.99 and good,
// 80 / 97 about 0.82 and fair. With a VOG of 0 there is nothing to divide by, and the cell is
// good.
INSTANTIATE_TEST_SUITE_P(
    Table, HallRatingTest,
    ::testing::Values(
        RatingCase{"start cash 100", cash(100, 0), kStart, hallGreat},
        RatingCase{"start cash 450", cash(450, 0), kStart, hallFair},
        RatingCase{"start cash 200", cash(200, 0), kStart, hallGood},
        RatingCase{"50 -> 120", cash(50, 120), kEnd, hallGreat},
        RatingCase{"50 -> 80", cash(50, 80), kEnd, hallFair},
        RatingCase{"50 -> 30", cash(50, 30), kEnd, hallGood},
        RatingCase{"100 -> 140", cash(100, 140), kEnd, hallGood},
        RatingCase{"100 -> 151", cash(100, 151), kEnd, hallGreat},
        RatingCase{"limit reached", counts(0, 0, 0, 2), kReason, hallGreat},
        RatingCase{"money ran out", counts(0, 0, 0, 1), kReason, hallFair},
        RatingCase{"replaced", counts(0, 0, 0, 3), kReason, hallGood},
        RatingCase{"a million spins", counts(1'000'000, 0, 0, 3), kSpins, hallGreat},
        RatingCase{"51 spins", counts(51, 0, 0, 3), kSpins, hallGood},
        RatingCase{"50 spins", counts(50, 0, 0, 3), kSpins, hallFair},
        RatingCase{"no reel change", counts(0, 0, 0, 3), kReels, hallGreat},
        RatingCase{"one reel change", counts(0, 1, 0, 3), kReels, hallGood},
        RatingCase{"two reel changes", counts(0, 2, 0, 3), kReels, hallFair},
        RatingCase{"two replays", counts(0, 0, 2, 3), kReplays, hallGood},
        RatingCase{"three replays", counts(0, 0, 3, 3), kReplays, hallFair},
        RatingCase{"altered return divides by its size", returns(106, -95.5), kSvog, hallGreat},
        RatingCase{"altered return is fair", returns(0, -95.5), kVog, hallFair},
        RatingCase{"SVOG near VOG", returns(96, 97), kSvog, hallGood},
        RatingCase{"SVOG far below VOG", returns(80, 97), kSvog, hallFair},
        RatingCase{"no VOG: SVOG good", returns(300, 0), kSvog, hallGood},
        RatingCase{"no VOG: VOG good", returns(0, 0), kVog, hallGood},
        RatingCase{"no VOG, exact: good", returns(0, 0, 0), kMonte, hallGood},
        RatingCase{"VOG under 80 is great", returns(0, 79.9), kVog, hallGreat},
        RatingCase{"VOG of 100 is fair", returns(0, 100), kVog, hallFair},
        RatingCase{"exact VOG 97", returns(0, 97, 0), kMonte, hallGreat},
        RatingCase{"a million samples", returns(0, 97, 1'000'000), kMonte, hallGood},
        RatingCase{"250,000 samples", returns(0, 97, 250'000), kMonte, hallFair},
        RatingCase{"ten million samples", returns(0, 97, 10'000'000), kMonte, hallGreat},
        RatingCase{"names are good", HallRow{}, 0, hallGood}));

TEST(HallGrid, VogShowsWithoutItsSign) {
  HallRow row = returns(101.25, -95.5);
  EXPECT_EQ(HallFieldText(row, kVog, QStringLiteral(",")), "95,5");
  EXPECT_EQ(HallFieldText(row, kSvog, QStringLiteral(".")), "101.25");
  // The sign is gone from the text but still counts in the rating: -95.5 is fair, and the colour
  // is what shows it.
  EXPECT_EQ(HallRatingColour(RateHallField(row, kVog)), kHallFairColour);
}

// SVOG shows as many digits as it needs, up to fifteen significant ones, with
// the locale's decimal separator.
TEST(HallGrid, SvogShowsUpToFifteenSignificantDigits) {
  // Leading zeros are not significant digits, so 100 / 300000 has three zeros after the point and
  // then fifteen threes. Short values are not padded: 101.25 stays as it is.
  const struct {
    double svog;
    const char* separator;
    const char* text;
  } cases[] = {
      {1200.0 / 31.0, ".", "38.7096774193548"},
      {1200.0 / 31.0, ",", "38,7096774193548"},
      {100.0 / 300000.0, ".", "0.000333333333333333"},
      {101.25, ".", "101.25"},
      {0, ".", "0"},
  };
  for (const auto& c : cases) {
    const HallRow row = returns(c.svog, 97);
    EXPECT_EQ(HallFieldText(row, kSvog, QString::fromLatin1(c.separator)), QString::fromLatin1(c.text)) << c.text;
  }
}

// Where SVOG shows, the columns still lie side by side across the 9800
// twips of the grid, and the SVOG column is the widest.
TEST(HallGrid, ColumnsBesideAWideSvogColumnTileTheGrid) {
  // SVOG is field 12 and eight columns are shown here, so it appears from position 5 on.
  for (int position = 5; position <= 7; ++position) {
    int right = 0;
    for (int c = 0; c < HallColumnsShown(position); ++c) {
      const HallColumnPlace place = HallColumnGeometry(position, c);
      // Each column has to start exactly where the one before it ended, so a gap or an overlap of
      // a single twip fails.
      EXPECT_EQ(place.left, right) << position << " " << c;
      right = place.left + place.width;
      // SVOG is not compared with itself, since the comparison is strict and would fail.
      if (position + c != kSvog) {
        EXPECT_LT(place.width, HallColumnGeometry(position, kSvog - position).width) << position << " " << c;
      }
    }
    EXPECT_EQ(right, 9800) << position;
  }
}

TEST(HallGrid, PositionsShowSevenThenEightColumns) {
  EXPECT_EQ(HallColumnsShown(0), 7);
  EXPECT_EQ(HallColumnsShown(1), 7);
  EXPECT_EQ(HallColumnsShown(2), 8);
  EXPECT_EQ(HallColumnGeometry(1, 0).width, 2500);
  EXPECT_EQ(HallColumnGeometry(0, 6).left, 8700);
  // From position 2 the columns stand 1225 twips apart. Those checked inside the grid are 1220
  // wide and leave a gap of 5, while the last takes the full 1225 and ends at 8575 + 1225 = 9800.
  EXPECT_EQ(HallColumnGeometry(2, 1).width, 1220);
  EXPECT_EQ(HallColumnGeometry(2, 4).width, 1220);
  EXPECT_EQ(HallColumnGeometry(2, 7).left, 1225 * 7);
  EXPECT_EQ(HallColumnGeometry(2, 7).width, 1225);
  EXPECT_EQ(HallColumnTitles()[2 + 7], "General Chg");
}

struct BarCase {
  int rows;
  bool shown;
  int maximum, largeStep;
};

TEST(HallGrid, VerticalBarFollowsTheRowCount) {
  // Ten rows fit, so the bar appears at eleven. Its maximum is the last possible top row: 25 rows
  // give 25 - 10 = 15.
  for (const BarCase c : {BarCase{7, false, 0, 1}, BarCase{10, false, 0, 1}, BarCase{11, true, 1, 1},
                          BarCase{20, true, 10, 1}, BarCase{25, true, 15, 2}, BarCase{100, true, 90, 9}}) {
    const HallVerticalBar bar = HallVerticalBarFor(c.rows);
    EXPECT_EQ(bar.shown, c.shown) << c.rows;
    // For a hidden bar only its absence is checked, not its range.
    if (!c.shown) continue;
    EXPECT_EQ(bar.maximum, c.maximum) << c.rows;
    EXPECT_EQ(bar.largeStep, c.largeStep) << c.rows;
  }
}

// A key press with the scroll state before and after it. The two numbers of a HallScroll are the
// top row and the horizontal position.
struct KeyCase {
  const char* what;
  int rows;
  HallScroll now;
  int key;
  bool keypad;
  HallScroll next;
};

TEST(HallGrid, KeysMoveTheBarsWithinTheirRanges) {
  // With 25 rows a page is 2 rows and the last top is 15, so Page Down from 14 stops at 15 and not
  // 16. End moves only across, to position 7, while Home resets both directions.
  const KeyCase cases[] = {
      {"page down to the end", 25, {14, 0}, Qt::Key_PageDown, false, {15, 0}},
      {"down at the end", 25, {15, 0}, Qt::Key_Down, false, {15, 0}},
      {"page up from 1", 25, {1, 3}, Qt::Key_PageUp, false, {0, 3}},
      {"keypad 2 pages down", 25, {0, 0}, Qt::Key_2, true, {2, 0}},
      {"main-keyboard 2 does nothing", 25, {0, 0}, Qt::Key_2, false, {0, 0}},
      {"no bar: page down", 7, {0, 0}, Qt::Key_PageDown, false, {0, 0}},
      {"no bar: home moves only across", 7, {0, 5}, Qt::Key_Home, false, {0, 0}},
      {"home", 25, {9, 5}, Qt::Key_Home, false, {0, 0}},
      {"right at the last position", 25, {0, 7}, Qt::Key_Right, false, {0, 7}},
      {"left at the first position", 25, {0, 0}, Qt::Key_Left, false, {0, 0}},
      {"end", 25, {3, 2}, Qt::Key_End, false, {3, 7}},
      {"delete", 25, {3, 6}, Qt::Key_Delete, false, {3, 0}},
      {"enter does nothing", 25, {3, 6}, Qt::Key_Return, false, {3, 6}},
  };
  for (const KeyCase& c : cases) {
    const HallScroll next = HallKeyScroll(c.key, c.keypad, c.now, HallVerticalBarFor(c.rows));
    EXPECT_EQ(next.top, c.next.top) << c.what;
    EXPECT_EQ(next.position, c.next.position) << c.what;
  }
  // End then Left shows position 6.
  const HallVerticalBar bar = HallVerticalBarFor(25);
  // The inner call gives position 7, and its result is the starting state of the outer one.
  EXPECT_EQ(HallKeyScroll(Qt::Key_Left, false, HallKeyScroll(Qt::Key_End, false, {0, 0}, bar), bar).position, 6);
}

}  // namespace
