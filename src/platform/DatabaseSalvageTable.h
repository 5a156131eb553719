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

// `columns` are the table's column names, already quoted for statement text.
AppError salvageTable(DatabaseConnection& damaged, DatabaseConnection& fresh, const QString& table,
                      const QStringList& columns, SalvageCount& count);

}  // namespace tavlero
