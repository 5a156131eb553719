/*
 * Walks a single-column query one row ahead of the caller: the constructor already steps onto the
 * first row, and each successful read steps again after taking its value. The first error is kept
 * and also sets the end flag, so a loop that tests only for the end stops on failure too and must
 * check the error afterwards. The typed reads check for a current row first, then the cell, and
 * leave the position unchanged when the cell is refused.
 */
#include "platform/DatabaseColumnReader.h"

#include "platform/DatabaseConnection.h"
#include "platform/DatabaseErrors.h"

#include <limits>

namespace tavlero {

DatabaseColumnReader::DatabaseColumnReader(DatabaseConnection& db, const QString& table,
                                           const QString& column, const QString& orderColumn) {
  query_ = std::make_unique<DatabaseStatement>(
      db, QStringLiteral("SELECT %1 FROM %2 ORDER BY %3")
              .arg(sqlIdentifier(column), sqlIdentifier(table), sqlIdentifier(orderColumn)));
  stepToNextRow();
}

void DatabaseColumnReader::stepToNextRow() {
  if (!ok()) return;
  const DatabaseStatement::StepResult result = query_->step();
  if (result == DatabaseStatement::Failed) {
    fail(query_->error());
    return;
  }
  atEnd_ = result == DatabaseStatement::Done;
  // Not counted at the end, so after the last of 5 rows the number stays 5; an empty table leaves
  // it at 0.
  if (!atEnd_) ++currentRow_;
}

bool DatabaseColumnReader::fail(const AppError& error) {
  // Later failures are mostly consequences of the first, so they never replace it.
  if (!error_.pending()) error_ = error;
  atEnd_ = true;
  return false;
}

bool DatabaseColumnReader::requireRow() {
  if (!ok()) return false;
  if (atEnd_) return fail(databaseError(kDbNoCurrentRecord, QStringLiteral("No current record.")));
  return true;
}

QVariant DatabaseColumnReader::value() const { return ok() && !atEnd_ ? query_->value(0) : QVariant(); }

// Landing just past the last row is still a success: with 3 rows, move(3) from row 1 reaches the
// end and returns true, while move(4) fails. Zero or a negative count moves nothing.
bool DatabaseColumnReader::move(int rows) {
  for (int i = 0; i < rows; ++i) {
    if (!requireRow()) return false;
    stepToNextRow();
  }
  return ok();
}

bool DatabaseColumnReader::readInteger(int& value) {
  if (!requireRow()) return false;
  const QVariant cell = query_->value(0);
  // Tested before the type, so an empty cell reports 94 rather than a type mismatch.
  if (cell.isNull()) return fail(databaseError(kDbInvalidUseOfNull, QStringLiteral("Invalid use of Null")));
  if (cell.typeId() != QMetaType::LongLong)
    return fail(databaseError(kDbTypeMismatch, QStringLiteral("Type mismatch")));
  const qlonglong number = cell.toLongLong();
  if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
    return fail(databaseError(kDbOverflow, QStringLiteral("Overflow")));
  // Set before stepping on, so a false result caused by the step leaves the new number in value.
  value = static_cast<int>(number);
  stepToNextRow();
  return ok();
}

bool DatabaseColumnReader::readFlag(std::int16_t& value) {
  int stored = 0;
  if (!readInteger(stored)) return false;
  value = stored != 0 ? -1 : 0;
  return true;
}

bool DatabaseColumnReader::readText(QString& value) {
  if (!requireRow()) return false;
  const QVariant cell = query_->value(0);
  if (!cell.isNull() && cell.typeId() != QMetaType::QString)
    return fail(databaseError(kDbTypeMismatch, QStringLiteral("Type mismatch")));
  value = cell.isNull() ? QString() : cell.toString();
  stepToNextRow();
  return ok();
}

}  // namespace tavlero
