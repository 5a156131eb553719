#pragma once
// A prepared statement. Every value from outside the statement text is bound
// as a parameter; table and column names, which cannot be bound, go through
// sqlIdentifier().

#include "platform/AppError.h"

#include <QString>
#include <QVariant>

struct sqlite3_stmt;

namespace tavlero {

class DatabaseConnection;

// A table or column name quoted for statement text ("a""b" for a"b).
QString sqlIdentifier(const QString& name);

class DatabaseStatement {
 public:
  enum StepResult { Row, Done, Failed };

  // Prepares `sql`; a failure is kept in error() and every later call fails.
  DatabaseStatement(DatabaseConnection& db, const QString& sql);
  ~DatabaseStatement();
  DatabaseStatement(const DatabaseStatement&) = delete;
  DatabaseStatement& operator=(const DatabaseStatement&) = delete;

  // Binds parameter `index` (1-based): a null QVariant as NULL, bool as 0/1,
  // integers, doubles, QByteArray as a blob, anything else as text.
  void bind(int index, const QVariant& value);

  StepResult step();
  // Steps once and expects no result row (INSERT, UPDATE, DELETE...).
  bool run();
  // Ready to run again with new bindings.
  void reset();

  // Column `index` (0-based) of the current row; a null QVariant for NULL.
  QVariant value(int index) const;
  int columnCount() const;
  // Rows changed by the last run on this connection.
  int changes() const;

  const AppError& error() const { return error_; }
  bool ok() const { return !error_.pending(); }

 private:
  friend class DatabaseConnection;
  // Called when the connection closes first: the statement is released and
  // every later call fails.
  void finish();

  DatabaseConnection* db_;
  sqlite3_stmt* statement_ = nullptr;
  AppError error_;
};

}  // namespace tavlero
