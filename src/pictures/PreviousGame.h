#pragma once
// The game a profile held before new reel pictures were allocated to it, as
// its Hall of Fame row needs it: settings 1..192 and strings 1..8 of its
// Slotdata.kvx, made sound as they are read.

#include "platform/AppError.h"
#include "store/GameRecords.h"
#include "store/HallOfFame.h"
#include "store/InpootColumns.h"

#include <QDate>
#include <QString>

namespace tavlero::pictures {

struct PreviousGame {
  SettingsArray settings{};
  StringsArray strings;
  bool returnAltered = false;  // its stored return was marked altered (negative whole part)
};

// The settings and strings of the rows read: negative counts and totals
// become 0, the return's whole part its magnitude (then marked altered), the
// fraction digits at most 9999, the sampled spins their magnitude; names
// longer than 20 characters are cut to 20, names with a character a
// displayed text may not hold become "Invalid_Name".
PreviousGame PreviousGameFromRows(const InpootColumns& rows);

// The start cash the Hall of Fame keeps for a packed start cash: the number
// of its first three digits, 50 when that passes 500 (a current start cash
// of 50 packed before the next one), 0 for 0.
int ArchivedStartCash(int packedStartCash);

// The game's Hall of Fame row, dated today.
HallRow PreviousGameHallRow(PreviousGame& previous, const QDate& today);

// Opens the Slotdata.kvx at path through the database layer (with its retry
// and repair questions), brings an older layout up to date and reads the
// game. opened tells whether the open itself succeeded; the game definition
// in memory is left as it was.
AppError ReadPreviousGame(const QString& path, PreviousGame& previous, bool& opened);

}  // namespace tavlero::pictures
