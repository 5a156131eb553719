#include "pictures/OpenedPicture.h"

#include "pictures/PictureReasons.h"

#include <QFile>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace tavlero::pictures {

OpenedPicture::OpenedPicture(const QString& path) : path_(path) {
  // Not blocking: a pipe or a device under a picture's name would hold the
  // open, and is refused below once open.
  int fd = -1;
  do {
    fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) {
    missing_ = errno == ENOENT || errno == ENOTDIR;
    error_ = missing_ ? reason::missing() : QString::fromLocal8Bit(std::strerror(errno)) + QLatin1Char('.');
    return;
  }
  if (::fstat(fd, &status_) != 0 || !S_ISREG(status_.st_mode)) {
    ::close(fd);
    error_ = reason::notAPicture();
    return;
  }
  descriptor_ = fd;
}

OpenedPicture::~OpenedPicture() {
  if (descriptor_ >= 0) ::close(descriptor_);
}

QByteArray OpenedPicture::identity() const {
  if (!isOpen()) return {};
  const qint64 fields[] = {qint64(status_.st_dev),          qint64(status_.st_ino),
                           qint64(status_.st_size),         qint64(status_.st_mtim.tv_sec),
                           qint64(status_.st_mtim.tv_nsec), qint64(status_.st_ctim.tv_sec),
                           qint64(status_.st_ctim.tv_nsec)};
  return QByteArray(reinterpret_cast<const char*>(fields), sizeof fields);
}

LoadedPicture OpenedPicture::refusal() const {
  LoadedPicture refused{QImage(), error_};
  refused.missing = missing_;
  return refused;
}

QByteArray OpenedPicture::smallContent() const {
  if (!isOpen() || status_.st_size > kDigestedBytes) return {};
  QByteArray bytes;
  char block[64 * 1024];
  // Read to the end, not to the size seen at the open: these are the bytes
  // that are decoded, up to the limit.
  while (bytes.size() <= kDigestedBytes) {
    const ssize_t got = ::pread(descriptor_, block, sizeof block, off_t(bytes.size()));
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return {};
    if (got == 0) return bytes.isNull() ? QByteArray("", 0) : bytes;
    bytes.append(block, got);
  }
  return {};  // grown past the size known by its bytes
}

}  // namespace tavlero::pictures
