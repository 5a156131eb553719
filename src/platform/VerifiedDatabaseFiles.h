#pragma once
// Database files found whole by a full check, remembered for the life of the
// process with the file's identity, size and change times. An open of a file
// still in exactly that state needs no second full read: a database opened at
// every spin (the quotes) is read once, not at every spin. A state is kept
// only once the file has stood unchanged for a few seconds, so any later
// change, even of the same size, shows a later change time.

namespace tavlero {

class DatabaseConnection;

// True when the connection's file is in the state it was in when last found whole.
bool isVerifiedDatabaseFile(const DatabaseConnection& db);
// Remembers the file's present state as whole (when it has stood long enough).
void rememberVerifiedDatabaseFile(const DatabaseConnection& db);
// Forgets the file (found damaged).
void forgetVerifiedDatabaseFile(const DatabaseConnection& db);

}  // namespace tavlero
