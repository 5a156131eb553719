#include "platform/DatabaseRepair.h"

#include "platform/DatabaseConnection.h"
#include "platform/DatabaseErrors.h"
#include "platform/DatabaseFiles.h"
#include "platform/DatabasePassword.h"
#include "platform/DatabaseStatement.h"
#include "platform/DatabaseTransaction.h"

#include <QFile>
#include <QFileInfo>

namespace tavlero {
namespace {

AppError notRepairable(const QString& path) {
  return databaseError(kDbNotRepairable, QStringLiteral("The database '%1' is too badly damaged to be repaired.").arg(path));
}

bool hasPasswordCheck(DatabaseConnection& db) {
  DatabaseStatement query(db, QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name = ?1"));
  query.bind(1, QString::fromLatin1(kPasswordTable));
  if (query.step() != DatabaseStatement::Row || query.value(0).toInt() == 0) return false;
  DatabaseStatement rows(db, QStringLiteral("SELECT count(*) FROM TavleroAccess"));
  return rows.step() == DatabaseStatement::Row && rows.value(0).toInt() > 0;
}

// Builds the salvaged copy at `freshPath`, closed when this returns.
AppError buildSalvagedCopy(const QString& path, const QString& freshPath, const QString& password,
                           SalvageCount& count) {
  DatabaseConnection damaged;
  AppError error = damaged.openForSalvage(path);
  if (error.pending()) return error;
  DatabaseConnection fresh;
  error = fresh.createNew(freshPath);
  if (error.pending()) return error;
  DatabaseTransaction transaction(fresh);
  error = transaction.error();
  if (!error.pending()) error = salvageDatabase(damaged, fresh, count);
  // A password check lost with its page is written anew: the user asked for
  // the repair of a file the program opens with this password.
  if (!error.pending() && !hasPasswordCheck(fresh)) error = storeDatabasePassword(fresh, password);
  if (!error.pending()) error = transaction.commit();
  return error;
}

// A copy of the damaged file whose header fields that the engine checks
// before it reads anything (the format versions at bytes 18 and 19, the
// payload fractions at 21..23) hold their usual values, so a damaged header
// alone does not hide every row. The page count at 28..31 becomes 0, "take
// the file's size", so a file cut short gives up the pages it still holds.
AppError makeHeaderMendedCopy(const QString& path, const QString& copy) {
  AppError error = copyDatabaseFile(path, copy);
  if (error.pending()) return error;
  QFile file(copy);
  const bool mended = file.open(QIODevice::ReadWrite) && file.seek(18) && file.write("\x01\x01", 2) == 2 &&
                      file.seek(21) && file.write("\x40\x20\x20", 3) == 3 && file.seek(28) &&
                      file.write("\0\0\0\0", 4) == 4 && file.flush();
  if (mended) return {};
  return databaseError(kDbFileAccessFailed,
                       QStringLiteral("Path/File access error: cannot write '%1' (%2).").arg(copy, file.errorString()));
}

// Salvages from a header-mended copy when the file itself showed no schema.
AppError salvageThroughMendedHeader(const QString& path, const QString& freshPath, const QString& password,
                                    SalvageCount& count) {
  removeDatabaseFile(freshPath);
  count = {};
  const QString mended = freeNameBeside(path, QStringLiteral("mended"));
  AppError error = makeHeaderMendedCopy(path, mended);
  if (!error.pending()) error = buildSalvagedCopy(mended, freshPath, password, count);
  removeDatabaseFile(mended);
  return error;
}

// The salvaged copy must open like any database before it replaces one. A
// copy still found damaged is a repair that cannot mend the file.
AppError checkSalvagedCopy(const QString& path, const QString& freshPath, const QString& password) {
  DatabaseConnection check;
  const AppError error = check.openExclusive(freshPath, password);
  if (error.number == kDbDamaged) return notRepairable(path);
  return error;
}

// The user knows only their own file: the scratch copy is never named.
AppError namingOnly(const QString& path, const QString& freshPath, AppError error) {
  if (error.number == kDbNotRepairable) return notRepairable(path);
  error.description.replace(QFileInfo(freshPath).absoluteFilePath(), QFileInfo(path).absoluteFilePath());
  error.description.replace(freshPath, path);
  return error;
}

}  // namespace

RepairReport repairDatabase(const QString& path, const QString& password) {
  RepairReport report;
  const QString freshPath = freeNameBeside(path, QStringLiteral("repair"));
  report.error = buildSalvagedCopy(path, freshPath, password, report.count);
  if (report.error.number == kDbNotRepairable &&
      !salvageThroughMendedHeader(path, freshPath, password, report.count).pending())
    report.error.clear();
  if (!report.error.pending()) report.error = checkSalvagedCopy(path, freshPath, password);
  if (!report.error.pending()) {
    report.keptCopy = freeNameBeside(path, QStringLiteral("damaged"));
    report.error = copyDatabaseFile(path, report.keptCopy);
  }
  if (!report.error.pending()) report.error = replaceDatabaseFile(freshPath, path);
  if (report.error.pending()) {
    report.error = namingOnly(path, freshPath, report.error);
    removeDatabaseFile(freshPath);
    if (!report.keptCopy.isEmpty()) removeDatabaseFile(report.keptCopy);
    report.keptCopy.clear();
  }
  return report;
}

}  // namespace tavlero
