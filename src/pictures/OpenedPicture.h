#pragma once
// A picture file opened once. Everything decided about it is decided on the
// opened file (that it is a plain file, where it lies, whether it was refused
// before) and its bytes are read from that same descriptor, so a name that
// is switched to another file in between changes nothing.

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
  int descriptor() const { return descriptor_; }
  const QString& path() const { return path_; }

  // The opened file's identity while it is unchanged: its device, inode,
  // size and change and modification times.
  QByteArray identity() const;
  // A digest of the bytes of a small file (empty for a larger one): the same
  // picture written again under a scratch name is known by it.
  QByteArray contentDigest() const;
  // Where the opened file lies, links resolved, as the kernel has it.
  QString location() const;

  // Files up to this size are known by their bytes too.
  static constexpr qint64 kDigestedBytes = 4 << 20;

 private:
  QString path_;
  QString error_;
  int descriptor_ = -1;
  struct stat status_ {};
};

}  // namespace tavlero::pictures
