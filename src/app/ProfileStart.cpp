#include "app/ProfileStart.h"

#include "platform/ProgramPaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <optional>
#include <sys/stat.h>

namespace tavlero {
namespace {

const QString kGameFileName = QStringLiteral("Slotdata.kvx");

bool enter(const QString& folder, QString* error) {
  if (QDir::setCurrent(folder)) return true;
  if (error) *error = QStringLiteral("Cannot enter %1").arg(folder);
  return false;
}

// The one argument, when it names an existing file (through a link or not).
std::optional<QFileInfo> handedOverFile(const QStringList& arguments) {
  if (arguments.size() != 1 || arguments.first().isEmpty()) return std::nullopt;
  const QFileInfo file(arguments.first());
  if (!file.isFile()) return std::nullopt;
  return file;
}

// A link on the desktop opens the game file it names.
QFileInfo linkedFile(const QFileInfo& file) {
  const QString target = file.canonicalFilePath();
  return QFileInfo(target.isEmpty() ? file.absoluteFilePath() : target);
}

bool sameFile(const QString& first, const QString& second) {
  struct stat a {};
  struct stat b {};
  return ::stat(QFile::encodeName(first).constData(), &a) == 0 &&
         ::stat(QFile::encodeName(second).constData(), &b) == 0 && a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// The game opens and saves its folder's Slotdata.kvx by that name: a file
// whose name differs only in letter case is it only where the file system
// ignores case.
bool isProfileGameFile(const QFileInfo& file) {
  return file.fileName().compare(kGameFileName, Qt::CaseInsensitive) == 0 &&
         sameFile(file.absoluteFilePath(), file.absolutePath() + QLatin1Char('/') + kGameFileName);
}

}  // namespace

QString OpenedGameFileFolder(const QStringList& arguments) {
  const std::optional<QFileInfo> file = handedOverFile(arguments);
  if (!file) return {};
  const QFileInfo gameFile = linkedFile(*file);
  return isProfileGameFile(gameFile) ? gameFile.absolutePath() : QString();
}

QString RefusedGameFileText(const QStringList& arguments) {
  const std::optional<QFileInfo> file = handedOverFile(arguments);
  if (!file || isProfileGameFile(linkedFile(*file))) return {};
  return QStringLiteral("Tavlero does not open \"%1\": a machine opens from the Slotdata.kvx in its folder, and "
                        "this file is not one.")
      .arg(QDir::toNativeSeparators(file->absoluteFilePath()));
}

bool EnterStartingProfile(const QStringList& arguments, QString* error) {
  const QString opened = OpenedGameFileFolder(arguments);
  if (!opened.isEmpty()) return enter(opened, error);
  if (qEnvironmentVariable("TAVLERO_PROFILE") != QStringLiteral("Default")) return true;
  if (!seedDefaultProfile(error)) return false;
  return enter(defaultProfileDirectory(), error);
}

}  // namespace tavlero
