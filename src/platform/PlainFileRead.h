#pragma once
// Reading a file the user named, whole, when it is a plain file of at most a
// given size. A pipe would block the read for ever and a device such as
// /dev/zero never ends, so only a regular file is read (a link to one is
// fine), and never more than one byte past the limit.

#include <QByteArray>
#include <QString>

namespace tavlero {

enum class PlainFileStatus {
  Read,        // bytes holds the whole file
  Unreadable,  // it cannot be opened or read: reason says why
  NotPlain,    // a folder, a pipe, a device or a socket
  TooLarge,    // more than the most bytes asked for
};

struct PlainFile {
  PlainFileStatus status = PlainFileStatus::Unreadable;
  QByteArray bytes;
  QString reason;  // the system's words, when Unreadable
};

PlainFile ReadPlainFile(const QString& path, qint64 mostBytes);

}  // namespace tavlero
