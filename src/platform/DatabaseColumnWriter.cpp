/*
 * Takes a snapshot of the row keys in table order, then updates one row per write by its key. A
 * position in that list is the current row, and it moves only after a successful update. The first
 * error is kept and blocks all further moves and writes.
 */
#include "platform/DatabaseColumnWriter.h"

#include "platform/DatabaseConnection.h"
#include "platform/DatabaseErrors.h"

namespace tavlero {

DatabaseColumnWriter::DatabaseColumnWriter(DatabaseConnection& db, const QString& table,
                                           const QString& column, const QString& orderColumn) {
  const QString tableName = sqlIdentifier(table);
  const QString orderName = sqlIdentifier(orderColumn);
  // Reading the keys up front fixes the order and the row count for the writer's lifetime. Keys
  // must be unique, since the update matches by key and would change every row sharing one.
  DatabaseStatement keys(db, QStringLiteral("SELECT %1 FROM %2 ORDER BY %1").arg(orderName, tableName));
  while (keys.step() == DatabaseStatement::Row) rowKeys_.push_back(keys.value(0).toLongLong());
  if (!keys.ok()) {
    fail(keys.error());
    return;
  }
  update_ = std::make_unique<DatabaseStatement>(
      db, QStringLiteral("UPDATE %1 SET %2 = ?1 WHERE %3 = ?2").arg(tableName, sqlIdentifier(column), orderName));
  if (!update_->ok()) fail(update_->error());
}

bool DatabaseColumnWriter::fail(const AppError& error) {
  if (!error_.pending()) error_ = error;
  return false;
}

bool DatabaseColumnWriter::moveTo(int row) {
  if (!ok()) return false;
  if (row < 1 || row > rowCount())
    return fail(databaseError(kDbNoCurrentRecord, QStringLiteral("No current record.")));
  // Rows count from 1 and the list from 0: row 1 selects index 0.
  next_ = static_cast<std::size_t>(row - 1);
  return true;
}

bool DatabaseColumnWriter::writeValue(const QVariant& value) {
  if (!ok()) return false;
  if (next_ >= rowKeys_.size())
    return fail(databaseError(kDbNoCurrentRecord, QStringLiteral("No current record.")));
  update_->bind(1, value);
  update_->bind(2, rowKeys_[next_]);
  if (!update_->run()) return fail(update_->error());
  // Skipped on failure, so currentRow() still names the row that could not be written.
  ++next_;
  return true;
}

}  // namespace tavlero
