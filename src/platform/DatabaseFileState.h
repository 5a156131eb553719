#pragma once
// What identifies the content of an open database file without reading it:
// the file's identity, size and change times, and the engine's own change
// counter in the file header (moved by every write transaction). Two equal
// states of one path mean the content is the one seen before.

#include <QString>
#include <ctime>
#include <optional>
#include <sys/types.h>

namespace tavlero {

struct DatabaseFileState {
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = 0;
  timespec modified{};
  timespec changed{};
  quint32 changeCounter = 0;

  bool operator==(const DatabaseFileState& o) const;
  // True when a later change of the file is bound to show a later time: the
  // file has stood unchanged for longer than the coarsest change-time step of
  // a file system, or its times are fine-grained (they carry nanoseconds) and
  // the clock that stamps them has moved on since.
  bool settled() const;
  // The same, at `now` by the real-time clock and `stampingNow` by the clock
  // file times are taken from.
  bool settledAt(const timespec& now, const timespec& stampingNow) const;
};

class DatabaseConnection;

// The state of a closed file at path, read without opening it: its change
// counter is left 0. Nothing when it is no plain file.
std::optional<DatabaseFileState> closedFileState(const QString& path);

// The state of the open connection's file, or nothing. The header is read
// through the connection's own file handle: opening and closing another
// handle on the file would drop the connection's locks.
std::optional<DatabaseFileState> databaseFileState(const DatabaseConnection& db);

}  // namespace tavlero
