#pragma once
// The twenty picture cells of the reels and which row each one stands in.
// Cell 4r + k belongs to reel r; tops are twips inside the reel area and a
// cell shows entry 1..24 of its reel's picture list (the picture of that
// stop). The view draws from here; the animation and the relayouts write.

#include <array>

namespace tavlero::screen {

constexpr int kReelCount = 5;
constexpr int kCellsPerReel = 4;

struct ReelCells {
  // cellMap[r][b]: the cell in row b of reel r (rows counted from the entry side).
  std::array<std::array<int, kCellsPerReel>, kReelCount> cellMap{};
  // Base top of row b, the same for every reel.
  std::array<int, kCellsPerReel> rowTops{};
  std::array<int, kReelCount * kCellsPerReel> cellTop{};
  std::array<int, kReelCount * kCellsPerReel> cellEntry{};
  // Rotation phase 0..3 of each reel; cellMap is recomputed from it.
  std::array<int, kReelCount> reelFeederRow{};
  // Scratch stop of each reel, stepped in place by WrapReelStop.
  std::array<int, kReelCount> reelCellStop{};
  // Bit r set: a cell of reel r moved or changed picture since the view drew.
  unsigned changedReels = 0;

  void moveCell(int cell, int top);
  void showEntry(int cell, int entry);
  int takeChangedReels();
};

// Fills reel r's cells for a reel standing at stop with the given direction
// and pitch (the distance of two rows): the three visible rows show stop,
// stop - 1, stop - 2 (direction +1) or stop + 2, stop + 1, stop (direction
// -1) from the top, and the fourth cell waits outside on the entry side.
// rowTops is set from reel 0.
void PrepareReelWindow(ReelCells& cells, int reel, int stop, int direction, int pitch);

// Re-lays a reel's cells for a new direction. lineOffset is 0 for a direction
// change before a spin, and the feature line's offset (-1 top, +1 bottom) when
// a held reel is put back after a free sequence.
void RelayoutReel(ReelCells& cells, int reel, int stop, int direction, int lineOffset, int pitch);

// Row rotation at a cell boundary: cellMap from the reel's phase.
void RotateReelRows(ReelCells& cells, int reel, int direction);

}  // namespace tavlero::screen
