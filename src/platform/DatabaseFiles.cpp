#include "platform/DatabaseFiles.h"

#include "platform/DatabaseConnection.h"
#include "platform/DatabaseErrors.h"
#include "platform/DatabaseStatement.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace tavlero {
namespace {

AppError accessFailed(const QString& what, const QString& detail) {
  return databaseError(kDbFileAccessFailed, QStringLiteral("Path/File access error: %1 (%2).").arg(what, detail));
}

// Flushes a file or a directory to disk; false with errno set on failure.
bool flushToDisk(const QString& path) {
  const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool flushed = ::fsync(fd) == 0;
  const int savedErrno = errno;
  ::close(fd);
  errno = savedErrno;
  return flushed;
}

QString systemReason() { return QString::fromLocal8Bit(std::strerror(errno)); }

}  // namespace

AppError copyDatabaseFile(const QString& from, const QString& to) {
  const QString what = QStringLiteral("cannot copy '%1' to '%2'").arg(from, to);
  if (!QFileInfo(from).isFile()) return accessFailed(what, QStringLiteral("no such file"));
  QFile target(to);
  if (target.exists() && !target.remove()) return accessFailed(what, target.errorString());
  QFile source(from);
  if (!source.copy(to)) return accessFailed(what, source.errorString());
  QFile::setPermissions(to, QFile::permissions(to) | QFile::WriteOwner | QFile::ReadOwner);
  if (!flushToDisk(to)) return accessFailed(what, systemReason());
  return {};
}

AppError replaceDatabaseFile(const QString& from, const QString& to) {
  const QString what = QStringLiteral("cannot rename '%1' to '%2'").arg(from, to);
  if (!flushToDisk(from)) return accessFailed(what, systemReason());
  if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0)
    return accessFailed(what, systemReason());
  flushToDisk(QFileInfo(to).absolutePath());  // the rename itself is done; a failed flush changes nothing
  return {};
}

AppError removeDatabaseFile(const QString& path) {
  QFile file(path);
  if (!QFileInfo(path).isSymLink() && !file.exists()) return {};
  if (!file.remove()) return accessFailed(QStringLiteral("cannot remove '%1'").arg(path), file.errorString());
  return {};
}

AppError vacuumInto(DatabaseConnection& db, const QString& target) {
  // Absolute, so the engine never reads the name as a "file:" URI.
  DatabaseStatement vacuum(db, QStringLiteral("VACUUM INTO ?1"));
  vacuum.bind(1, QFileInfo(target).absoluteFilePath());
  vacuum.run();
  return vacuum.error();
}

QString freeNameBeside(const QString& path, const QString& tag) {
  const QFileInfo info(path);
  const QString stem = info.absolutePath() + QLatin1Char('/') + info.completeBaseName() + QLatin1Char('.') + tag;
  const QString suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
  QString candidate = stem + suffix;
  for (int n = 2; QFileInfo::exists(candidate) || QFileInfo(candidate).isSymLink(); ++n)
    candidate = stem + QLatin1Char('-') + QString::number(n) + suffix;
  return candidate;
}

}  // namespace tavlero
