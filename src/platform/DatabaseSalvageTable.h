#pragma once
// Copies the readable rows of one table of a damaged database into the same
// table of a fresh one, in rowid order. A scan stopped by a damaged page is
// resumed at the first row past the damage that can be reached again.

#include "platform/AppError.h"
#include "platform/DatabaseSalvage.h"

#include <QString>
#include <QStringList>

namespace tavlero {

class DatabaseConnection;

// `columns` are the names of the columns to copy, which both tables have. A
// main table's number columns are copied as the program stores them (text
// holding a number becomes the number, anything else 0) and its row number
// is its row id; it keeps no more rows than the program ever does.
AppError salvageTable(DatabaseConnection& damaged, DatabaseConnection& fresh, const QString& table,
                      const QStringList& columns, SalvageCount& count);

}  // namespace tavlero
