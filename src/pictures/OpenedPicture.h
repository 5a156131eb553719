#pragma once
// A picture file opened once. Everything decided about it is decided on the
// opened file (that it is a plain file, whether it was refused before, whose
// picture it is) and its bytes are read from that same descriptor, so a name that
// is switched to another file in between changes nothing.

#include "pictures/PictureDecoding.h"

#include <QByteArray>
#include <QString>

#include <sys/stat.h>

namespace tavlero::pictures {

class OpenedPicture {
 public:
  explicit OpenedPicture(const QString& path);
  ~OpenedPicture();
  OpenedPicture(const OpenedPicture&) = delete;
  OpenedPicture& operator=(const OpenedPicture&) = delete;

  bool isOpen() const { return descriptor_ >= 0; }
  // Why it is not open: missing, not a plain file, unreadable.
  const QString& error() const { return error_; }
  bool missing() const { return missing_; }
  // The refusal of a file that is not open.
  LoadedPicture refusal() const;
  int descriptor() const { return descriptor_; }
  const QString& path() const { return path_; }

  // The opened file's identity while it is unchanged: its device, inode,
  // size and change and modification times.
  QByteArray identity() const;
  // The bytes of a small file, read to its end (null for a larger one, or
  // when it cannot be read): the same picture written again under a scratch
  // name, or a copy of a picture of the program, is known by them, and is
  // decoded from these very bytes.
  QByteArray smallContent() const;

  // Files up to this size are known by their bytes too.
  static constexpr qint64 kDigestedBytes = 4 << 20;

 private:
  QString path_;
  QString error_;
  bool missing_ = false;
  int descriptor_ = -1;
  struct stat status_ {};
};

}  // namespace tavlero::pictures
