#include "store/GameDatabase.h"

#include "helpers/SharedHelpers.h"
#include "platform/DatabaseCreate.h"
#include "platform/DatabaseErrors.h"
#include "platform/DatabaseInpootTable.h"
#include "platform/MessageService.h"
#include "store/DatabaseAccess.h"
#include "store/GameInputReader.h"
#include "store/GameLoadSteps.h"
#include "store/GameRecords.h"
#include "store/InpootIO.h"
#include "store/InpootUpgrade.h"
#include "store/LayoutUpgradeCopy.h"
#include "store/PayRulesRevision.h"
#include "store/SettingRules.h"
#include "store/SettingSlots.h"

#include <QFile>

namespace tavlero {
namespace {

using namespace slot;

QString gameDatabasePath() { return storeState().dataDirPrefix + QStringLiteral("Slotdata.kvx"); }

void closeDatabase() {
  QString path = storeState().databasePath;
  CloseGameDatabase(path);
  storeState().databasePath.clear();
}

// The stored return figures against the baseline: the flag says whether the
// return shown still belongs to the game as it began. Returns the return
// value to write (negated while altered); memory keeps the positive value.
int applyReturnGuard() {
  GameDefinition& def = game();
  PlayState& state = play();
  auto& settings = def.gameSettings;
  if (state.returnAlteredFlag != 0) {
    for (int s = returnWhole; s <= noPrizeChanceFraction; ++s)
      if (settings[s] != def.loadedGameSettings[s]) state.returnAlteredFlag = 1;
  } else {
    for (int s = returnWhole; s <= noPrizeChanceFraction; ++s) def.loadedGameSettings[s] = settings[s];
    state.returnAlteredFlag = -1;
  }
  const int whole = settings[returnWhole];
  return state.returnAlteredFlag == 1 && whole > 0 ? -whole : whole;
}

// A pending free sequence keeps the money-back run where it was: the current
// step gets its previous bet back.
void restoreMoneyBackStep() {
  auto& settings = game().gameSettings;
  const bool pending = play().freeGamesCount > 0 || play().freeSpinsCount > 0;
  if (settings[moneyBackSpins] > 0 && settings[moneyBackStep] > 0 && pending) {
    int& step = settings[moneyBackStepBetSum + settings[moneyBackStep]];
    step = RestoredMoneyBackStepBet(step);
  }
}

void finishLoad(const GameInputReader& reader) {
  GameDefinition& def = game();
  if (reader.returnMarkedAltered()) play().returnAlteredFlag = 1;
  for (int n = 1; n <= kSettingCount; ++n) def.gameSettings[n] = def.loadedGameSettings[n];
  for (int p = 1; p <= kMaxPictures; ++p) def.prizeTable[p] = def.loadedPrizeTable[p];
  MarkReturnDueUnderCurrentPayRules(def, def.gameSettings, play());
}

// Reads the rows of `db` into the game; false when the rows could not be read
// or the load was refused or cancelled (a read error has been reported).
bool readGame(DatabaseConnection& db, bool* clean = nullptr) {
  InpootColumns rows;
  AppError error = ReadInpootColumns(db, rows);
  GameInputReader reader(rows, game());
  GameInputReader::Outcome outcome = GameInputReader::Outcome::Unreadable;
  if (!error.pending()) {
    outcome = reader.read();
    if (outcome == GameInputReader::Outcome::Unreadable) error = reader.error();
  }
  if (outcome != GameInputReader::Outcome::Loaded) {
    releaseDatabaseSession();
    ShowErrorMessage(error);
    return false;
  }
  finishLoad(reader);
  if (clean) *clean = !reader.reportedAny();
  return true;
}

// An older layout is read from a converted copy, which replaces the file
// (the old one kept beside it) only when every value read passed its check.
bool readThroughUpgradedCopy() {
  releaseDatabaseSession();
  LayoutUpgradeCopy upgrade(storeState().databasePath);
  bool clean = false;
  if (!upgrade.make() || !readGame(upgrade.copy(), &clean)) return false;
  if (!clean) {
    messages().show(QStringLiteral("Slotdata.kvx was not converted to the current layout because some of its values "
                                   "are damaged. The file was left as it was."),
                    MessageButtons::Ok, MessageIcon::Warning);
    return false;
  }
  AppError error = upgrade.adopt();
  if (!error.pending()) return true;
  ShowErrorMessage(error);
  return false;
}

// Says what stopped a save: the file itself was left as it was last saved.
void reportFailedSave(const AppError& error) {
  AppError shown = error;
  if (error.number == kDbDiskFull) {
    messages().show(QStringLiteral("The game could not be saved because the disk is full. Slotdata.kvx keeps the "
                                   "game as it was last saved."),
                    MessageButtons::Ok, MessageIcon::Warning);
  } else if (error.number == kDbPermissionDenied) {
    messages().show(QStringLiteral("The game could not be saved because writing to Slotdata.kvx was refused. The "
                                   "file keeps the game as it was last saved."),
                    MessageButtons::Ok, MessageIcon::Warning);
  } else {
    messages().show(QStringLiteral("Slotdata corrupt or inaccessible, cannot continue .."));
    ShowErrorMessage(shown);
  }
}

// One box for a save whose compaction failed: the game is in the file, only
// the compaction (a full copy of the file beside it) was not done.
void reportUncompactedSave(const AppError& why) {
  QString text = QStringLiteral("The game was saved, but Slotdata.kvx could not be compacted");
  if (why.number == kDbDiskFull)
    text += QStringLiteral(" because the disk is full.");
  else if (why.pending())
    text += QStringLiteral(": ") + why.description + QStringLiteral(" (Number: %1)").arg(why.number);
  else
    text += QLatin1Char('.');
  messages().show(text, MessageButtons::Ok, MessageIcon::Information);
}

}  // namespace

int RestoredMoneyBackStepBet(int value) {
  if (value <= 30) return value;
  const QString digits = QString::number(value);
  if (digits.size() >= 3 && digits[2] == QLatin1Char('0')) return digits.left(2).toInt();
  if (digits[1] == QLatin1Char('0')) return digits.left(1).toInt();
  return value;
}

AppError CreateGameDatabase(const QString& path, const GameDefinition& def) {
  AppError error = createDatabaseFile(path);
  if (error.pending()) return error;
  DatabaseConnection db;
  error = db.openExclusive(path, databasePassword());
  if (!error.pending()) error = createInpootTable(db, inpoot::kLorngRows);
  if (!error.pending()) error = WriteInpootColumns(db, PackGameInputs(def, def.gameSettings[returnWhole]));
  db.close();
  if (error.pending()) QFile::remove(path);
  return error;
}

bool LoadGameInputs() {
  play().restartElevated = kFalse;
  storeState().databasePath = gameDatabasePath();
  if (!OpenGameDatabase(storeState().databasePath, 0)) return false;
  bool current = false;
  AppError error = checkInpootColumns(*openedDatabase());
  if (!error.pending()) error = IsCurrentInpootLayout(*openedDatabase(), current);
  if (error.pending()) {
    closeDatabase();
    ShowErrorMessage(error);
    return false;
  }
  const bool loaded = current ? readGame(*openedDatabase()) : readThroughUpgradedCopy();
  if (!loaded) {
    closeDatabase();
    return false;
  }
  FindMovedProgramFiles();
  auto& settings = game().gameSettings;
  if (settings[baseDataFlag] == 1 || settings[dataFormatVersion] < 4) {
    ApplyFirstLoad();
  } else {
    DropMissingMediaFiles();
  }
  if (settings[quoteCount] > kQuoteCountCeiling) settings[quoteCount] = kQuoteCountCeiling;
  closeDatabase();
  return true;
}

bool SaveGameInputs() {
  const int returnToWrite = applyReturnGuard();
  restoreMoneyBackStep();
  storeState().databasePath = gameDatabasePath();
  if (!OpenGameDatabase(storeState().databasePath, 0)) return false;
  const AppError error = WriteInpootColumns(*openedDatabase(), PackGameInputs(game(), returnToWrite));
  closeDatabase();
  if (error.pending()) {
    reportFailedSave(error);
    return false;
  }
  // The rows are stored: a compaction that fails leaves the file whole, so
  // the game is saved all the same.
  AppError notCompacted;
  if (!CompactGameDatabase(gameCompactionMode, notCompacted)) reportUncompactedSave(notCompacted);
  return true;
}

}  // namespace tavlero
