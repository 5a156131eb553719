#include "app/ProfileStart.h"

#include "platform/ProgramPaths.h"

#include <QDir>

namespace tavlero {

bool EnterRequestedProfile(QString* error) {
  if (qEnvironmentVariable("TAVLERO_PROFILE") != QStringLiteral("Default")) return true;
  if (!seedDefaultProfile(error)) return false;
  if (QDir::setCurrent(defaultProfileDirectory())) return true;
  if (error) *error = QStringLiteral("Cannot enter %1").arg(defaultProfileDirectory());
  return false;
}

}  // namespace tavlero
