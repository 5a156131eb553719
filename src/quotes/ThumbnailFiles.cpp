/*
 * Builds the paths of the scratch pictures and moves whole pictures between memory and disk.
 * Writing notes each finished file as this run's own, and removeScratchPictures goes through that
 * same record, so the two must stay paired. An empty picture is reported as false without an
 * error, while file failures also fill the AppError.
 */
#include "quotes/ThumbnailFiles.h"

#include "platform/DatabaseErrors.h"
#include "platform/ProgramPaths.h"
#include "platform/WrittenFiles.h"
#include "quotes/QuotesTable.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace tavlero::quotes {
namespace {

AppError fileError(const QString& what, const QString& path, const QString& reason) {
  return databaseError(kDbFileAccessFailed, QStringLiteral("%1 %2: %3").arg(what, QDir::toNativeSeparators(path), reason));
}

}  // namespace

QString scratchPicturePath(const QString& dataDirPrefix, int k) {
  if (k < 0 || k >= kScratchPictureCount || dataDirPrefix.isEmpty() || QDir::isRelativePath(dataDirPrefix))
    return {};
  // The slash is added only when missing: a prefix ending in "data" and k = 3 end in
  // "data/q3.bmp".
  QString prefix = dataDirPrefix;
  if (!prefix.endsWith(u'/')) prefix += u'/';
  return prefix + QStringLiteral("q%1.bmp").arg(k);
}

QString blankPicturePath() { return programDirectory() + QStringLiteral("/blank.bmp"); }

bool writeThumbnailFile(const QString& path, const QByteArray& bytes, AppError& error) {
  if (bytes.isEmpty() || path.isEmpty()) return false;
  // A scratch copy written at every spin: truncated, so a shorter picture
  // leaves no old bytes, but not forced to disk. A link in its place is
  // removed first, so no file elsewhere is overwritten through it.
  if (QFileInfo(path).isSymLink()) QFile::remove(path);
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size() || !file.flush()) {
    // The reason is taken before close and remove, which could change the file's error string.
    error = fileError(QStringLiteral("Cannot write"), path, file.errorString());
    file.close();
    // Half a picture is no picture.
    if (file.exists() && file.remove()) forgetWrittenFile(path);
    return false;
  }
  noteWrittenFile(path);
  return true;
}

bool readThumbnailFile(const QString& path, QByteArray& bytes, AppError& error) {
  bytes.clear();
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    error = fileError(QStringLiteral("Cannot read"), path, file.errorString());
    return false;
  }
  // Checked before reading, so an oversized file is never loaded.
  if (file.size() > kThumbnailByteLimit) {
    error = fileError(QStringLiteral("Cannot store"), path, QStringLiteral("the picture is too large"));
    return false;
  }
  // Asking for one byte over the limit exposes a file that grew after the size check.
  bytes = file.read(kThumbnailByteLimit + 1);
  if (bytes.size() > kThumbnailByteLimit) {
    bytes.clear();
    error = fileError(QStringLiteral("Cannot store"), path, QStringLiteral("the picture is too large"));
    return false;
  }
  return !bytes.isEmpty();
}

void removeScratchPictures(const QString& dataDirPrefix) {
  for (int k = 0; k < kScratchPictureCount; ++k) removeWrittenFile(scratchPicturePath(dataDirPrefix, k));
}

}  // namespace tavlero::quotes
