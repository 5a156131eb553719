#include "store/DeclinedRepairs.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <mutex>
#include <optional>
#include <sys/stat.h>
#include <tuple>

namespace tavlero {
namespace {

struct FileState {
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = 0;
  timespec modified{};
  timespec changed{};
  bool operator==(const FileState& o) const {
    return std::tie(device, inode, size, modified.tv_sec, modified.tv_nsec, changed.tv_sec, changed.tv_nsec) ==
           std::tie(o.device, o.inode, o.size, o.modified.tv_sec, o.modified.tv_nsec, o.changed.tv_sec,
                    o.changed.tv_nsec);
  }
};

std::optional<FileState> stateOf(const QString& path) {
  struct stat info {};
  if (::stat(QFile::encodeName(path).constData(), &info) != 0) return std::nullopt;
  return FileState{info.st_dev, info.st_ino, info.st_size, info.st_mtim, info.st_ctim};
}

std::mutex& guard() {
  static std::mutex m;
  return m;
}

QHash<QString, FileState>& declined() {
  static QHash<QString, FileState> files;
  return files;
}

QString key(const QString& path) { return QFileInfo(path).absoluteFilePath(); }

}  // namespace

void rememberDeclinedRepair(const QString& path) {
  const auto state = stateOf(path);
  std::lock_guard lock(guard());
  if (state) declined().insert(key(path), *state);
}

bool isDeclinedRepair(const QString& path) {
  const auto state = stateOf(path);
  std::lock_guard lock(guard());
  const auto found = declined().constFind(key(path));
  return state && found != declined().constEnd() && *found == *state;
}

}  // namespace tavlero
