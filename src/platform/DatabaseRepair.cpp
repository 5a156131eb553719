#include "platform/DatabaseRepair.h"

#include "platform/DatabaseConnection.h"
#include "platform/DatabaseFiles.h"
#include "platform/DatabasePassword.h"
#include "platform/DatabaseStatement.h"
#include "platform/DatabaseTransaction.h"

#include <QFileInfo>

namespace tavlero {
namespace {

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

// The salvaged copy must open like any database before it replaces one.
AppError checkSalvagedCopy(const QString& freshPath, const QString& password) {
  DatabaseConnection check;
  return check.openExclusive(freshPath, password);
}

}  // namespace

RepairReport repairDatabase(const QString& path, const QString& password) {
  RepairReport report;
  const QString freshPath = freeNameBeside(path, QStringLiteral("repair"));
  report.error = buildSalvagedCopy(path, freshPath, password, report.count);
  if (!report.error.pending()) report.error = checkSalvagedCopy(freshPath, password);
  if (!report.error.pending()) {
    report.keptCopy = freeNameBeside(path, QStringLiteral("damaged"));
    report.error = copyDatabaseFile(path, report.keptCopy);
  }
  if (!report.error.pending()) report.error = replaceDatabaseFile(freshPath, path);
  if (report.error.pending()) {
    removeDatabaseFile(freshPath);
    if (!report.keptCopy.isEmpty()) removeDatabaseFile(report.keptCopy);
    report.keptCopy.clear();
  }
  return report;
}

}  // namespace tavlero
