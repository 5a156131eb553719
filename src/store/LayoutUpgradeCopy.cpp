/*
 * Carries one conversion from copy to swap; adopt() may run only after make() has succeeded,
 * because it renames the file that make() left at copyPath_.
 */
#include "store/LayoutUpgradeCopy.h"

#include "helpers/SharedHelpers.h"
#include "platform/DatabaseFiles.h"
#include "platform/DatabasePassword.h"
#include "store/InpootUpgrade.h"

namespace tavlero {

LayoutUpgradeCopy::LayoutUpgradeCopy(QString database) : database_(std::move(database)) {}

LayoutUpgradeCopy::~LayoutUpgradeCopy() {
  // Closed before the removal, since some systems refuse to delete an open file. After a failed
  // adopt() adopted_ is still false, so the copy is removed then too.
  copy_.close();
  if (!adopted_ && !copyPath_.isEmpty()) removeDatabaseFile(copyPath_);
}

bool LayoutUpgradeCopy::make() {
  copyPath_ = freeNameBeside(database_, QStringLiteral("upgrade"));
  AppError error = copyDatabaseFile(database_, copyPath_);
  if (!error.pending()) error = copy_.openExclusive(copyPath_, databasePassword());
  // Reports its own failure, naming the user's file: the copy is only ours.
  if (!error.pending()) return UpgradeInpootLayout(copy_, database_);
  ShowErrorMessage(error);
  return false;
}

AppError LayoutUpgradeCopy::adopt() {
  copy_.close();
  keptAs_ = freeNameBeside(database_, QStringLiteral("before-upgrade"));
  // The old file is duplicated first, so a failure here leaves the database untouched.
  AppError error = copyDatabaseFile(database_, keptAs_);
  if (!error.pending()) error = replaceDatabaseFile(copyPath_, database_);
  if (!error.pending()) {
    adopted_ = true;
    return {};
  }
  removeDatabaseFile(keptAs_);
  keptAs_.clear();
  return error;
}

}  // namespace tavlero
