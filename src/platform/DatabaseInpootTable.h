#pragma once
// The schema of the game database's table Inpoot: three independent columns
// read and written in table order, which is the explicit row-number column.
// Bullean holds flags as 0/1 (read back as -1/0), Lorng 32-bit integers,
// Streeng texts. The row of every record is given by store/InpootLayout.h.

#include "platform/AppError.h"
#include "platform/DatabaseColumnReader.h"
#include "platform/DatabaseColumnWriter.h"

#include <QString>

namespace tavlero {

class DatabaseConnection;

namespace inpoot {
inline const QString kTable = QStringLiteral("Inpoot");
inline const QString kRowNumber = QStringLiteral("RowNumber");
inline const QString kBullean = QStringLiteral("Bullean");
inline const QString kLorng = QStringLiteral("Lorng");
inline const QString kStreeng = QStringLiteral("Streeng");
}  // namespace inpoot

// Creates the table with `rows` rows (flags 0, integers 0, empty texts), in
// one transaction.
AppError createInpootTable(DatabaseConnection& db, int rows);

// Adds one row after the last; a null QVariant leaves its cell empty (a flag
// cell is then 0).
AppError appendInpootRow(DatabaseConnection& db, const QVariant& flag, const QVariant& integer,
                         const QVariant& text);

// A database whose table Inpoot, or one of its four columns, is missing is
// damaged (3049), and the error names what is missing.
AppError checkInpootColumns(DatabaseConnection& db);

// Reads one column of Inpoot in table order, starting on the first row.
DatabaseColumnReader inpootColumnReader(DatabaseConnection& db, const QString& column);

// Writes one column of Inpoot in place, starting on the first row.
DatabaseColumnWriter inpootColumnWriter(DatabaseConnection& db, const QString& column);

}  // namespace tavlero
