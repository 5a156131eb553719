/*
 * Accepts a stored location only if its resolved directory lies in the profile or equals a trusted
 * one.
 */
#include "pictures/HallLocation.h"

#include "helpers/SharedHelpers.h"
#include "pictures/DirectoryPaths.h"

#include <QDir>

namespace tavlero::pictures {

std::optional<QString> ResolveHallLocation(const QString& stored, const QString& saveDirectory,
                                           const QStringList& trusted) {
  if (stored.size() > kStoredPathLimit || !ValidateText(PathText, stored)) return std::nullopt;
  // An absolute stored path replaces saveDirectory here, so the tests below must judge the
  // resolved result.
  const QString directory = resolvedDirectory(QDir(saveDirectory).filePath(stored));
  bool allowed = directoryHolds(saveDirectory, directory);
  for (const QString& place : trusted) allowed = allowed || sameDirectory(place, directory);
  if (!allowed) return std::nullopt;
  return directory;
}

}  // namespace tavlero::pictures
