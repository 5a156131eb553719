/*
 * Creates, fills and checks the table Inpoot, and binds column readers and writers to it with
 * RowNumber as their key. Steps report through AppError, and the first pending error ends the
 * work.
 */
#include "platform/DatabaseInpootTable.h"

#include "platform/DatabaseConnection.h"
#include "platform/DatabaseErrors.h"
#include "platform/DatabaseKnownSchema.h"
#include "platform/DatabaseStatement.h"
#include "platform/DatabaseTransaction.h"

#include <QStringList>

namespace tavlero {

AppError appendInpootRow(DatabaseConnection& db, const QVariant& flag, const QVariant& integer,
                         const QVariant& text) {
  // An explicit null would bypass the column's DEFAULT 0 and break its NOT NULL, hence the
  // coalesce. RowNumber is left out, so SQLite numbers the row one past the largest.
  DatabaseStatement insert(db, QStringLiteral("INSERT INTO Inpoot (Bullean, Lorng, Streeng) VALUES (coalesce(?1, 0), ?2, ?3)"));
  // Any nonzero flag is stored as 1, so -1 becomes 1.
  insert.bind(1, flag.isNull() ? QVariant() : QVariant(flag.toInt() != 0 ? 1 : 0));
  insert.bind(2, integer);
  insert.bind(3, text);
  insert.run();
  return insert.error();
}

AppError createInpootTable(DatabaseConnection& db, int rows) {
  DatabaseTransaction transaction(db);
  AppError error = transaction.error();
  if (!error.pending()) error = createProgramTable(db, inpoot::kTable);
  // With `rows` zero or less the table stays empty; a failed insert ends the loop and skips the
  // commit.
  for (int row = 0; row < rows && !error.pending(); ++row)
    error = appendInpootRow(db, 0, 0, QString());
  if (!error.pending()) error = transaction.commit();
  return error;
}

AppError checkInpootColumns(DatabaseConnection& db) {
  DatabaseStatement query(db, QStringLiteral("SELECT name FROM pragma_table_info(?1)"));
  query.bind(1, inpoot::kTable);
  QStringList present;
  while (query.step() == DatabaseStatement::Row) present << query.value(0).toString();
  if (!query.ok()) return query.error();
  const auto damaged = [&db](const QString& what) {
    return databaseError(kDbDamaged, QStringLiteral("The database '%1' is damaged: %2.").arg(db.path(), what));
  };
  if (present.isEmpty()) return damaged(QStringLiteral("it has no table Inpoot"));
  // SQLite column names ignore case, so "lorng" passes for Lorng.
  for (const QString& column : {inpoot::kRowNumber, inpoot::kBullean, inpoot::kLorng, inpoot::kStreeng})
    if (!present.contains(column, Qt::CaseInsensitive))
      return damaged(QStringLiteral("its table Inpoot has no column %1").arg(column));
  return {};
}

DatabaseColumnReader inpootColumnReader(DatabaseConnection& db, const QString& column) {
  return DatabaseColumnReader(db, inpoot::kTable, column, inpoot::kRowNumber);
}

DatabaseColumnWriter inpootColumnWriter(DatabaseConnection& db, const QString& column) {
  return DatabaseColumnWriter(db, inpoot::kTable, column, inpoot::kRowNumber);
}

}  // namespace tavlero
