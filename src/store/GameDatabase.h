#pragma once
// Loading the profile's game database (Slotdata.kvx) into the game
// definition, and saving it back.

#include "platform/AppError.h"
#include "store/GameRecords.h"

namespace tavlero {

// Makes a new game database file at path holding def (the data generator, a
// new profile). Fails when something already exists there.
AppError CreateGameDatabase(const QString& path, const GameDefinition& def);

// Reads the whole game from dataDirPrefix + "Slotdata.kvx", checking every
// value. False when the file could not be opened or read, or was refused;
// restartElevated is never set on this platform. Nothing is written to the
// file unless the user asks for its repair, or an older layout has been
// converted on a copy that loaded cleanly (the old file is kept beside it).
bool LoadGameInputs();

// Writes the whole game back in one transaction, with the return guard and
// the money-back step restore, then compacts the file. True when the rows
// were written: a compaction that then fails leaves the file whole and is
// reported as such. A failed write says why (a full disk, a refused write,
// a damaged file) and leaves the file as it was last saved.
bool SaveGameInputs();

// The money-back step value with its previous bet restored (503 -> 5,
// 1005 -> 10, a plain bet stays).
int RestoredMoneyBackStepBet(int value);

}  // namespace tavlero
