/*
 * Copies picture bytes between one record and one scratch file, with the direction chosen by
 * toDatabase.
 */
#include "quotes/ThumbnailTransfer.h"

#include "quotes/ThumbnailFiles.h"

namespace tavlero::quotes {

bool TransferThumbnailBlob(QuotesTable& table, qint64 id, bool toDatabase, int k, const QString& dataDirPrefix,
                           AppError& error) {
  const QString path = scratchPicturePath(dataDirPrefix, k);
  if (path.isEmpty()) return false;
  QByteArray bytes;
  if (toDatabase) {
    if (!readThumbnailFile(path, bytes, error)) return false;
    error = table.setPicture(id, bytes);
    return !error.pending();
  }
  bytes = table.pictureOf(id, error);
  // Empty bytes without an error go on to writeThumbnailFile, which refuses them and returns
  // false.
  if (error.pending()) return false;
  return writeThumbnailFile(path, bytes, error);
}

}  // namespace tavlero::quotes
