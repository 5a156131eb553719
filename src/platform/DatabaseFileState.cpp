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

bool later(const timespec& a, const timespec& b) {
  return a.tv_sec > b.tv_sec || (a.tv_sec == b.tv_sec && a.tv_nsec > b.tv_nsec);
}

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
  timespec stampingNow{};
  clock_gettime(CLOCK_REALTIME, &now);
  // Linux stamps file times from the coarse clock.
  clock_gettime(CLOCK_REALTIME_COARSE, &stampingNow);
  return settledAt(now, stampingNow);
}

bool DatabaseFileState::settledAt(const timespec& now, const timespec& stampingNow) const {
  if (now.tv_sec - changed.tv_sec > kSettledSeconds && now.tv_sec - modified.tv_sec > kSettledSeconds) return true;
  // A file system that keeps whole seconds (or two) stores no nanoseconds; one
  // that keeps them gives any change after the stamping clock's next tick a
  // later time, so a file written by this program a moment ago is known again.
  const bool fineGrained = changed.tv_nsec != 0 && modified.tv_nsec != 0;
  return fineGrained && later(stampingNow, changed) && later(stampingNow, modified);
}

std::optional<DatabaseFileState> closedFileState(const QString& path) {
  struct stat st {};
  if (::stat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
  DatabaseFileState state;
  state.device = st.st_dev;
  state.inode = st.st_ino;
  state.size = st.st_size;
  state.modified = st.st_mtim;
  state.changed = st.st_ctim;
  return state;
}

std::optional<DatabaseFileState> databaseFileState(const DatabaseConnection& db) {
  if (!db.isOpen()) return std::nullopt;
  auto state = closedFileState(db.path());
  const auto counter = changeCounterOf(db);
  if (!state || !counter) return std::nullopt;
  state->changeCounter = *counter;
  return state;
}

}  // namespace tavlero
