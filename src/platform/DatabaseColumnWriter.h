#pragma once
// Writes values into the existing rows of one column, in table order from the
// first row, like editing a recordset in place: each write stores the value
// in the current row and moves to the next. Rows are never added. Run it
// inside a DatabaseTransaction so that a save reaches the file whole.

#include "platform/AppError.h"
#include "platform/DatabaseStatement.h"

#include <QString>
#include <QVariant>
#include <memory>
#include <vector>

namespace tavlero {

class DatabaseConnection;

class DatabaseColumnWriter {
 public:
  DatabaseColumnWriter(DatabaseConnection& db, const QString& table, const QString& column,
                       const QString& orderColumn);

  const AppError& error() const { return error_; }
  bool ok() const { return !error_.pending(); }

  int rowCount() const { return static_cast<int>(rowKeys_.size()); }
  // 1-based number of the row the next write goes to.
  int currentRow() const { return next_ + 1; }
  // Makes `row` (1-based, table order) the current row.
  bool moveTo(int row);

  // Each stores into the current row and moves to the next; no current row is
  // an error (3021).
  bool writeInteger(int value) { return writeValue(QVariant(value)); }
  // -1/0 (any non-zero counts as set), stored as 1/0.
  bool writeFlag(int flag) { return writeValue(QVariant(flag != 0 ? 1 : 0)); }
  bool writeText(const QString& text) { return writeValue(QVariant(text)); }
  // A null QVariant empties the cell; a text, even a null QString, is stored as text.
  bool writeValue(const QVariant& value);

 private:
  bool fail(const AppError& error);

  std::unique_ptr<DatabaseStatement> update_;
  std::vector<qlonglong> rowKeys_;
  std::size_t next_ = 0;
  AppError error_;
};

}  // namespace tavlero
