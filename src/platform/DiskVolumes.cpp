/*
 * Answers both questions through a replaceable pair of functions, Qt's unless a test has installed
 * its own. lookup() chooses the pair on each call, so a swap takes effect at once. The statvfs
 * fallback lies outside the pair and also runs when a test's look-up finds no volume.
 */
#include "platform/DiskVolumes.h"

#include <QDir>
#include <QFile>
#include <QStorageInfo>
#include <sys/statvfs.h>

namespace tavlero {
namespace {

VolumeLookup qtLookup() {
  VolumeLookup lookup;
  lookup.bytesAvailable = [](const QString& path) -> std::optional<qint64> {
    const QStorageInfo storage(path);
    if (!storage.isValid() || !storage.isReady()) return std::nullopt;
    return storage.bytesAvailable();
  };
  lookup.mountedRoots = [] {
    QStringList roots;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes())
      if (volume.isValid() && volume.isReady()) roots << volume.rootPath();
    return roots;
  };
  return lookup;
}

std::optional<VolumeLookup>& testLookup() {
  static std::optional<VolumeLookup> lookup;
  return lookup;
}

const VolumeLookup& lookup() {
  static const VolumeLookup qt = qtLookup();
  return testLookup() ? *testLookup() : qt;
}

std::optional<qint64> statvfsBytesAvailable(const QString& path) {
  struct statvfs facts {};
  if (::statvfs(QFile::encodeName(path).constData(), &facts) != 0) return std::nullopt;
  // f_bavail counts blocks open to ordinary users, in units of f_frsize; 1000 blocks of 4096 give
  // 4096000 bytes.
  return static_cast<qint64>(facts.f_bavail) * static_cast<qint64>(facts.f_frsize);
}

}  // namespace

qint64 FreeBytesOn(const QString& path) {
  std::optional<qint64> bytes = lookup().bytesAvailable(path);
  if (!bytes) bytes = statvfsBytesAvailable(path);
  // A negative answer is reported as 0.
  return bytes ? std::max<qint64>(*bytes, 0) : 0;
}

QStringList DriveRoots() {
  QStringList roots = lookup().mountedRoots();
  roots << QDir::rootPath() << QDir::homePath();
  // "/" is usually among the mounted roots already.
  roots.removeDuplicates();
  roots.sort();
  return roots;
}

void SetVolumeLookupForTesting(std::optional<VolumeLookup> lookup) { testLookup() = std::move(lookup); }

}  // namespace tavlero
