#pragma once
// Moving the Inpoot rows between the database file and memory.

#include "platform/AppError.h"
#include "store/InpootColumns.h"

namespace tavlero {

class DatabaseConnection;

// Reads the three columns whole, in table order. Rows beyond the used ones
// are not read; a missing table or column is an error.
AppError ReadInpootColumns(DatabaseConnection& db, InpootColumns& rows);

// Writes the columns into the existing rows, in one transaction: the file
// holds either all the new values or all the old ones.
AppError WriteInpootColumns(DatabaseConnection& db, const InpootColumns& rows);

}  // namespace tavlero
