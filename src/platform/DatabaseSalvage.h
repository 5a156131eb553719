#pragma once
// Copies what can still be read from a damaged database into a fresh one:
// the tables and indexes of its schema, then every readable row of every
// table. Where a damaged page stops a scan, the scan resumes after it.

#include "platform/AppError.h"

#include <QString>
#include <vector>

namespace tavlero {

class DatabaseConnection;

struct SalvageCount {
  qint64 rowsRecovered = 0;   // rows copied, the password check not counted
  int damagedAreas = 0;       // stretches of rows that could not be read
  int rowsRejected = 0;       // rows read but refused by the table's constraints
};

// Fills `fresh` (new and empty, in a transaction of the caller) from `damaged`.
// An unreadable schema is the one failure (3050): then nothing can be saved.
AppError salvageDatabase(DatabaseConnection& damaged, DatabaseConnection& fresh, SalvageCount& count);

}  // namespace tavlero
