#include "platform/DatabaseStatement.h"

#include "platform/DatabaseConnection.h"

#include <sqlite3.h>

namespace tavlero {

QString sqlIdentifier(const QString& name) {
  QString quoted = name;
  quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
  return QLatin1Char('"') + quoted + QLatin1Char('"');
}

DatabaseStatement::DatabaseStatement(DatabaseConnection& db, const QString& sql) : db_(db) {
  if (!db.isOpen()) {
    error_ = db.notOpenError();
    return;
  }
  const int rc = sqlite3_prepare_v2(db.handle(), sql.toUtf8().constData(), -1, &statement_, nullptr);
  if (rc != SQLITE_OK) error_ = db.engineFailure(rc);
}

DatabaseStatement::~DatabaseStatement() { sqlite3_finalize(statement_); }

void DatabaseStatement::bind(int index, const QVariant& value) {
  if (!ok()) return;
  int rc = SQLITE_OK;
  switch (value.typeId()) {
    case QMetaType::UnknownType:
      rc = sqlite3_bind_null(statement_, index);
      break;
    case QMetaType::Bool:
      rc = sqlite3_bind_int(statement_, index, value.toBool() ? 1 : 0);
      break;
    case QMetaType::Short:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
      rc = sqlite3_bind_int64(statement_, index, value.toLongLong());
      break;
    case QMetaType::Double:
    case QMetaType::Float:
      rc = sqlite3_bind_double(statement_, index, value.toDouble());
      break;
    case QMetaType::QByteArray: {
      const QByteArray bytes = value.toByteArray();
      rc = sqlite3_bind_blob64(statement_, index, bytes.constData(), bytes.size(), SQLITE_TRANSIENT);
      break;
    }
    case QMetaType::QString: {
      // A null QString is an empty text, never an empty cell.
      const QByteArray text = value.toString().toUtf8();
      rc = sqlite3_bind_text64(statement_, index, text.constData(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
      break;
    }
    default: {
      if (value.isNull()) {
        rc = sqlite3_bind_null(statement_, index);
        break;
      }
      const QByteArray text = value.toString().toUtf8();
      rc = sqlite3_bind_text64(statement_, index, text.constData(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    }
  }
  if (rc != SQLITE_OK) error_ = db_.engineFailure(rc);
}

DatabaseStatement::StepResult DatabaseStatement::step() {
  if (!ok()) return Failed;
  const int rc = sqlite3_step(statement_);
  if (rc == SQLITE_ROW) return Row;
  if (rc == SQLITE_DONE) return Done;
  error_ = db_.engineFailure(rc);
  return Failed;
}

bool DatabaseStatement::run() {
  const StepResult result = step();
  reset();
  return result == Done || (result == Row && ok());
}

void DatabaseStatement::reset() {
  if (!statement_) return;
  sqlite3_reset(statement_);
  sqlite3_clear_bindings(statement_);
}

QVariant DatabaseStatement::value(int index) const {
  if (!ok()) return {};
  switch (sqlite3_column_type(statement_, index)) {
    case SQLITE_INTEGER: return QVariant(static_cast<qlonglong>(sqlite3_column_int64(statement_, index)));
    case SQLITE_FLOAT: return QVariant(sqlite3_column_double(statement_, index));
    case SQLITE_BLOB: {
      const auto* data = static_cast<const char*>(sqlite3_column_blob(statement_, index));
      return QVariant(QByteArray(data, sqlite3_column_bytes(statement_, index)));
    }
    case SQLITE_TEXT: {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, index));
      return QVariant(QString::fromUtf8(text, sqlite3_column_bytes(statement_, index)));
    }
    default: return {};
  }
}

int DatabaseStatement::columnCount() const { return ok() ? sqlite3_column_count(statement_) : 0; }

int DatabaseStatement::changes() const { return db_.isOpen() ? sqlite3_changes(db_.handle()) : 0; }

}  // namespace tavlero
