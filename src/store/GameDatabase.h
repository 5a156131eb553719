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
// restartElevated is never set on this platform.
bool LoadGameInputs();

// Writes the whole game back in one transaction, with the return guard and
// the money-back step restore, then compacts the file.
bool SaveGameInputs();

// The money-back step value with its previous bet restored (503 -> 5,
// 1005 -> 10, a plain bet stays).
int RestoredMoneyBackStepBet(int value);

}  // namespace tavlero
