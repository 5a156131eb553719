/*
 * Keeps the cells' places and pictures and lays them out for a standing reel. Changes made through
 * moveCell and showEntry mark the reel in changedReels, which tells the view what to repaint until
 * takeChangedReels clears it.
 */
#include "screen/ReelCells.h"

#include "helpers/SharedHelpers.h"

namespace tavlero::screen {

void ReelCells::moveCell(int cell, int top) {
  // An unchanged top leaves the reel unmarked and saves a repaint.
  if (cellTop[cell] == top) return;
  cellTop[cell] = top;
  changedReels |= 1u << (cell / kCellsPerReel);
}

void ReelCells::showEntry(int cell, int entry) {
  if (cellEntry[cell] == entry) return;
  cellEntry[cell] = entry;
  changedReels |= 1u << (cell / kCellsPerReel);
}

int ReelCells::takeChangedReels() {
  const int changed = static_cast<int>(changedReels);
  changedReels = 0;
  return changed;
}

void PrepareReelWindow(ReelCells& cells, int reel, int stop, int direction, int pitch) {
  int& cellStop = cells.reelCellStop[reel];
  cellStop = stop;
  // The stop starts two ahead because the loop steps back before each use. Direction 1 at stop 10
  // begins at 12, so the outside cell gets 11 and the visible rows 10, 9 and 8.
  WrapReelStop(cellStop, 2 * direction);
  cells.reelFeederRow[reel] = 3;
  for (int k = 0; k < kCellsPerReel; ++k) {
    const int cell = kCellsPerReel * reel + k;
    cells.cellMap[reel][3 - k] = cell;
    const int top = direction == -1 ? (3 - k) * pitch : (k - 1) * pitch;
    cells.moveCell(cell, top);
    WrapReelStop(cellStop, -direction);
    cells.showEntry(cell, cellStop);
    if (reel == 0) cells.rowTops[k] = top;
  }
}

void RelayoutReel(ReelCells& cells, int reel, int stop, int direction, int lineOffset, int pitch) {
  cells.reelFeederRow[reel] = 3;
  const int base = kCellsPerReel * reel;
  for (int k = 0; k < kCellsPerReel; ++k) {
    cells.cellMap[reel][direction == -1 ? 3 - k : k] = base + k;
  }
  for (int k = 0; k < kCellsPerReel; ++k) {
    int& cellStop = cells.reelCellStop[reel];
    // Each cell counts afresh from stop. With direction -1 and offset 0, stop 10 shows 10, 9, 8
    // from the top and 7 waiting below: the window a reel of direction 1 has at 10, so the
    // pictures stay in place when the direction turns.
    cellStop = stop;
    int cell, top;
    if (direction == -1) {
      top = (3 - k) * pitch;
      cell = cells.cellMap[reel][k];
      WrapReelStop(cellStop, k - lineOffset - 3);
    } else {
      top = (k - 1) * pitch;
      cell = cells.cellMap[reel][3 - k];
      WrapReelStop(cellStop, lineOffset - k + 3);
    }
    cells.moveCell(cell, top);
    cells.showEntry(cell, cellStop);
    cells.rowTops[k] = top;
  }
}

void RotateReelRows(ReelCells& cells, int reel, int direction) {
  for (int b = 0; b < kCellsPerReel; ++b) {
    cells.cellMap[reel][b] =
        kCellsPerReel * reel + RowDistanceInSpinDirection(cells.reelFeederRow[reel], b, direction);
  }
}

}  // namespace tavlero::screen
