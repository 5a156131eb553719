/*
 * Brings directories to one resolved spelling with a single "/" at the end, so plain string
 * comparison can answer questions about directories.
 */
#include "pictures/DirectoryPaths.h"

#include <QDir>
#include <QFileInfo>

namespace tavlero::pictures {

QString withSeparator(const QString& directory) {
  // The loop leaves a lone "/" as it is; "a//" becomes "a/".
  QString path = directory;
  while (path.size() > 1 && path.endsWith(QLatin1Char('/'))) path.chop(1);
  if (!path.endsWith(QLatin1Char('/'))) path += QLatin1Char('/');
  return path;
}

QString resolvedDirectory(const QString& directory) {
  // withSeparator would turn an empty string into "/", the root.
  if (directory.isEmpty()) return QString();
  const QFileInfo info(directory);
  const QString canonical = info.canonicalFilePath();
  return withSeparator(canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical);
}

bool sameDirectory(const QString& a, const QString& b) {
  if (a.isEmpty() || b.isEmpty()) return false;
  return resolvedDirectory(a) == resolvedDirectory(b);
}

bool directoryHolds(const QString& directory, const QString& path) {
  if (directory.isEmpty() || path.isEmpty()) return false;
  // Both sides end in "/", so "/a/b/" holds "/a/b/c/" but not "/a/bc/".
  return resolvedDirectory(path).startsWith(resolvedDirectory(directory));
}

bool fitsStoredPathLimit(const QString& directory) {
  return withSeparator(directory).size() <= kStoredPathLimit;
}

}  // namespace tavlero::pictures
