#include "platform/DatabaseFileState.h"

#include <QFile>
#include <QtEndian>
#include <sys/stat.h>

namespace tavlero {
namespace {

constexpr time_t kSettledSeconds = 3;
constexpr int kChangeCounterOffset = 24;

bool sameTime(const timespec& a, const timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; }

quint32 changeCounterOf(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly) || !file.seek(kChangeCounterOffset)) return 0;
  const QByteArray bytes = file.read(4);
  return bytes.size() == 4 ? qFromBigEndian<quint32>(bytes.constData()) : 0;
}

}  // namespace

bool DatabaseFileState::operator==(const DatabaseFileState& o) const {
  return device == o.device && inode == o.inode && size == o.size && sameTime(modified, o.modified) &&
         sameTime(changed, o.changed) && changeCounter == o.changeCounter;
}

bool DatabaseFileState::settled() const {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  return now.tv_sec - changed.tv_sec > kSettledSeconds && now.tv_sec - modified.tv_sec > kSettledSeconds;
}

std::optional<DatabaseFileState> databaseFileState(const QString& path) {
  struct stat st {};
  if (::stat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
  DatabaseFileState state;
  state.device = st.st_dev;
  state.inode = st.st_ino;
  state.size = st.st_size;
  state.modified = st.st_mtim;
  state.changed = st.st_ctim;
  state.changeCounter = changeCounterOf(path);
  return state;
}

}  // namespace tavlero
