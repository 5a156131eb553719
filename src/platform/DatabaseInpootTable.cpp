#include "platform/DatabaseInpootTable.h"

#include "platform/DatabaseConnection.h"
#include "platform/DatabaseStatement.h"
#include "platform/DatabaseTransaction.h"

namespace tavlero {

AppError appendInpootRow(DatabaseConnection& db, const QVariant& flag, const QVariant& integer,
                         const QVariant& text) {
  DatabaseStatement insert(db, QStringLiteral("INSERT INTO Inpoot (Bullean, Lorng, Streeng) VALUES (coalesce(?1, 0), ?2, ?3)"));
  insert.bind(1, flag.isNull() ? QVariant() : QVariant(flag.toInt() != 0 ? 1 : 0));
  insert.bind(2, integer);
  insert.bind(3, text);
  insert.run();
  return insert.error();
}

AppError createInpootTable(DatabaseConnection& db, int rows) {
  DatabaseTransaction transaction(db);
  AppError error = transaction.error();
  if (!error.pending())
    error = db.execute(
        "CREATE TABLE Inpoot (RowNumber INTEGER PRIMARY KEY, Bullean INTEGER NOT NULL DEFAULT 0, "
        "Lorng INTEGER, Streeng TEXT)");
  for (int row = 0; row < rows && !error.pending(); ++row)
    error = appendInpootRow(db, 0, 0, QString());
  if (!error.pending()) error = transaction.commit();
  return error;
}

DatabaseColumnReader inpootColumnReader(DatabaseConnection& db, const QString& column) {
  return DatabaseColumnReader(db, inpoot::kTable, column, inpoot::kRowNumber);
}

DatabaseColumnWriter inpootColumnWriter(DatabaseConnection& db, const QString& column) {
  return DatabaseColumnWriter(db, inpoot::kTable, column, inpoot::kRowNumber);
}

}  // namespace tavlero
