#pragma once
// What the desktop's lists of programs for file types (mimeapps.list and the
// desktop-specific <desktop>-mimeapps.list beside it) say of one type, read
// as GIO reads them: list after list, an earlier list's word standing over a
// later one's, and in one list the last line for the type counting.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace tavlero {

// Far above any list a desktop writes: a larger file is read as no list.
constexpr qint64 kMostMimeAppsListBytes = 4 * 1024 * 1024;

struct MimeTypeChoices {
  QStringList defaults;  // [Default Applications], in the order they are tried
  QStringList added;     // [Added Associations] that no earlier list removed
  QStringList removed;   // [Removed Associations] that no earlier list added

  // Takes in what a list read after those already taken in says.
  void follow(const MimeTypeChoices& later);
  // True when no choice of the user's stands against making `desktopId` the
  // type's default: no default named (this program or another), the program
  // not removed from the type, and no other program added before it.
  bool leaveDefaultTo(const QString& desktopId) const;
};

// The desktop ids a value names: "a.desktop;;b.desktop;" names a and b.
QStringList desktopIdsIn(const QByteArray& value);
// What the text of one list says of `mimeType`. The programs a list adds
// stand in its group `addedGroup`: "[MIME Cache]" in a desktop cache.
MimeTypeChoices mimeTypeChoicesIn(const QByteArray& list, const QString& mimeType,
                                  const QByteArray& addedGroup = QByteArrayLiteral("[Added Associations]"));
// What the lists at `paths` say together, the first first. A list that is
// missing or cannot be read says nothing, as the desktop does not read it either.
MimeTypeChoices mimeTypeChoicesOf(const QStringList& paths, const QString& mimeType);

}  // namespace tavlero
