#pragma once
// Repair of a damaged database: every readable row is salvaged into a fresh
// file, which then takes the database's name in one rename. The damaged file
// is kept beside it under a free name ("Slotdata.damaged.kvx"...), so a repair
// never loses what it could not read. The counts say how much was saved.

#include "platform/AppError.h"
#include "platform/DatabaseSalvage.h"

#include <QString>

namespace tavlero {

struct RepairReport {
  AppError error;
  SalvageCount count;
  QString keptCopy;  // where the damaged file was kept
};

// On failure the database is left as it was and no kept copy remains.
RepairReport repairDatabase(const QString& path, const QString& password);

}  // namespace tavlero
