#pragma once
// Database files found whole by a full check, remembered for the life of the
// process with the file's identity, size and change times. An open of a file
// still in exactly that state needs no second full read: a database opened at
// every spin (the quotes) is read once, not at every spin. A state is kept
// only once the file has stood unchanged for a few seconds, so any later
// change, even of the same size, shows a later change time.

#include <QString>

namespace tavlero {

// True when `path` is in the state it was in when last found whole.
bool isVerifiedDatabaseFile(const QString& path);
// Remembers `path`'s present state as whole (when it has stood long enough).
void rememberVerifiedDatabaseFile(const QString& path);
// Forgets `path` (found damaged, or replaced).
void forgetVerifiedDatabaseFile(const QString& path);

}  // namespace tavlero
