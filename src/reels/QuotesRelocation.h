#pragma once
// Gives a new game's profile directory its own quotes database (Quotes.kvx)
// and points quotesDirectory at the one play is to use: a copy from the
// previous profile, or an emptied copy of the master with play using the
// master's quotes. When no usable database is found the quotes are switched
// off with a message and the new game goes on.

#include "platform/AppError.h"
#include "store/GameRecords.h"

#include <QString>

namespace tavlero::reels {

inline const QString kQuotesRelocationFailed = QStringLiteral(
    "Quotes.kvx pathname > 100 characters or corrupt or inaccessible from its original directory. Continuing ...");
inline constexpr int kStoredDirectoryLimit = 100;

// Deletes every quote (and its picture) of the quotes database at path and
// compacts it.
AppError EmptyQuotesDatabase(const QString& path);
// The number of quotes in the quotes database at path.
AppError CountQuotes(const QString& path, int& count);

// The profile is store.dataDirPrefix, the previous one store.previousDataDir
// (emptied on every way out), the master's directory masterDirectory.
// Directories are compared by their canonical paths. A database is emptied
// only when this call made it.
void RelocateQuotesDatabase(const QString& masterDirectory, GameDefinition& def = game(),
                            StoreState& store = storeState());

// The same with the master in the user data directory, seeded from the
// program directory when the user has none yet.
void RelocateQuotesDatabase();

}  // namespace tavlero::reels
