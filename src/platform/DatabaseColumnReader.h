#pragma once
// Reads one column of a table in table order (the order of its row-number
// column), one row at a time, like a forward-only recordset over
// "SELECT column FROM table": it starts on the first row, and each read takes
// the current row's value and moves to the next row.

#include "platform/AppError.h"
#include "platform/DatabaseStatement.h"

#include <QString>
#include <QVariant>
#include <cstdint>
#include <memory>

namespace tavlero {

class DatabaseConnection;

class DatabaseColumnReader {
 public:
  DatabaseColumnReader(DatabaseConnection& db, const QString& table, const QString& column,
                       const QString& orderColumn);

  // The first error met; once set, every read fails.
  const AppError& error() const { return error_; }
  bool ok() const { return !error_.pending(); }

  bool atEnd() const { return atEnd_; }
  // 1-based number of the current row in table order.
  int currentRow() const { return currentRow_; }
  // The current cell; a null QVariant when it is empty.
  QVariant value() const;
  // Moves `rows` rows forward; moving past the last row is an error (3021).
  bool move(int rows = 1);

  // Read the current cell, then move to the next row. An empty cell (94), a
  // value of the wrong kind (13) or too big (6), or no current row (3021) fail.
  bool readInteger(int& value);
  // Stored 0/1 (any non-zero counts as set), read as -1/0.
  bool readFlag(std::int16_t& value);
  // An empty cell reads as an empty text.
  bool readText(QString& value);

 private:
  bool fail(const AppError& error);
  bool requireRow();
  void stepToNextRow();

  std::unique_ptr<DatabaseStatement> query_;
  AppError error_;
  bool atEnd_ = true;
  int currentRow_ = 0;
};

}  // namespace tavlero
