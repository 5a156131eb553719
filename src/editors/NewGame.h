#pragma once
// New Game: the game in progress becomes a row of the Hall of Fame, then its
// state and statistics are reset and the next game begins with the start
// cash the panel chose. It is all or nothing: when the Hall of Fame cannot
// take the row, the game stays exactly as it was.

#include "platform/AppError.h"

#include <QDate>
#include <QString>

namespace tavlero {

struct NewGameRequest {
  int currentStartCash = 0;      // the start cash of the game archived
  int nextStartCash = 0;         // the start cash of the next game
  bool returnShownAsNA = false;  // the panel shows "N/A" for the expected return
  QDate today;
};

enum class NewGameResult {
  Started,        // the row is archived and the new game set up
  HallNotOpened,  // Hallfame.kvx missing, damaged, busy or refused: nothing changed
  RowNotWritten,  // the table refused the row: nothing changed
  NotCompacted,   // the compaction failed and the row was taken back: nothing changed
};

// Archives the game of the game definition and, when that worked, starts the
// new one (StartNewGame). `why` receives the database's own reason where
// there is one.
NewGameResult RunNewGame(const NewGameRequest& request, AppError* why = nullptr);

// The reset alone: settings of the finished game zeroed, a new seed, the
// default profile applied, savedCash the next start cash and screenFlowState 5.
void StartNewGame(int nextStartCash);

// The message for a new game that did not start.
QString NewGameRefusal(NewGameResult result, const QString& hallOfFameDirectory, const AppError& why);

}  // namespace tavlero
