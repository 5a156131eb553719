#include "platform/VerifiedDatabaseFiles.h"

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

bool isVerifiedDatabaseFile(const QString& path) {
  const auto now = databaseFileState(path);
  if (!now) return false;
  std::lock_guard lock(guard());
  const auto found = verified().constFind(path);
  return found != verified().constEnd() && *found == *now;
}

void rememberVerifiedDatabaseFile(const QString& path) {
  const auto now = databaseFileState(path);
  std::lock_guard lock(guard());
  // A damaged page written by anything but the engine moves no counter:
  // only the change time tells, and only once the file has settled.
  if (now && now->settled()) {
    verified().insert(path, *now);
  } else {
    verified().remove(path);
  }
}

void forgetVerifiedDatabaseFile(const QString& path) {
  std::lock_guard lock(guard());
  verified().remove(path);
}

}  // namespace tavlero
