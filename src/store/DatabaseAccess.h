#pragma once
// Opening, closing and compacting the program's three databases: the game
// database Slotdata.kvx of each profile, the Hall of Fame Hallfame.kvx and the
// quotes database Quotes.kvx. These operations own the retry, password and
// repair questions.
//
// A caller sets the path, opens, copies openedDatabase into currentDatabase,
// works through it (readers and writers of platform/DatabaseColumn*.h), copies
// it back, closes and, when it wrote, compacts. One database is open at a time.

#include "platform/DatabaseConnection.h"

#include <QString>
#include <functional>
#include <memory>

namespace tavlero {

enum DatabaseMode : int {
  gameDatabaseMode = 0,    // open: the game database
  hallOfFameMode = 1,      // open and compact: hourglass; an empty open path means the Hall of Fame
  quotesMode = 2,          // compact: the quotes database named by databasePath
  gameCompactionMode = 3,  // compact: the game database of the profile
};

struct DatabaseSession {
  // The database of the last successful open.
  std::shared_ptr<DatabaseConnection> openedDatabase;
  // The database the caller works on (a copy of openedDatabase).
  std::shared_ptr<DatabaseConnection> currentDatabase;
};
DatabaseSession& databaseSession();
inline std::shared_ptr<DatabaseConnection>& openedDatabase() { return databaseSession().openedDatabase; }
inline std::shared_ptr<DatabaseConnection>& currentDatabase() { return databaseSession().currentDatabase; }
// Closes and forgets both references (a caller's failure path).
void releaseDatabaseSession();

// Opens path exclusively with the database password into openedDatabase.
// A busy or write-protected file asks "Retry File Open?", a wrong password
// shows "Password Protected", a damaged file asks "Attempt to Repair it?"; a
// folder that cannot be written is told with no question, as no retry helps.
// On failure repairPath is empty and, unless a repair was declined, path too
// (after the standard error box of CloseGameDatabase). Never creates a file.
bool OpenGameDatabase(QString& path, int mode);

// Releases every database held, then opens path once more to check that it
// is whole and releases it; a failure shows the standard error box. path is
// empty afterwards.
void CloseGameDatabase(QString& path);

// Compacts the database of `mode` (hallOfFameMode, quotesMode,
// gameCompactionMode): copy to Testcopy.kvx, test open, compact into
// Compacted.kvx, which then replaces the database in one rename. True when
// the database was replaced; whatever fails, the database stays whole under
// its own name.
bool CompactGameDatabase(int mode);
// The same for a caller that tells the user itself: why the database was not
// compacted goes to `failure` (left clear when a failed test open of the copy
// has already said why) instead of the error box.
bool CompactGameDatabase(int mode, AppError& failure);

// The steps of a compaction, for tests that make one of them fail.
enum class CompactionStep { CopyToScratch, TestOpen, Compact, CheckCompacted, Replace, FinalClose };
// `fail` is asked before each step; true makes that step fail. Empty: none fails.
void setCompactionFaultForTesting(std::function<bool(CompactionStep)> fail);

}  // namespace tavlero
