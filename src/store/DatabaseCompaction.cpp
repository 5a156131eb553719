// CompactGameDatabase: the compaction of one database through two scratch
// files beside it. The database itself is only ever replaced by one rename of
// a complete, checked compacted copy, so no moment exists without it.

#include "helpers/SharedHelpers.h"
#include "platform/DatabaseBusyCursor.h"
#include "platform/DatabaseErrors.h"
#include "platform/DatabaseFiles.h"
#include "platform/DatabasePassword.h"
#include "store/DatabaseAccess.h"
#include "store/DatabaseLocations.h"

namespace tavlero {
namespace {

std::function<bool(CompactionStep)>& faultHook() {
  static std::function<bool(CompactionStep)> hook;
  return hook;
}

// A step made to fail by a test, else nothing.
AppError injectedFault(CompactionStep step) {
  if (!faultHook() || !faultHook()(step)) return {};
  return databaseError(kDbFileAccessFailed,
                       QStringLiteral("Compaction step %1 failed.").arg(static_cast<int>(step)));
}

AppError compactInto(const CompactionFiles& files) {
  AppError error = injectedFault(CompactionStep::Compact);
  if (!error.pending()) error = removeDatabaseFile(files.target);  // left by an interrupted run
  DatabaseConnection source;
  if (!error.pending()) error = source.openExclusive(files.database, databasePassword());
  if (!error.pending()) error = vacuumInto(source, files.target);
  return error;
}

AppError checkCompacted(const CompactionFiles& files) {
  AppError error = injectedFault(CompactionStep::CheckCompacted);
  DatabaseConnection check;
  if (!error.pending()) error = check.openExclusive(files.target, databasePassword());
  return error;
}

// Copies the database to the scratch file and test-opens the copy, compacts
// the database into the target file, checks that it opens, and renames it over
// the database; `replaced` tells whether the compacted copy took the database's name.
AppError runCompaction(const CompactionFiles& files, int mode, bool& replaced) {
  AppError error = injectedFault(CompactionStep::CopyToScratch);
  if (!error.pending()) error = copyDatabaseFile(files.database, files.scratch);
  if (error.pending()) return error;

  QString scratch = files.scratch;
  QString database = files.database;
  error = injectedFault(CompactionStep::TestOpen);
  if (error.pending() || !OpenGameDatabase(scratch, mode)) {
    // The open has said why; an injected fault is reported like any other.
    showDatabaseBusyCursor(false);
    removeDatabaseFile(files.scratch);
    if (error.pending()) return error;
    CloseGameDatabase(database);
    return {};
  }
  error = compactInto(files);
  if (!error.pending()) error = checkCompacted(files);
  if (!error.pending()) error = injectedFault(CompactionStep::Replace);
  if (!error.pending()) error = replaceDatabaseFile(files.target, files.database);
  if (error.pending()) {
    removeDatabaseFile(files.target);
    return error;
  }
  replaced = true;
  error = injectedFault(CompactionStep::FinalClose);
  if (!error.pending()) CloseGameDatabase(database);  // checks the new file, releases the scratch copy
  return error;
}

// `failure`, when given, takes the reason a compaction did not happen instead
// of the error box; a failure after the replacement is always shown.
bool compact(int mode, AppError* failure) {
  if (mode == hallOfFameMode) showDatabaseBusyCursor(true);
  const CompactionFiles files = compactionFiles(mode);
  bool replaced = false;
  AppError error = runCompaction(files, mode, replaced);
  // Nothing stays open and no scratch file is left behind, whatever happened.
  releaseDatabaseSession();
  removeDatabaseFile(files.scratch);
  if (error.pending() && failure && !replaced) *failure = error;
  else if (error.pending()) ShowErrorMessage(error);
  if (mode == hallOfFameMode) showDatabaseBusyCursor(false);
  return replaced;
}

}  // namespace

void setCompactionFaultForTesting(std::function<bool(CompactionStep)> fail) { faultHook() = std::move(fail); }

bool CompactGameDatabase(int mode) { return compact(mode, nullptr); }

bool CompactGameDatabase(int mode, AppError& failure) { return compact(mode, &failure); }

}  // namespace tavlero
