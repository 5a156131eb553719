#pragma once
// The thumbnail scratch files q0.bmp .. q8.bmp of a profile (the pictures of
// the quote editor's nine rows; q0.bmp is also the picture of the quote shown
// in play) and blank.bmp of the program directory, shown for no thumbnail.

#include "platform/AppError.h"

#include <QByteArray>
#include <QString>

namespace tavlero::quotes {

constexpr int kScratchPictureCount = 9;

// prefix + "q<k>.bmp"; empty when k is not 0..8 or the prefix is empty or
// relative (a scratch file is never written or deleted in an unknown place).
QString scratchPicturePath(const QString& dataDirPrefix, int k);

// The picture shown where a quote has no thumbnail.
QString blankPicturePath();

// Writes `bytes` as the whole file: a shorter picture over a longer one
// leaves no old bytes behind, and a failed write leaves no file. Empty bytes
// are refused (false, nothing pending). A file written is one of this run's
// own (platform/WrittenFiles.h).
bool writeThumbnailFile(const QString& path, const QByteArray& bytes, AppError& error);

// The file's bytes; empty (false) for an empty, missing or over-size file.
bool readThumbnailFile(const QString& path, QByteArray& bytes, AppError& error);

// Deletes the scratch files this run wrote; a file of the same name that it
// did not write is the player's, and stays.
void removeScratchPictures(const QString& dataDirPrefix);

}  // namespace tavlero::quotes
