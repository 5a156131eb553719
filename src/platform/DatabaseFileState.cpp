#include "platform/DatabaseFileState.h"

#include "platform/DatabaseConnection.h"

#include <QFile>
#include <QtEndian>
#include <sqlite3.h>
#include <sys/stat.h>

namespace tavlero {
namespace {

constexpr time_t kSettledSeconds = 3;
constexpr int kChangeCounterOffset = 24;

bool sameTime(const timespec& a, const timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; }

std::optional<quint32> changeCounterOf(const DatabaseConnection& db) {
  sqlite3_file* file = nullptr;
  if (!db.handle() || sqlite3_file_control(db.handle(), "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK ||
      !file || !file->pMethods)
    return std::nullopt;
  unsigned char bytes[4] = {};
  if (file->pMethods->xRead(file, bytes, 4, kChangeCounterOffset) != SQLITE_OK) return std::nullopt;
  return qFromBigEndian<quint32>(bytes);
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

std::optional<DatabaseFileState> databaseFileState(const DatabaseConnection& db) {
  struct stat st {};
  if (!db.isOpen() || ::stat(QFile::encodeName(db.path()).constData(), &st) != 0 || !S_ISREG(st.st_mode))
    return std::nullopt;
  const auto counter = changeCounterOf(db);
  if (!counter) return std::nullopt;
  DatabaseFileState state;
  state.device = st.st_dev;
  state.inode = st.st_ino;
  state.size = st.st_size;
  state.modified = st.st_mtim;
  state.changed = st.st_ctim;
  state.changeCounter = *counter;
  return state;
}

}  // namespace tavlero
