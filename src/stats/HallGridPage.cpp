/*
 * Turns one page of Hall of Fame records into finished cells: ReadHallRows fetches the rows, and
 * the grid rules give each cell its text and colour.
 */
#include "stats/HallGridPage.h"

#include "stats/HallOfFameGrid.h"
#include "store/HallOfFame.h"

namespace tavlero {

AppError ReadHallGridPage(DatabaseConnection& db, int firstRow, int rows, int position,
                          const QString& decimalSeparator, HallGridPage& page, int tableRows) {
  std::vector<HallRow> hallRows;
  // Emptied before the read, so an error leaves no cells of an earlier page behind.
  page = {};
  if (const AppError error = ReadHallRows(db, firstRow, rows, hallRows, tableRows); error.pending()) return error;
  page.rows = static_cast<int>(hallRows.size());
  page.columns = HallColumnsShown(position);
  page.cells.reserve(static_cast<size_t>(page.rows * page.columns));
  for (const HallRow& row : hallRows) {
    for (int c = 0; c < page.columns; ++c) {
      // At the last position, 7, the eighth column reaches field 14, the last there is.
      const int field = position + c;
      page.cells.push_back({HallFieldText(row, field, decimalSeparator),
                            HallRatingColour(RateHallField(row, field))});
    }
  }
  return {};
}

}  // namespace tavlero
