#pragma once
// A file replaced whole: written beside itself and renamed over it, so that
// a reader (or a crash) never meets half of it and the old file stays until
// the new one is complete.

#include <QByteArray>
#include <QString>

namespace tavlero {

// Writes `content` as the file at `path`, making its folder when missing;
// false, with what failed, when it cannot.
bool writeWholeFile(const QString& path, const QByteArray& content, QString& failure);

}  // namespace tavlero
