#pragma once
// One screenful of the Hall of Fame grid: the texts and rating colours of the
// rows shown from a top row at a horizontal position, read from the open file
// a page at a time (never the whole table).

#include "platform/AppError.h"

#include <QString>
#include <vector>

namespace tavlero {

class DatabaseConnection;

struct HallGridCell {
  QString text;
  int colour = 0;  // BGR
};

struct HallGridPage {
  int rows = 0;
  int columns = 0;
  std::vector<HallGridCell> cells;  // row by row, `columns` cells each
  const HallGridCell& at(int row, int column) const { return cells[row * columns + column]; }
};

// Reads `rows` rows from the zero-based `firstRow` and makes their cells for
// the fields the position shows (seven or eight from field `position` on).
// `tableRows`, the table's row count when known, lets a page at any depth
// be found without walking the table to it.
AppError ReadHallGridPage(DatabaseConnection& db, int firstRow, int rows, int position,
                          const QString& decimalSeparator, HallGridPage& page, int tableRows = -1);

}  // namespace tavlero
