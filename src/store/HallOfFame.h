#pragma once
// The Hall of Fame: one row of Hallfame.kvx per finished game, appended when
// a new game or new reel pictures replace the game, and read a page at a time
// by the Hall of Fame grid.

#include "platform/AppError.h"
#include "store/GameRecords.h"

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

namespace tavlero {

class DatabaseConnection;

enum HallReason : int {
  hallMoneyRanOut = 1,        // savedCash 0
  hallGameLimitReached = 2,   // gameOver with money left
  hallReplacedWithMoney = 3,  // replaced while it could still be played
};

// The fifteen fields of table Hall, in their order.
struct HallRow {
  QString player;
  QString game;
  int startCash = 0;
  int endCash = 0;
  int reason = hallReplacedWithMoney;
  QDate date;
  qint64 spinTotal = 0;
  int reelChange = 0;
  int symbolChange = 0;
  int generalChange = 0;
  int statsResets = 0;
  int gameReplays = 0;
  double svog = 0;      // the return realised in play, percent
  double vog = 0;       // the expected return, percent; negative when altered after it was computed
  int monteCarlo = 0;   // spins of a sampled return, 0 for an exact one
};

// Who archives the game: they differ in when a game counts as ended at its
// limit and in where the expected return comes from.
enum class HallWriter {
  GameTypePanel,  // New Game
  ReelPictures,   // new reel pictures replace a profile's game
};

struct HallRowInputs {
  HallWriter writer = HallWriter::GameTypePanel;
  int startCash = 0;            // the start cash of the game archived
  QDate today;
  bool returnShownAsNA = false;  // the panel shows "N/A" for the expected return
  int returnAlteredFlag = 0;     // 1: the stored return figures were altered after they were computed
};

// The row of the game whose settings and strings are given. As the Hall of
// Fame always has, two settings are made sound first, in the settings
// themselves: a negative sameSeedRestarts becomes 0 and a negative
// monteCarloSpins (a sampled return that was due) becomes positive.
HallRow MakeHallRow(SettingsArray& settings, const StringsArray& strings, const HallRowInputs& inputs);

// The expected return the stored figures hold: the money-back pair when money
// back is on, else the plain pair; single precision, as the table keeps it.
double StoredExpectedReturn(const SettingsArray& settings);

// Appends the row to the open Hall of Fame in one transaction; rowNumber
// receives its place in the table.
AppError AppendHallRow(DatabaseConnection& db, const HallRow& row, qint64* rowNumber = nullptr);
AppError RemoveHallRow(DatabaseConnection& db, qint64 rowNumber);

// The number of rows, and `count` rows from the zero-based `first` in table
// order. Only the rows asked for are read. Given the table's row count
// (`tableRows`), a table whose row numbers run without a gap, as the
// program appends them, is read at any depth straight from the row number;
// any other is walked to row `first`.
AppError CountHallRows(DatabaseConnection& db, int& count);
AppError ReadHallRows(DatabaseConnection& db, int first, int count, std::vector<HallRow>& rows,
                      int tableRows = -1);

// The Hall of Fame in the user's data directory, and one kept in a profile's
// own directory, start as a copy of the empty one shipped with the program,
// made when first needed. A Hall of Fame chosen anywhere else is never made:
// the user picked an existing file.
void SeedMissingHallOfFame(const QString& hallOfFameFile, const QString& profileDirectory);

enum class HallArchiveResult {
  Archived,      // the row is in the file and the file compacted
  NotOpened,     // the file could not be opened: nothing was written
  NotWritten,    // the row could not be stored: nothing was written
  NotCompacted,  // the compaction failed; the row was taken out again
};

// Opens the Hall of Fame of hallOfFameDirectory (the profile directory when
// that is empty, which then stays in the string; the user's own or the
// profile's is first seeded when missing), appends the row, closes
// and compacts: the row is archived whole or not at all. The open asks its
// usual retry and repair questions; the other failures are left to the caller
// to report (writeError tells why a row was not stored).
HallArchiveResult ArchiveHallRow(const HallRow& row, AppError* writeError = nullptr);

}  // namespace tavlero
