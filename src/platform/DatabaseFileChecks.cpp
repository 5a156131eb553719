#include "platform/DatabaseFileChecks.h"

#include "platform/DatabaseErrors.h"

#include <QFile>
#include <QFileInfo>

namespace tavlero {
namespace {

AppError invalidPath(const QString& path) {
  return databaseError(kDbInvalidPath, QStringLiteral("'%1' isn't a valid path.").arg(path));
}

AppError permissionDenied(const QString& path) {
  return databaseError(kDbPermissionDenied, QStringLiteral("Permission denied: '%1'.").arg(path));
}

AppError readOnlyFolder(const QString& folder, const QString& path) {
  const QString text = QStringLiteral("The folder '%1' cannot be written, so '%2' cannot be used there.");
  return databaseError(kDbFolderReadOnly, text.arg(folder, path));
}

constexpr qint64 kSmallestPage = 512;
constexpr qint64 kLargestPage = 65536;

// The page size the header states, or 0 when the field holds none.
qint64 statedPageSize(const QByteArray& field) {
  const qint64 size = (static_cast<unsigned char>(field[0]) << 8) | static_cast<unsigned char>(field[1]);
  if (size == 1) return kLargestPage;  // the one size that does not fit the field
  return size >= kSmallestPage && (size & (size - 1)) == 0 ? size : 0;
}

// A database holds at least its whole first page: the engine's header and the
// list of its tables. Anything shorter is none, whatever its first bytes: the
// engine would take an empty file for a new database, and a cut first page
// for damage a repair could mend, though no table of it is left.
bool holdsFirstPage(const QString& path) {
  static const QByteArray kHeader("SQLite format 3", 16);  // with its terminating zero
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly) || file.size() < kSmallestPage) return false;
  const QByteArray start = file.read(kHeader.size() + 2);
  if (start.size() != kHeader.size() + 2 || !start.startsWith(kHeader)) return false;
  return file.size() >= statedPageSize(start.sliced(kHeader.size()));
}

}  // namespace

bool isWritable(const QString& path) {
  const QFileInfo info(path);
  const auto writeBits = QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
  return info.isWritable() && (info.permissions() & writeBits);
}

QString unwritableDatabaseFolder(const QString& path) {
  const QFileInfo file(path);
  const QString linked = file.canonicalFilePath();
  for (const QString& folder : {file.absolutePath(), QFileInfo(linked.isEmpty() ? path : linked).absolutePath()})
    if (!isWritable(folder)) return folder;
  return {};
}

AppError checkExistingDatabaseFile(const QString& path, FileAccess access) {
  if (path.isEmpty()) return invalidPath(path);
  const QFileInfo info(path);
  if (!QFileInfo(info.absolutePath()).isDir() || info.isDir()) return invalidPath(path);
  if (!info.exists())
    return databaseError(kDbFileNotFound, QStringLiteral("Could not find file '%1'.").arg(path));
  // A pipe or a device is never a database, and reading one may wait forever.
  if (!info.isFile())
    return databaseError(kDbUnrecognizedFormat, QStringLiteral("Unrecognized database format '%1'.").arg(path));
  if (!info.isReadable()) return permissionDenied(path);
  if (access == FileAccess::ReadWrite) {
    if (const QString folder = unwritableDatabaseFolder(path); !folder.isEmpty()) return readOnlyFolder(folder, path);
    if (!isWritable(path)) return permissionDenied(path);
  }
  if (!holdsFirstPage(path))
    return databaseError(kDbUnrecognizedFormat, QStringLiteral("Unrecognized database format '%1'.").arg(path));
  return {};
}

AppError checkNewDatabaseFile(const QString& path) {
  if (path.isEmpty()) return invalidPath(path);
  const QFileInfo info(path);
  if (!QFileInfo(info.absolutePath()).isDir()) return invalidPath(path);
  if (info.exists() || info.isSymLink())
    return databaseError(kDbFileExists, QStringLiteral("File '%1' already exists.").arg(path));
  if (!isWritable(info.absolutePath())) return permissionDenied(path);
  return {};
}

}  // namespace tavlero
