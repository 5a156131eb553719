#pragma once
// Conversion of the game database's table Inpoot from an older layout to the
// current one (layout 5, store/InpootLayout.h), in place, before anything is
// read from it. Layouts recognised, from the oldest:
//  - single-column: the first row's Lorng is empty; one value per row: 282
//    flags, then 661 integers in Lorng, then 100 texts in Streeng (1043 rows);
//  - versions 1 and 2 (row 537 of Lorng below 3): 661 rows, 60 saved default
//    settings, 100 texts (50 game strings, then 50 saved default strings);
//  - version 3: as 4, but setting 195 is in the row of setting 185;
//  - version 4: without the defaults of settings 184 and 187.
// A file at version 5 or above is only read, never written. A table whose
// row count fits no layout of the version it claims is refused as damaged.
//
// The game load converts a copy of the file, never the file itself (see
// store/LayoutUpgradeCopy.h).

#include "platform/AppError.h"

#include <QString>

namespace tavlero {

class DatabaseConnection;

// Reads, without writing, whether the game database open on `db` is in the
// current layout (version 5 or above); an unreadable first row or version
// cell is the error.
AppError IsCurrentInpootLayout(DatabaseConnection& db, bool& current);

// Converts the game database open on `db`. Sets dataFormatVersion in memory
// to the version found (and randomQuoteOrder to the moved value below version
// 4). The whole conversion is one transaction: an error, reported in the
// standard error box, leaves the file as it was; the result is false then.
// The box names `file`, the user's own file where `db` holds a scratch copy
// of it (empty: the file open on `db`).
bool UpgradeInpootLayout(DatabaseConnection& db, const QString& file = {});
// The same on currentDatabase() (or openedDatabase() when no copy was made).
void UpgradeInpootLayout();

}  // namespace tavlero
