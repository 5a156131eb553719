#pragma once
// Reads the Inpoot rows into the game definition, checking every value as it
// is read and asking the user about each one out of range.

#include "platform/AppError.h"
#include "store/InpootColumns.h"

namespace tavlero {

// Shows the corrupted-value box for code. On OK a replacement of 0 or more is
// written into target (when given). Returns false when the user cancels,
// which stops the load.
bool ReportCorruptGameInput(int code, int replacement, int* target);

class GameInputReader {
 public:
  enum class Outcome { Loaded, Unreadable, Cancelled, Refused };

  GameInputReader(const InpootColumns& rows, GameDefinition& def) : rows_(rows), def_(def) {}

  // Fills the stored records, loadedGameSettings and loadedPrizeTable. The
  // live settings and prize table are left to the caller.
  Outcome read();
  // Why the rows could not be read (Outcome::Unreadable).
  const AppError& error() const { return error_; }
  // A stored return read negated: the return figures were altered.
  bool returnMarkedAltered() const { return returnAltered_; }
  // Some value failed its check (the user was asked about it).
  bool reportedAny() const { return reportedAny_; }

 private:
  bool readFlags();
  bool readReels();
  bool readPrizeTable();
  bool readSettings();
  bool checkSetting(int n, int& value);
  bool readFreeGamesParams(int slot);
  bool readFreeSpinsParams(int slot);
  bool readFeaturePictures();
  bool readSavedDefaultSettings();
  bool readStrings(StringsArray& strings, int firstRow, int codeOffset);
  bool checkString(QString& text, int n, int codeOffset);

  bool flagAt(int row, Flag& out);
  bool numberAt(int row, int& out);
  bool textAt(int row, QString& out);
  bool unreadable(int number, const QString& description);
  // Reports a failed check; false when the load must stop.
  bool report(int code, int replacement = -1, int* target = nullptr);
  // A value that cannot be used at all: reported, and the file is refused
  // once every value has been seen.
  bool refuse(int code);

  const InpootColumns& rows_;
  GameDefinition& def_;
  AppError error_;
  bool cancelled_ = false;
  bool refused_ = false;
  bool returnAltered_ = false;
  bool reportedAny_ = false;
};

}  // namespace tavlero
