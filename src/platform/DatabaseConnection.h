#pragma once
// One connection to a database file of the program (SQLite underneath).
//
// The normal open is exclusive and read-write, as every database of the
// program is used: the file must exist (it is never created by an open), be a
// database of this program, carry the expected password check and pass a
// quick integrity check. The lock is taken at open and held until close, so
// another connection or program sees the file as busy.

#include "platform/AppError.h"

#include <QString>
#include <vector>

struct sqlite3;

namespace tavlero {

class DatabaseStatement;

class DatabaseConnection {
 public:
  DatabaseConnection() = default;
  ~DatabaseConnection();
  DatabaseConnection(const DatabaseConnection&) = delete;
  DatabaseConnection& operator=(const DatabaseConnection&) = delete;

  // Opens an existing database exclusively for reading and writing and checks
  // its password. Errors: 3044 empty path or missing directory, 3024 missing
  // file, 70 read-only file or directory, 3343 not a database of ours, 55 held
  // by another connection, 3031 wrong password, 3049 damaged (a damaged page,
  // or a header the engine will not write or read though the file may be
  // written). Names in double quotes are only ever names on every connection.
  AppError openExclusive(const QString& path, const QString& password);

  // Creates a new, empty database file and opens it exclusively; 58 when the
  // path already exists. No password check is stored (see createDatabaseFile).
  AppError createNew(const QString& path);

  // Opens a possibly damaged file read-only for salvage: no password or
  // integrity check; the shared lock is kept until close.
  AppError openForSalvage(const QString& path);

  bool isOpen() const { return handle_ != nullptr; }
  const QString& path() const { return path_; }
  sqlite3* handle() const { return handle_; }
  // Releases the file at once: statements still alive are finished and fail
  // from then on, so no lock outlives the close.
  void close();

  // Runs fixed statement text that carries no outside values.
  AppError execute(const char* sql);
  // The error of a failed engine call on this connection.
  AppError engineFailure(int resultCode) const;
  // An error for work on a connection that is not open.
  AppError notOpenError() const;

 private:
  friend class DatabaseStatement;
  void attach(DatabaseStatement* statement) { statements_.push_back(statement); }
  void detach(DatabaseStatement* statement);

  AppError openEngine(const QString& path, int flags);
  AppError takeExclusiveLock();
  AppError checkIntegrity();

  sqlite3* handle_ = nullptr;
  QString path_;
  std::vector<DatabaseStatement*> statements_;
};

}  // namespace tavlero
