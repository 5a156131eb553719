#pragma once
// The numbered pictures of a profile directory, 1.bmp .. N.bmp, in slot order.

#include "platform/AppError.h"

#include <QImage>
#include <QString>
#include <vector>

namespace tavlero::pictures {

// The name of picture k ("1.bmp").
QString numberedBitmapName(int k);

// How many of 1.bmp .. 14.bmp are present in the directory.
int countNumberedBitmaps(const QString& directory);

// Deletes those of 1.bmp .. n.bmp that are present. False, with the error,
// when one cannot be deleted.
bool DeleteNumberedBitmaps(const QString& directory, int n, AppError& error);

// Writes pictures[k - 1] as k.bmp (all through temporary files that take
// their names only once every one is whole), then deletes the numbered
// pictures above them, up to 14.bmp.
bool SaveSlotPictures(const QString& directory, const std::vector<QImage>& pictures, AppError& error);

}  // namespace tavlero::pictures
