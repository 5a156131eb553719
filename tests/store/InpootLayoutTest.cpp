/*
 * Proves that the row functions fill the three stored columns without gaps or overlaps. Each test
 * calls the functions over their full index ranges and counts how often a row comes up. Two blocks
 * in swapped places would still pass that count, so KnownRows fixes single row numbers as well.
 */
#include "store/InpootLayout.h"

#include <gtest/gtest.h>
#include <vector>

using namespace tavlero::inpoot;

namespace {

// Marks the rows a mapping gives; each row of a column must be used once.
class RowUse {
 public:
  // Rows count from one, so there is one extra counter and index 0 stays unused.
  explicit RowUse(int rows) : uses_(rows + 1, 0) {}
  // The range checks come before the increment, because a row outside the column would write past
  // the counters.
  void mark(int row) {
    ASSERT_GE(row, 1);
    ASSERT_LT(row, static_cast<int>(uses_.size()));
    ++uses_[row];
  }
  void expectEachRowOnce() const {
    for (std::size_t row = 1; row < uses_.size(); ++row) EXPECT_EQ(uses_[row], 1) << "row " << row;
  }

 private:
  std::vector<int> uses_;
};

// The sum is 2 + 14 * (14 + 6) = 282 rows.
TEST(InpootLayoutTest, FlagRowsCoverTheColumnOnce) {
  RowUse use(kBulleanRows);
  for (int slot = 0; slot <= 1; ++slot) use.mark(featureSlotBClaimedRow(slot));
  for (int p = 1; p <= 14; ++p) {
    for (int t = 1; t <= 14; ++t) use.mark(substitutesForRow(p, t));
    for (int c = 0; c <= 5; ++c) use.mark(substituteReelsRow(p, c));
  }
  use.expectEachRowOnce();
}

// The blocks add up to 1 + 120 + 70 + 154 + 200 + 48 + 8 + 65 = 666 rows.
TEST(InpootLayoutTest, IntegerRowsCoverTheColumnOnce) {
  RowUse use(kLorngRows);
  use.mark(pictureCountRow());
  for (int r = 0; r <= 4; ++r)
    for (int s = 1; s <= 24; ++s) use.mark(reelStripRow(r, s));
  for (int r = 1; r <= 5; ++r)
    for (int p = 1; p <= 14; ++p) use.mark(reelPictureCountRow(r, p));
  for (int p = 1; p <= 14; ++p)
    for (int c = 0; c <= 10; ++c) use.mark(prizeRow(p, c));
  for (int n = 1; n <= 200; ++n) use.mark(settingRow(n));
  for (int slot = 0; slot <= 1; ++slot) {
    for (int k = 1; k <= 9; ++k) use.mark(freeGamesParamRow(slot, k));
    for (int k = 1; k <= 15; ++k) use.mark(freeSpinsParamRow(slot, k));
  }
  for (int j = 0; j <= 3; ++j) {
    use.mark(featurePictureRow(j));
    use.mark(featurePictureOrderRow(j));
  }
  for (int e = 1; e <= 65; ++e) use.mark(savedDefaultSettingRow(e));
  use.expectEachRowOnce();
}

TEST(InpootLayoutTest, TextRowsCoverTheColumnOnce) {
  RowUse use(kStreengRows);
  for (int n = 1; n <= 100; ++n) use.mark(gameStringRow(n));
  for (int e = 1; e <= 100; ++e) use.mark(savedDefaultStringRow(e));
  use.expectEachRowOnce();
}

TEST(InpootLayoutTest, KnownRows) {
  EXPECT_EQ(substitutesForRow(2, 1), 23);
  EXPECT_EQ(reelStripRow(4, 24), 121);
  EXPECT_EQ(reelPictureCountRow(5, 14), 191);
  EXPECT_EQ(prizeRow(14, 10), 345);
  EXPECT_EQ(settingRow(2), 347);
  EXPECT_EQ(settingRow(200), 545);
  // Settings end at row 545 and slot 0 takes 9 + 15 rows, so slot 1 starts at 570.
  EXPECT_EQ(freeGamesParamRow(1, 1), 570);
  EXPECT_EQ(freeSpinsParamRow(1, 15), 593);
  EXPECT_EQ(featurePictureOrderRow(3), 601);
  EXPECT_EQ(savedDefaultStringRow(1), 101);
}

}  // namespace
