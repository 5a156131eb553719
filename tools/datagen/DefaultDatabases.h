#pragma once
// The pristine databases the program ships: the default profile's game
// database (Default/Slotdata.kvx) and an empty Hall of Fame (Hallfame.kvx).
// Each file carries a password check with a fresh salt, so files are
// compared by their tables, not their bytes.

#include <QString>

namespace tavlero::datagen {

// Writes each database whose tables differ from what it should hold.
// Returns 0, or 1 when one could not be written.
int writeDatabases(const QString& directory);

// Lists each database that is missing or differs. Returns 0 when none does.
int checkDatabases(const QString& directory);

}  // namespace tavlero::datagen
