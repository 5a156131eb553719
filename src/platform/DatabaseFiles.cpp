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
#include <sys/stat.h>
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

// Copies what is left of `source` to `target`; false with errno set on failure.
bool copyContent(int source, int target) {
  char buffer[65536];
  for (;;) {
    const ssize_t got = ::read(source, buffer, sizeof buffer);
    if (got == 0) return true;
    if (got < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    for (ssize_t done = 0; done < got;) {
      const ssize_t put = ::write(target, buffer + done, static_cast<size_t>(got - done));
      if (put < 0 && errno != EINTR) return false;
      if (put > 0) done += put;
    }
  }
}

// Gives `target` the permission bits (plus `extraBits`) and, as far as the
// system allows, the owner and group of `source`. False with errno set when
// the bits cannot be set.
bool keepModeAndOwner(int source, int target, mode_t extraBits) {
  struct stat info {};
  if (::fstat(source, &info) != 0) return false;
  // Without the right to give the file away, at least its group is kept;
  // without that either, it stays the writer's own.
  if (::fchown(target, info.st_uid, info.st_gid) != 0 && ::fchown(target, static_cast<uid_t>(-1), info.st_gid) != 0)
    errno = 0;
  return ::fchmod(target, (info.st_mode & 07777) | extraBits) == 0;
}

// A file that takes the place of `original` keeps its permissions and owner,
// so a save never widens who may read the player's game. True when there is
// no original.
bool takeModeAndOwnerOf(const QString& original, const QString& replacement) {
  const int source = ::open(QFile::encodeName(original).constData(), O_RDONLY | O_CLOEXEC);
  if (source < 0) return errno == ENOENT;
  const int target = ::open(QFile::encodeName(replacement).constData(), O_RDONLY | O_CLOEXEC);
  const bool kept = target >= 0 && keepModeAndOwner(source, target, 0);
  const int savedErrno = errno;
  ::close(source);
  if (target >= 0) ::close(target);
  errno = savedErrno;
  return kept;
}

}  // namespace

AppError copyDatabaseFile(const QString& from, const QString& to) {
  const QString what = QStringLiteral("cannot copy '%1' to '%2'").arg(from, to);
  if (!QFileInfo(from).isFile()) return accessFailed(what, QStringLiteral("no such file"));
  QFile target(to);
  if ((target.exists() || QFileInfo(to).isSymLink()) && !target.remove())
    return accessFailed(what, target.errorString());
  const int source = ::open(QFile::encodeName(from).constData(), O_RDONLY | O_CLOEXEC);
  if (source < 0) return accessFailed(what, systemReason());
  const int copy = ::open(QFile::encodeName(to).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  const bool copied = copy >= 0 && copyContent(source, copy) && keepModeAndOwner(source, copy, S_IRUSR | S_IWUSR) &&
                      ::fsync(copy) == 0;
  const int savedErrno = errno;
  ::close(source);
  if (copy >= 0) ::close(copy);
  if (copied) return {};
  if (copy >= 0) ::unlink(QFile::encodeName(to).constData());
  errno = savedErrno;
  if (isNoSpaceErrno(errno)) return diskFullError(QStringLiteral("'%1'").arg(to));
  return accessFailed(what, systemReason());
}

AppError replaceDatabaseFile(const QString& from, const QString& to) {
  const QString what = QStringLiteral("cannot rename '%1' to '%2'").arg(from, to);
  if (!takeModeAndOwnerOf(to, from)) return accessFailed(what, systemReason());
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
