/*
 * Checks how a reel's four cells are laid out around its three-row window, for both directions of
 * turn, on a strip whose 24 entries wrap at the ends. The tests lay a reel out with
 * PrepareReelWindow or RelayoutReel and mostly read it back through cellsByTop, so they depend on
 * where an entry stands and not on which cell holds it. The last test covers the record of changed
 * reels.
 */
#include "screen/ReelCells.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace tavlero::screen {
namespace {

constexpr int kPitch = 1080;

// Entries of a reel's cells ordered by their tops, top first.
std::vector<std::pair<int, int>> cellsByTop(const ReelCells& cells, int reel) {
  std::vector<std::pair<int, int>> result;
  for (int k = 0; k < kCellsPerReel; ++k) {
    const int cell = kCellsPerReel * reel + k;
    result.emplace_back(cells.cellTop[cell], cells.cellEntry[cell]);
  }
  // Pairs compare by top first, so rows[0] is the highest cell, hidden or not.
  std::sort(result.begin(), result.end());
  return result;
}

TEST(ReelWindow, StopOneTurningDownShowsOneThenTwentyFourAndTwentyThree) {
  ReelCells cells;
  PrepareReelWindow(cells, 2, 1, +1, kPitch);
  const auto rows = cellsByTop(cells, 2);
  EXPECT_EQ(rows[0], std::make_pair(-kPitch, 2));  // hidden above
  EXPECT_EQ(rows[1], std::make_pair(0, 1));
  EXPECT_EQ(rows[2], std::make_pair(kPitch, 24));
  EXPECT_EQ(rows[3], std::make_pair(2 * kPitch, 23));
  // This is the entry in the visible row farthest from the hidden cell: the bottom row's 23 here,
  // the top row's 1 in the turning-up test below.
  EXPECT_EQ(cells.reelCellStop[2], 23);
  EXPECT_EQ(cells.reelFeederRow[2], 3);
}

TEST(ReelWindow, StopTwentyThreeTurningUpShowsOneTwentyFourTwentyThree) {
  ReelCells cells;
  PrepareReelWindow(cells, 0, 23, -1, kPitch);
  const auto rows = cellsByTop(cells, 0);
  EXPECT_EQ(rows[0], std::make_pair(0, 1));
  EXPECT_EQ(rows[1], std::make_pair(kPitch, 24));
  EXPECT_EQ(rows[2], std::make_pair(2 * kPitch, 23));
  EXPECT_EQ(rows[3], std::make_pair(3 * kPitch, 22));  // hidden below
  EXPECT_EQ(cells.reelCellStop[0], 1);
  EXPECT_EQ(cells.rowTops, (std::array<int, 4>{3 * kPitch, 2 * kPitch, kPitch, 0}));
  // cellMap(r, 3 - k) holds cell 4r + k.
  EXPECT_EQ(cells.cellMap[0], (std::array<int, 4>{3, 2, 1, 0}));
}

TEST(ReelWindow, RowTopsComeFromReelZero) {
  ReelCells cells;
  PrepareReelWindow(cells, 0, 5, +1, kPitch);
  EXPECT_EQ(cells.rowTops, (std::array<int, 4>{-kPitch, 0, kPitch, 2 * kPitch}));
}

TEST(ReelRelayout, TurningUpKeepsTheVisiblePicturesAndPutsTheFeederBelow) {
  ReelCells cells;
  PrepareReelWindow(cells, 1, 10, +1, kPitch);  // shows 10, 9, 8
  // The hidden cell changes sides: 11 above the window gives way to 7 below it, while 10, 9 and 8
  // stay.
  RelayoutReel(cells, 1, 10, -1, 0, kPitch);
  const auto rows = cellsByTop(cells, 1);
  EXPECT_EQ(rows[0], std::make_pair(0, 10));
  EXPECT_EQ(rows[1], std::make_pair(kPitch, 9));
  EXPECT_EQ(rows[2], std::make_pair(2 * kPitch, 8));
  EXPECT_EQ(rows[3], std::make_pair(3 * kPitch, 7));
}

TEST(ReelRelayout, TurningDownKeepsTheVisiblePicturesAndPutsTheFeederAbove) {
  ReelCells cells;
  PrepareReelWindow(cells, 1, 10, -1, kPitch);  // shows 12, 11, 10
  RelayoutReel(cells, 1, 10, +1, 0, kPitch);
  const auto rows = cellsByTop(cells, 1);
  EXPECT_EQ(rows[0], std::make_pair(-kPitch, 13));
  EXPECT_EQ(rows[1], std::make_pair(0, 12));
  EXPECT_EQ(rows[2], std::make_pair(kPitch, 11));
  EXPECT_EQ(rows[3], std::make_pair(2 * kPitch, 10));
}

TEST(ReelRelayout, LineOffsetShiftsTheHeldReelsPictures) {
  ReelCells plain, shifted;
  RelayoutReel(plain, 3, 10, +1, 0, kPitch);
  RelayoutReel(shifted, 3, 10, +1, -1, kPitch);
  for (int k = 0; k < 4; ++k) {
    const int cell = 12 + k;
    int expected = plain.cellEntry[cell] - 1;
    if (expected < 1) expected += 24;
    EXPECT_EQ(shifted.cellEntry[cell], expected);
  }
}

TEST(ReelCellsChanges, OnlyMovedReelsAreReported) {
  ReelCells cells;
  // Taking the changes also clears them, so the next take reports just the two calls that follow.
  cells.takeChangedReels();
  cells.moveCell(5, 100);
  cells.showEntry(17, 3);
  // Bit r stands for reel r: cell 5 belongs to reel 5 / 4 = 1 and cell 17 to reel 17 / 4 = 4.
  EXPECT_EQ(cells.takeChangedReels(), (1 << 1) | (1 << 4));
  cells.moveCell(5, 100);  // same place: nothing to redraw
  EXPECT_EQ(cells.takeChangedReels(), 0);
}

}  // namespace
}  // namespace tavlero::screen
