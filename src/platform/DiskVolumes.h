#pragma once
// The file systems the program asks about: the free space where a profile or
// quotes go, and the roots the file browser lists as drives. Qt's volume
// look-up finds nothing where "/" is no mount point (a plain chroot); then
// statvfs and the path itself answer.

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace tavlero {

struct VolumeLookup {
  // Bytes free to this user on the volume holding the path; nullopt when no
  // volume is found.
  std::function<std::optional<qint64>(const QString& path)> bytesAvailable;
  // The root paths of the mounted, ready volumes.
  std::function<QStringList()> mountedRoots;
};

// Bytes free to this user on the file system holding path (an existing
// path); 0 when nothing can tell.
qint64 FreeBytesOn(const QString& path);

// The roots to list as drives: every mounted volume's, and always "/" and
// the home directory.
QStringList DriveRoots();

// Qt's look-up, or a stand-in of a test; nullopt restores Qt's.
void SetVolumeLookupForTesting(std::optional<VolumeLookup> lookup);

}  // namespace tavlero
