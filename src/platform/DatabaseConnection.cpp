#include "platform/DatabaseConnection.h"

#include "platform/DatabaseErrors.h"
#include "platform/DatabaseFileChecks.h"
#include "platform/DatabaseKnownSchema.h"
#include "platform/DatabasePassword.h"
#include "platform/DatabaseStatement.h"
#include "platform/VerifiedDatabaseFiles.h"

#include <QFileInfo>
#include <sqlite3.h>

namespace tavlero {

DatabaseConnection::~DatabaseConnection() { close(); }

void DatabaseConnection::close() {
  // Finishing a statement detaches it, which shrinks the list.
  while (!statements_.empty()) statements_.back()->finish();
  if (handle_) sqlite3_close_v2(handle_);
  handle_ = nullptr;
}

void DatabaseConnection::detach(DatabaseStatement* statement) {
  std::erase(statements_, statement);
}

AppError DatabaseConnection::openEngine(const QString& path, int flags) {
  close();
  // An absolute path is never read as a "file:" URI, whatever the engine's build.
  path_ = QFileInfo(path).absoluteFilePath();
  sqlite3* db = nullptr;
  const int rc = sqlite3_open_v2(path_.toUtf8().constData(), &db, flags, nullptr);
  if (rc != SQLITE_OK) {
    AppError error = engineError(db, rc, path_);
    sqlite3_close_v2(db);
    return error;
  }
  handle_ = db;
  sqlite3_extended_result_codes(db, 1);
  sqlite3_busy_timeout(db, 0);
  // Files come from outside: no schema tricks, no writes to the engine's own tables.
  sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
  sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
  // A name in double quotes is a name: a missing column is an error, never
  // the column's name read back as text.
  sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
  sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
  return {};
}

AppError DatabaseConnection::takeExclusiveLock() {
  AppError error = execute("PRAGMA locking_mode=EXCLUSIVE");
  if (!error.pending()) error = execute("BEGIN EXCLUSIVE");
  // The file has a database header and may be written: an engine that still
  // will not write it, or not read it as a database, found the rest of the
  // header damaged (a file-format version it does not know, say).
  if (error.number == kDbPermissionDenied || error.number == kDbUnrecognizedFormat)
    error = databaseError(kDbDamaged, QStringLiteral("The database '%1' is damaged: its header cannot be read.").arg(path_));
  return error;
}

AppError DatabaseConnection::checkIntegrity() {
  // Held exclusively from here on, the file cannot change under the check.
  if (isVerifiedDatabaseFile(*this)) return {};
  sqlite3_stmt* statement = nullptr;
  int rc = sqlite3_prepare_v2(handle_, "PRAGMA quick_check(1)", -1, &statement, nullptr);
  if (rc == SQLITE_OK) rc = sqlite3_step(statement);
  const bool healthy =
      rc == SQLITE_ROW && qstrcmp(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)), "ok") == 0;
  sqlite3_finalize(statement);
  if (healthy) {
    const AppError foreign = checkKnownSchema(*this);
    if (foreign.pending()) {
      forgetVerifiedDatabaseFile(*this);
      return foreign;
    }
    rememberVerifiedDatabaseFile(*this);
    return {};
  }
  forgetVerifiedDatabaseFile(*this);
  if (rc == SQLITE_ROW || (rc & 0xFF) == SQLITE_CORRUPT) return engineError(handle_, SQLITE_CORRUPT, path_);
  return engineFailure(rc);
}

AppError DatabaseConnection::openExclusive(const QString& path, const QString& password) {
  close();
  AppError error = checkExistingDatabaseFile(path);
  if (!error.pending()) error = openEngine(path, SQLITE_OPEN_READWRITE);
  if (!error.pending() && sqlite3_db_readonly(handle_, "main") == 1)
    error = engineError(handle_, SQLITE_READONLY, path_);
  if (!error.pending()) error = takeExclusiveLock();
  if (!error.pending()) error = checkDatabasePassword(*this, password);
  if (!error.pending()) error = checkIntegrity();
  if (!error.pending()) error = execute("COMMIT");
  if (error.pending()) close();
  return error;
}

AppError DatabaseConnection::createNew(const QString& path) {
  close();
  AppError error = checkNewDatabaseFile(path);
  if (!error.pending()) error = openEngine(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
  if (!error.pending()) error = execute("PRAGMA locking_mode=EXCLUSIVE");
  if (error.pending()) close();
  return error;
}

AppError DatabaseConnection::openForSalvage(const QString& path) {
  close();
  AppError error = checkExistingDatabaseFile(path, FileAccess::ReadOnly);
  if (!error.pending()) error = openEngine(path, SQLITE_OPEN_READONLY);
  if (!error.pending()) error = execute("PRAGMA locking_mode=EXCLUSIVE");
  if (error.pending()) close();
  return error;
}

AppError DatabaseConnection::execute(const char* sql) {
  if (!handle_) return notOpenError();
  const int rc = sqlite3_exec(handle_, sql, nullptr, nullptr, nullptr);
  return rc == SQLITE_OK ? AppError{} : engineFailure(rc);
}

AppError DatabaseConnection::engineFailure(int resultCode) const {
  return engineError(handle_, resultCode, path_);
}

AppError DatabaseConnection::notOpenError() const {
  return databaseError(kDbEngineErrorBase + SQLITE_MISUSE, QStringLiteral("The database is not open."));
}

}  // namespace tavlero
