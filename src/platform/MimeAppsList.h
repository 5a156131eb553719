#pragma once
// The user's choice of the program that opens a file type: the
// [Default Applications] group of mimeapps.list in the user's XDG config
// folder. The file is the user's own: one line is added or filled in, every
// other byte stays as it was, and a default the user chose is never
// overridden.

#include <QByteArray>
#include <QString>

namespace tavlero {

// The text of a mimeapps.list with `desktopId` the default of `mimeType`;
// the same text when the type has a default already (this one or another
// program's). A line added ends as the list's lines end ("\r\n" or "\n").
QByteArray withDefaultApplication(const QByteArray& list, const QString& mimeType, const QString& desktopId);

// Makes `desktopId` the default of `mimeType` in the list at `path`, written
// beside itself and renamed over it (through a link, into the file it names).
// A list without a write bit, a link to nothing and a list that cannot be read
// are left alone: false, with `failure` saying why in a sentence.
bool makeDefaultApplication(const QString& path, const QString& mimeType, const QString& desktopId,
                            QString& failure);

}  // namespace tavlero
