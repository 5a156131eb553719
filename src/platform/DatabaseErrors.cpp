/*
 * Sorts engine result codes into the layer's own error numbers, so callers can decide by number
 * without knowing the engine. Extended codes are reduced to their low byte first, which holds the
 * primary code. System errors that mean a lack of space are picked out before that sorting.
 */
#include "platform/DatabaseErrors.h"

#include <QFileInfo>
#include <cerrno>
#include <sqlite3.h>

namespace tavlero {

AppError databaseError(int number, const QString& description) {
  return AppError{number, description, QStringLiteral("Tavlero.Database")};
}

AppError diskFullError(const QString& what) {
  return databaseError(kDbDiskFull, QStringLiteral("Disk full: %1 could not be written.").arg(what));
}

bool isNoSpaceErrno(int systemError) {
  return systemError == ENOSPC || systemError == EDQUOT || systemError == EFBIG;
}

// Call this before using db again: the system error and message it reads belong to the
// connection's most recent failure.
AppError engineError(sqlite3* db, int resultCode, const QString& path) {
  const QString name = QStringLiteral("'%1'").arg(path);
  // A full disk can surface as a plain I/O error, which would otherwise end up as 3010 in the
  // default case.
  if ((resultCode & 0xFF) == SQLITE_IOERR && db && isNoSpaceErrno(sqlite3_system_errno(db)))
    return diskFullError(name);
  switch (resultCode & 0xFF) {
    case SQLITE_FULL: return diskFullError(name);
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return databaseError(kDbFileInUse,
                           QStringLiteral("Could not use %1; the file is already in use.").arg(name));
    case SQLITE_PERM:
    case SQLITE_READONLY:
      return databaseError(kDbPermissionDenied, QStringLiteral("Permission denied: %1.").arg(name));
    // The engine gives the same code for a missing file and one it may not open, so the file's
    // existence decides between them.
    case SQLITE_CANTOPEN:
      if (QFileInfo::exists(path))
        return databaseError(kDbPermissionDenied, QStringLiteral("Permission denied: %1.").arg(name));
      return databaseError(kDbFileNotFound, QStringLiteral("Could not find file %1.").arg(name));
    case SQLITE_NOTADB:
      return databaseError(kDbUnrecognizedFormat, QStringLiteral("Unrecognized database format %1.").arg(name));
    case SQLITE_CORRUPT:
      return databaseError(kDbDamaged, QStringLiteral("The database %1 is damaged.").arg(name));
    default: {
      // Without a connection only the general text for the code is available.
      const char* message = db ? sqlite3_errmsg(db) : sqlite3_errstr(resultCode);
      // For example, a unique constraint failure, 2067, has the low byte 19 and becomes 3019.
      return databaseError(kDbEngineErrorBase + (resultCode & 0xFF),
                           QStringLiteral("%1 (%2)").arg(QString::fromUtf8(message), name));
    }
  }
}

}  // namespace tavlero
