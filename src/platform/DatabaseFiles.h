#pragma once
// File operations on whole database files for compaction and repair. Each
// either completes or leaves the files as they were; a replacement is one
// atomic rename, so the database's name never stands empty.

#include "platform/AppError.h"

#include <QString>

namespace tavlero {

class DatabaseConnection;

// Copies `from` to `to`, replacing an earlier `to`; the copy is flushed to
// disk and has the permissions (owner read and write added) and, where the
// system allows, the owner of `from`. A full disk is error 61.
AppError copyDatabaseFile(const QString& from, const QString& to);

// Renames `from` over `to` in one step (same directory), after flushing
// `from` and giving it the permissions and owner of `to`; the directory entry
// is flushed as well.
AppError replaceDatabaseFile(const QString& from, const QString& to);

// Removes a file; a file that is not there is not an error.
AppError removeDatabaseFile(const QString& path);

// Writes a compacted copy of the open database to `target`, which must not
// exist yet. The copy keeps every table, the password check included.
AppError vacuumInto(DatabaseConnection& db, const QString& target);

// A name beside `path` that is free: "<stem>.<tag>.kvx", then "<stem>.<tag>-2.kvx"...
QString freeNameBeside(const QString& path, const QString& tag);

}  // namespace tavlero
