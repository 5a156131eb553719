#include "store/DatabaseAccess.h"

#include "helpers/SharedHelpers.h"
#include "platform/DatabaseBusyCursor.h"
#include "platform/DatabaseErrors.h"
#include "platform/DatabasePassword.h"
#include "platform/DatabaseRepair.h"
#include "platform/MessageService.h"
#include "store/DatabaseLocations.h"
#include "store/DeclinedRepairs.h"
#include "store/GameRecords.h"

namespace tavlero {
namespace {

const QString kTwoLineBreaks = QStringLiteral("\r\n\r\n");

void releaseConnection(std::shared_ptr<DatabaseConnection>& connection) {
  // Closed even when a caller still holds a copy, so no lock outlives the close.
  if (connection) connection->close();
  connection.reset();
}

AppError tryOpen(const QString& path) {
  auto db = std::make_shared<DatabaseConnection>();
  AppError error = db->openExclusive(path, databasePassword());
  if (!error.pending()) databaseSession().openedDatabase = db;
  return error;
}

bool askYesNo(const AppError& error, const QString& question) {
  return messages().show(error.description + kTwoLineBreaks + question, MessageButtons::YesNo,
                         MessageIcon::Warning) == MessageAnswer::Yes;
}

// The repair never shrinks the data silently: the rows saved are reported,
// with the place of the damaged file kept beside the database.
void reportRepair(const RepairReport& report) {
  QString text = QStringLiteral("The database was repaired: %1 rows recovered.").arg(report.count.rowsRecovered);
  if (report.count.damagedAreas > 0 || report.count.rowsRejected > 0)
    text += QStringLiteral(" Some damaged rows could not be recovered.");
  text += QStringLiteral(" The damaged file was kept as \"%1\".").arg(report.keptCopy);
  messages().show(text, MessageButtons::Ok, MessageIcon::Information);
}

// One repair per open: a file the repair could not mend is not repaired again.
AppError repairThenOpen(const QString& path) {
  showDatabaseBusyCursor(true);
  const RepairReport report = repairDatabase(storeState().repairPath, databasePassword());
  showDatabaseBusyCursor(false);
  if (report.error.pending()) return report.error;
  reportRepair(report);
  AppError error = tryOpen(path);
  if (error.number == kDbDamaged)
    error = databaseError(kDbNotRepairable,
                          QStringLiteral("The database '%1' is too badly damaged to be repaired.").arg(path));
  return error;
}

// Asks whether to repair; a quote library, opened at every spin, asks once
// for each state of its file (a declined or failed repair is remembered).
bool repairWanted(const AppError& error, const QString& path, int mode) {
  if (askYesNo(error, QStringLiteral("Attempt to Repair it?"))) return true;
  if (mode == quotesMode) rememberDeclinedRepair(path);
  return false;
}

// Opens with the user's retries and repairs; the error that ended it, if any.
AppError openWithQuestions(const QString& path, int mode) {
  // Not even read again while it stays as it was when the repair was declined.
  if (mode == quotesMode && isDeclinedRepair(path))
    return databaseError(kDbDamaged, QStringLiteral("The database '%1' is damaged.").arg(path));
  AppError error = tryOpen(path);
  while (error.pending()) {
    switch (error.number) {
      case kDbFileInUse:
      case kDbPermissionDenied:
        if (!askYesNo(error, QStringLiteral("Retry File Open?"))) return error;
        error = tryOpen(path);
        break;
      case kDbWrongPassword:
        messages().show(QStringLiteral("Password Protected"));
        return error;
      case kDbDamaged:
        if (!repairWanted(error, path, mode)) return error;
        error = repairThenOpen(path);
        // A file the repair cannot mend would only fail again as it stands.
        if (mode == quotesMode && error.number == kDbNotRepairable) rememberDeclinedRepair(path);
        break;
      default:
        return error;
    }
  }
  return error;
}

}  // namespace

DatabaseSession& databaseSession() {
  static DatabaseSession session;
  return session;
}

bool OpenGameDatabase(QString& path, int mode) {
  if (mode == hallOfFameMode) {
    showDatabaseBusyCursor(true);
    if (path.isEmpty()) path = hallOfFameDatabasePath();
  }
  storeState().repairPath = path;
  AppError error = openWithQuestions(path, mode);
  if (!error.pending()) {
    if (mode == hallOfFameMode) showDatabaseBusyCursor(false);
    return true;
  }
  storeState().repairPath.clear();
  if (error.number == kDbNotRepairable) {
    // Said once, with why; the file stays as it was.
    ShowErrorMessage(error);
    path.clear();
  } else if (error.number != kDbDamaged && error.number != kDialogCancelledError) {
    CloseGameDatabase(path);
  }
  if (mode == hallOfFameMode) showDatabaseBusyCursor(false);
  return false;
}

void releaseDatabaseSession() {
  releaseConnection(databaseSession().currentDatabase);
  releaseConnection(databaseSession().openedDatabase);
}

void CloseGameDatabase(QString& path) {
  releaseDatabaseSession();
  DatabaseConnection check;
  AppError error = check.openExclusive(path, databasePassword());
  check.close();
  if (error.pending()) ShowErrorMessage(error);
  path.clear();
}

}  // namespace tavlero
