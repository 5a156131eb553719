/*
 * Runs one SQLite statement through its life: compiled on construction, bound, stepped, read by
 * column and finalized. Failures are kept in error_, and bind, step and value test ok() first, so
 * a caller can make several calls and look at the error once. While open, the statement is
 * registered with its connection, and finish() cuts that tie early.
 */
#include "platform/DatabaseStatement.h"

#include "platform/DatabaseConnection.h"

#include <sqlite3.h>

namespace tavlero {

// Names cannot be bound as parameters, so they are quoted into the SQL, inner quotes doubled: a"b
// becomes "a""b".
QString sqlIdentifier(const QString& name) {
  QString quoted = name;
  quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
  return QLatin1Char('"') + quoted + QLatin1Char('"');
}

DatabaseStatement::DatabaseStatement(DatabaseConnection& db, const QString& sql) : db_(&db) {
  if (!db.isOpen()) {
    error_ = db.notOpenError();
    // This statement was never attached, so a null db_ keeps the destructor from detaching it.
    db_ = nullptr;
    return;
  }
  db.attach(this);
  const int rc = sqlite3_prepare_v2(db.handle(), sql.toUtf8().constData(), -1, &statement_, nullptr);
  if (rc != SQLITE_OK) error_ = db.engineFailure(rc);
}

DatabaseStatement::~DatabaseStatement() {
  // Finalizing null does nothing, which covers a failed prepare and a statement already ended by
  // finish().
  sqlite3_finalize(statement_);
  if (db_) db_->detach(this);
}

// Needs an attached statement, as db_ is used unchecked. An earlier error is kept in preference to
// the not-open one.
void DatabaseStatement::finish() {
  sqlite3_finalize(statement_);
  statement_ = nullptr;
  if (!error_.pending()) error_ = db_->notOpenError();
  db_->detach(this);
  db_ = nullptr;
}

namespace {

int bindText(sqlite3_stmt* statement, int index, const QString& text) {
  const QByteArray utf8 = text.toUtf8();
  // SQLITE_TRANSIENT makes SQLite copy the bytes, since `utf8` is gone when this returns.
  return sqlite3_bind_text64(statement, index, utf8.constData(), utf8.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

int bindValue(sqlite3_stmt* statement, int index, const QVariant& value) {
  switch (value.typeId()) {
    case QMetaType::UnknownType: return sqlite3_bind_null(statement, index);
    case QMetaType::Bool: return sqlite3_bind_int(statement, index, value.toBool() ? 1 : 0);
    case QMetaType::Short:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong: return sqlite3_bind_int64(statement, index, value.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float: return sqlite3_bind_double(statement, index, value.toDouble());
    case QMetaType::QByteArray: {
      const QByteArray bytes = value.toByteArray();
      return sqlite3_bind_blob64(statement, index, bytes.constData(), bytes.size(), SQLITE_TRANSIENT);
    }
    case QMetaType::QString: return bindText(statement, index, value.toString());  // a null QString is ""
    default: return value.isNull() ? sqlite3_bind_null(statement, index) : bindText(statement, index, value.toString());
  }
}

}  // namespace

void DatabaseStatement::bind(int index, const QVariant& value) {
  if (!ok()) return;
  const int rc = bindValue(statement_, index, value);
  if (rc != SQLITE_OK) error_ = db_->engineFailure(rc);
}

DatabaseStatement::StepResult DatabaseStatement::step() {
  if (!ok()) return Failed;
  const int rc = sqlite3_step(statement_);
  if (rc == SQLITE_ROW) return Row;
  if (rc == SQLITE_DONE) return Done;
  error_ = db_->engineFailure(rc);
  return Failed;
}

// A returned row also counts as success. The reset clears the bindings, so each run needs its
// values bound again; a recorded error is not cleared.
bool DatabaseStatement::run() {
  const StepResult result = step();
  reset();
  return result == Done || (result == Row && ok());
}

void DatabaseStatement::reset() {
  if (!statement_) return;
  sqlite3_reset(statement_);
  // sqlite3_reset alone keeps the old values, which would leak into the next run where a parameter
  // is not bound.
  sqlite3_clear_bindings(statement_);
}

QVariant DatabaseStatement::value(int index) const {
  if (!ok()) return {};
  switch (sqlite3_column_type(statement_, index)) {
    // Integers come out as LongLong whatever their size, which the salvage code relies on when it
    // tests typeId().
    case SQLITE_INTEGER: return QVariant(static_cast<qlonglong>(sqlite3_column_int64(statement_, index)));
    case SQLITE_FLOAT: return QVariant(sqlite3_column_double(statement_, index));
    case SQLITE_BLOB: {
      const auto* data = static_cast<const char*>(sqlite3_column_blob(statement_, index));
      return QVariant(QByteArray(data, sqlite3_column_bytes(statement_, index)));
    }
    case SQLITE_TEXT: {
      // The text is fetched before its length, so the byte count is that of the UTF-8 form.
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, index));
      return QVariant(QString::fromUtf8(text, sqlite3_column_bytes(statement_, index)));
    }
    default: return {};
  }
}

int DatabaseStatement::columnCount() const { return ok() ? sqlite3_column_count(statement_) : 0; }

// SQLite counts per connection: this is the latest completed insert, update or delete there,
// perhaps by another statement.
int DatabaseStatement::changes() const { return db_ && db_->isOpen() ? sqlite3_changes(db_->handle()) : 0; }

}  // namespace tavlero
