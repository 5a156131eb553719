/*
 * Vets the paths the options window wants to store and derives folders from them. A chosen Hall of
 * Fame file goes through the name, program-data and length checks in that order, and the last one
 * decides between a folder and an empty string. Refusals are reported through the shared message
 * service, so a caller only has to act on the returned value.
 */
#include "options/OptionPaths.h"

#include "platform/MessageService.h"
#include "platform/ProgramPaths.h"

#include <QDir>
#include <QFileInfo>

namespace tavlero::options {

bool CheckPathLength(const QString& path) {
  if (path.size() <= kMaxStoredPathLength) return true;
  messages().show(QStringLiteral(
      "The directory or file name is too long for this version (> 100 characters). Please use a "
      "directory with a shorter name or move to a lower directory."));
  return false;
}

QString ProgramDataHallOfFameText(const QString& folder) {
  return QStringLiteral("The folder \"%1\" is part of the program's own data, which new profiles are copied from, "
                        "so no Hall of Fame is kept there. Please choose a Hallfame.kvx in a folder of yours, such "
                        "as \"%2\".")
      .arg(QDir::toNativeSeparators(QDir::cleanPath(folder)),
           QDir::toNativeSeparators(userDataDirectory() + QStringLiteral("/Hallfame.kvx")));
}

std::optional<QString> hallOfFameFolderFor(const QString& chosenFile) {
  const QFileInfo info(chosenFile);
  if (chosenFile.isEmpty() || !info.isAbsolute()) return std::nullopt;
  if (info.fileName().compare(QStringLiteral("Hallfame.kvx"), Qt::CaseInsensitive) != 0) {
    messages().show(QStringLiteral("Please choose a file named Hallfame.kvx."));
    return std::nullopt;
  }
  // The program's own Hall of Fame is the pristine one new profiles start from.
  if (liesInProgramDirectory(info.absolutePath())) {
    messages().show(ProgramDataHallOfFameText(info.absolutePath()));
    return std::nullopt;
  }
  // The trailing separator counts toward the limit: a cleaned folder of 100 characters grows to
  // 101 and fails the length check. A root such as "C:/" already ends in one and gets no second.
  QString folder = QDir::cleanPath(info.absolutePath());
  if (!folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
  // Too long to store: the Hall of Fame goes back to the profile's own.
  if (!CheckPathLength(folder)) return QString();
  return folder;
}

QString startingFolder(const QString& storedPath) {
  if (storedPath.isEmpty()) return {};
  const QFileInfo info(storedPath);
  // absolutePath() would resolve a relative path against the current directory and start the
  // dialog in an unrelated folder.
  if (!info.isAbsolute()) return {};
  return info.absolutePath();
}

QString baseQuotesDirectory() { return userDataDirectory() + QLatin1Char('/'); }

}  // namespace tavlero::options
