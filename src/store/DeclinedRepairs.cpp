/*
 * Keeps one mutex-guarded map from absolute path to the file state seen when a repair was
 * declined; a path counts as declined only while its present state equals the stored one.
 */
#include "store/DeclinedRepairs.h"

#include "platform/DatabaseFileState.h"

#include <QFileInfo>
#include <QHash>
#include <mutex>

namespace tavlero {
namespace {

std::mutex& guard() {
  static std::mutex m;
  return m;
}

QHash<QString, DatabaseFileState>& declined() {
  static QHash<QString, DatabaseFileState> files;
  return files;
}

QString key(const QString& path) { return QFileInfo(path).absoluteFilePath(); }

}  // namespace

void rememberDeclinedRepair(const QString& path) {
  const auto state = closedFileState(path);
  std::lock_guard lock(guard());
  // A file whose state cannot be read is not recorded, so its question is asked again.
  if (state) declined().insert(key(path), *state);
}

bool isDeclinedRepair(const QString& path) {
  const auto state = closedFileState(path);
  std::lock_guard lock(guard());
  const auto found = declined().constFind(key(path));
  return state && found != declined().constEnd() && *found == *state;
}

}  // namespace tavlero
