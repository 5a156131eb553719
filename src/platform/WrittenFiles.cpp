/*
 * Keeps one process-wide set of normalised paths and deletes a file only while its path is in that
 * set.
 */
#include "platform/WrittenFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

namespace tavlero {
namespace {

QSet<QString>& written() {
  static QSet<QString> paths;
  return paths;
}

// One name for one file, however the folder was spelt.
QString key(const QString& path) { return QDir::cleanPath(QFileInfo(path).absoluteFilePath()); }

}  // namespace

void noteWrittenFile(const QString& path) {
  if (!path.isEmpty()) written().insert(key(path));
}

void forgetWrittenFile(const QString& path) {
  if (!path.isEmpty()) written().remove(key(path));
}

bool removeWrittenFile(const QString& path) {
  if (path.isEmpty() || !written().contains(key(path))) return false;
  const bool removed = QFile::remove(path);
  // A file already gone is forgotten too; one that is still there after a failed delete stays
  // noted, so a later call can try again.
  if (removed || !QFileInfo::exists(path)) forgetWrittenFile(path);
  return removed;
}

void removeWrittenFiles() {
  // A copy, because removeWrittenFile() takes paths out of the set during the loop.
  const QSet<QString> paths = written();
  for (const QString& path : paths) removeWrittenFile(path);
}

}  // namespace tavlero
