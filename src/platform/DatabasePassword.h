#pragma once
// The database password. It is checked, not used for encryption: each file
// holds a salted SHA-256 digest of it in a small table of this layer. The
// value is a setting (environment variable TAVLERO_DB_PASSWORD) whose default
// is the password of the databases shipped with the program. It is never
// shown, logged or put into an error description.

#include "platform/AppError.h"

#include <QByteArray>
#include <QString>

namespace tavlero {

class DatabaseConnection;

// The password in use for every database of the program.
QString databasePassword();

// Writes the digest of `password` under a fresh random salt, replacing any
// earlier one. Creates the table when the file has none.
AppError storeDatabasePassword(DatabaseConnection& db, const QString& password);

// 3031 when the stored digest is not the one of `password`; 3343 when the file
// has no password table (not a database of this program); engine errors as
// they come (a damaged table gives 3049).
AppError checkDatabasePassword(DatabaseConnection& db, const QString& password);

// Name of the password table, for code that copies whole databases.
inline constexpr char kPasswordTable[] = "TavleroAccess";

}  // namespace tavlero
