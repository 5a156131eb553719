/*
 * Creates the file, stores the password check in one transaction, and deletes the file if that
 * fails.
 */
#include "platform/DatabaseCreate.h"

#include "platform/DatabaseConnection.h"
#include "platform/DatabaseTransaction.h"

#include <QFile>

namespace tavlero {

AppError createDatabaseFile(const QString& path, const QString& password) {
  DatabaseConnection db;
  AppError error = db.createNew(path);
  // Returns before the removal below, so a file that already existed at the path is never deleted.
  if (error.pending()) return error;
  {
    DatabaseTransaction transaction(db);
    error = transaction.error();
    if (!error.pending()) error = storeDatabasePassword(db, password);
    if (!error.pending()) error = transaction.commit();
  }
  const QString created = db.path();
  // Releases the file before it may be removed.
  db.close();
  if (error.pending()) QFile::remove(created);
  return error;
}

}  // namespace tavlero
