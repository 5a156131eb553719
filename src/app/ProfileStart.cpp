#include "app/ProfileStart.h"

#include "platform/ProgramPaths.h"

#include <QDir>
#include <QFileInfo>

namespace tavlero {
namespace {

bool enter(const QString& folder, QString* error) {
  if (QDir::setCurrent(folder)) return true;
  if (error) *error = QStringLiteral("Cannot enter %1").arg(folder);
  return false;
}

}  // namespace

QString OpenedGameFileFolder(const QStringList& arguments) {
  if (arguments.size() != 1 || arguments.first().isEmpty()) return {};
  const QFileInfo file(arguments.first());
  if (!file.isFile()) return {};
  // A link on the desktop opens the game file it names, in that file's folder.
  const QString target = file.canonicalFilePath();
  return QFileInfo(target.isEmpty() ? file.absoluteFilePath() : target).absolutePath();
}

bool EnterStartingProfile(const QStringList& arguments, QString* error) {
  const QString opened = OpenedGameFileFolder(arguments);
  if (!opened.isEmpty()) return enter(opened, error);
  if (qEnvironmentVariable("TAVLERO_PROFILE") != QStringLiteral("Default")) return true;
  if (!seedDefaultProfile(error)) return false;
  return enter(defaultProfileDirectory(), error);
}

}  // namespace tavlero
