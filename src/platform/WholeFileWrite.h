#pragma once
// A file replaced whole: written beside itself and renamed over it, so that
// a reader (or a crash) never meets half of it and the old file stays until
// the new one is complete.

#include <QByteArray>
#include <QString>

class QFileInfo;

namespace tavlero {

// Writes `content` as the file at `path`, making its folder when missing;
// false, with what failed, when it cannot.
bool writeWholeFile(const QString& path, const QByteArray& content, QString& failure);

// True for a file or folder the user may not write, and for one whose write
// bits are all off even where the rights would allow a write: the user (or a
// tool keeping their dotfiles) froze it, and it is kept as it is.
bool readOnlyForUser(const QFileInfo& info);

}  // namespace tavlero
