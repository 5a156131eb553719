/*
 * Recognises the program's own pictures by content, not by path. The picture files under the
 * program directory are hashed into a set, and a caller's digest is looked up in it.
 */
#include "pictures/ShippedPictures.h"

#include "pictures/OpenedPicture.h"
#include "platform/ProgramPaths.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QFileInfo>
#include <QSet>

#include <mutex>

namespace tavlero::pictures {
namespace {

const QStringList kPictureSuffixes = {QStringLiteral("bmp"), QStringLiteral("jpg"), QStringLiteral("jpeg"),
                                      QStringLiteral("gif"), QStringLiteral("png"), QStringLiteral("ico"),
                                      QStringLiteral("wmf")};

QSet<QByteArray> digestsIn(const QString& directory) {
  QSet<QByteArray> digests;
  // Subdirectories are searched too, but symbolic links are skipped.
  QDirIterator files(directory, QDir::Files | QDir::NoSymLinks, QDirIterator::Subdirectories);
  while (files.hasNext()) {
    const QFileInfo info = files.nextFileInfo();
    if (!kPictureSuffixes.contains(info.suffix().toLower())) continue;
    const QByteArray bytes = OpenedPicture(info.filePath()).smallContent();
    if (!bytes.isNull()) digests.insert(pictureDigest(bytes));
  }
  return digests;
}

}  // namespace

QByteArray pictureDigest(const QByteArray& bytes) {
  return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

bool isShippedPicture(const QByteArray& digest) {
  static std::mutex mutex;
  static QString readFrom;
  static QSet<QByteArray> shipped;
  if (digest.isEmpty()) return false;
  const QString directory = programDirectory();
  // The lock covers the reading as well, so threads asking during the first read wait for the
  // complete set.
  std::lock_guard lock(mutex);
  // readFrom starts empty, which triggers the first read. Files added later go unnoticed while the
  // directory stays the same.
  if (directory != readFrom) {
    shipped = digestsIn(directory);
    readFrom = directory;
  }
  return shipped.contains(digest);
}

}  // namespace tavlero::pictures
