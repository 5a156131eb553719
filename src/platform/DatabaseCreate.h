#pragma once
// Making new database files of the program (the data generator, tests, the
// repair). A new file carries the password check of databasePassword() or of
// the password given, and no other table.

#include "platform/AppError.h"
#include "platform/DatabasePassword.h"

#include <QString>

namespace tavlero {

// Creates the file; 58 when something already exists at path, 3044 when its
// directory is missing. A half-made file is removed again.
AppError createDatabaseFile(const QString& path, const QString& password = databasePassword());

}  // namespace tavlero
