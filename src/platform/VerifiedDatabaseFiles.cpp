#include "platform/VerifiedDatabaseFiles.h"

#include "platform/DatabaseConnection.h"
#include "platform/DatabaseFileState.h"

#include <QHash>
#include <mutex>

namespace tavlero {
namespace {

std::mutex& guard() {
  static std::mutex m;
  return m;
}

QHash<QString, DatabaseFileState>& verified() {
  static QHash<QString, DatabaseFileState> files;
  return files;
}

}  // namespace

bool isVerifiedDatabaseFile(const DatabaseConnection& db) {
  const auto now = databaseFileState(db);
  if (!now) return false;
  std::lock_guard lock(guard());
  const auto found = verified().constFind(db.path());
  return found != verified().constEnd() && *found == *now;
}

void rememberVerifiedDatabaseFile(const DatabaseConnection& db) {
  const auto now = databaseFileState(db);
  std::lock_guard lock(guard());
  // A damaged page written by anything but the engine moves no counter:
  // only the change time tells, and only once the file has settled.
  if (now && now->settled()) {
    verified().insert(db.path(), *now);
  } else {
    verified().remove(db.path());
  }
}

void forgetVerifiedDatabaseFile(const DatabaseConnection& db) {
  std::lock_guard lock(guard());
  verified().remove(db.path());
}

}  // namespace tavlero
