#include "platform/PlainFileRead.h"

#include <QFile>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tavlero {
namespace {

PlainFile unreadable(int error) { return {PlainFileStatus::Unreadable, {}, qt_error_string(error)}; }

// Closes the descriptor however the read ends.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }

 private:
  int fd_;
};

}  // namespace

PlainFile ReadPlainFile(const QString& path, qint64 mostBytes) {
  const QByteArray name = QFile::encodeName(path);
  // A device is not even opened (opening some has effects of its own); the
  // check is made again on what was opened, which may have been swapped since.
  struct stat info {};
  if (::stat(name.constData(), &info) != 0) return unreadable(errno);
  if (!S_ISREG(info.st_mode)) return {PlainFileStatus::NotPlain, {}, {}};
  // Without O_NONBLOCK, opening a pipe waits for a writer.
  const Descriptor file(::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (file.get() < 0) return unreadable(errno);
  if (::fstat(file.get(), &info) != 0) return unreadable(errno);
  if (!S_ISREG(info.st_mode)) return {PlainFileStatus::NotPlain, {}, {}};
  if (info.st_size > mostBytes) return {PlainFileStatus::TooLarge, {}, {}};

  // The file may grow while it is read: the read stops one byte past the limit.
  PlainFile result{PlainFileStatus::Read, {}, {}};
  result.bytes.reserve(static_cast<qsizetype>(info.st_size) + 1);
  char chunk[64 * 1024];
  for (;;) {
    const qint64 room = mostBytes + 1 - result.bytes.size();
    const ssize_t got = ::read(file.get(), chunk, static_cast<size_t>(std::min<qint64>(room, sizeof chunk)));
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return unreadable(errno);
    if (got == 0) break;
    result.bytes.append(chunk, static_cast<qsizetype>(got));
    if (result.bytes.size() > mostBytes) return {PlainFileStatus::TooLarge, {}, {}};
  }
  return result;
}

}  // namespace tavlero
