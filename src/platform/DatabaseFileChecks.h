#pragma once
// Checks made on a database file before the engine touches it, so that a
// missing, read-only or foreign file is refused with a clear error and is
// never created, written or truncated by an attempt to open it.

#include "platform/AppError.h"

#include <QString>

namespace tavlero {

enum class FileAccess { ReadOnly, ReadWrite };

// An existing regular file that holds a database's whole first page, header
// included (else 3343, an empty file too), in a directory that exists; for
// ReadWrite also writable, as is its directory (the engine keeps its rollback
// journal there). A directory that cannot be written is told apart
// (kDbFolderReadOnly) from a file that cannot.
AppError checkExistingDatabaseFile(const QString& path, FileAccess access = FileAccess::ReadWrite);

// The folder of `path`, or of the file it names through a link, that cannot
// be written; empty when both can.
QString unwritableDatabaseFolder(const QString& path);

// A path where a new database can be created: nothing there yet, in an
// existing directory.
AppError checkNewDatabaseFile(const QString& path);

// False when the permission bits forbid writing. Checked on the bits as well
// as through access(), so a write-protected file counts as such even for the
// superuser.
bool isWritable(const QString& path);

}  // namespace tavlero
