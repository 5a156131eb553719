#pragma once
// The error classes of the database layer. Callers decide what to ask the
// user by number: a busy or locked file (55) and a permission problem (70)
// can be retried, a wrong password (3031) and a folder that cannot be written
// (3051) cannot, a damaged file (3049) can be repaired. Descriptions name the
// file but never the password.

#include "platform/AppError.h"

#include <QString>

struct sqlite3;

namespace tavlero {

constexpr int kDbOverflow = 6;               // a stored number does not fit the value read
constexpr int kDbTypeMismatch = 13;          // a stored value of the wrong kind
constexpr int kDbDiskFull = 61;              // the disk, or the space allowed, is full
constexpr int kDbFileInUse = 55;             // another connection or program holds the file
constexpr int kDbFileExists = 58;            // a new database would overwrite a file
constexpr int kDbPermissionDenied = 70;      // the file or its directory cannot be written
constexpr int kDbFileAccessFailed = 75;      // a copy, rename or removal failed
constexpr int kDbInvalidUseOfNull = 94;      // an empty cell where a value is needed
constexpr int kDbEngineErrorBase = 3000;     // other engine failures: 3000 + the engine's code
constexpr int kDbNoCurrentRecord = 3021;     // read or written past the last row
constexpr int kDbFileNotFound = 3024;
constexpr int kDbWrongPassword = 3031;
constexpr int kDbInvalidPath = 3044;         // empty path or missing directory
constexpr int kDbDamaged = 3049;
constexpr int kDbNotRepairable = 3050;       // a repair found nothing it could save
constexpr int kDbFolderReadOnly = 3051;      // the file's folder cannot be written: only another place helps
constexpr int kDbUnrecognizedFormat = 3343;  // not a database of this program

// An error of the database layer with its number and description.
AppError databaseError(int number, const QString& description);

// The disk-full error for path, or for what was being done (`what`).
AppError diskFullError(const QString& what);

// True for a system error number that means no more space can be written
// (a full disk, a quota, a file size limit).
bool isNoSpaceErrno(int systemError);

// The error for an engine result code on the connection `db` (may be null)
// working on `path`, sorted into the classes above.
AppError engineError(sqlite3* db, int resultCode, const QString& path);

}  // namespace tavlero
