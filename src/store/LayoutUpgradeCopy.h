#pragma once
// A game database of an older layout is converted on a copy beside it. The
// file itself is replaced by the converted copy only once the copy has been
// read and accepted, and the old file is then kept beside it, so a file that
// is refused, or only looked old because it was damaged, is never rewritten.

#include "platform/AppError.h"
#include "platform/DatabaseConnection.h"

#include <QString>

namespace tavlero {

class LayoutUpgradeCopy {
 public:
  // `database` must not be open.
  explicit LayoutUpgradeCopy(QString database);
  // A copy that was not adopted is removed.
  ~LayoutUpgradeCopy();
  LayoutUpgradeCopy(const LayoutUpgradeCopy&) = delete;
  LayoutUpgradeCopy& operator=(const LayoutUpgradeCopy&) = delete;

  // Copies the database beside it, opens the copy and converts it; false when
  // that failed (the failure has been reported).
  bool make();
  // The converted copy, open after a successful make().
  DatabaseConnection& copy() { return copy_; }
  // Keeps the old file beside the database, then puts the converted copy in
  // its place with one rename.
  AppError adopt();
  // Where the old file was kept by adopt().
  const QString& keptAs() const { return keptAs_; }

 private:
  QString database_;
  QString copyPath_;
  QString keptAs_;
  DatabaseConnection copy_;
  bool adopted_ = false;
};

}  // namespace tavlero
