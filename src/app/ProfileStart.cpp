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

// The one argument, when there is exactly one: the only thing of its
// command line the program reads.
std::optional<QString> handedOverPath(const QStringList& arguments) {
  if (arguments.size() != 1) return std::nullopt;
  return arguments.first();
}

// The one argument, when it names an existing file (through a link or not).
std::optional<QFileInfo> handedOverFile(const QStringList& arguments) {
  const std::optional<QString> path = handedOverPath(arguments);
  if (!path || path->isEmpty()) return std::nullopt;
  const QFileInfo file(*path);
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

QString shown(const QString& path) { return QDir::toNativeSeparators(path); }

// The folder's own game file when `file` is named as it is but in other
// letters and is not it; empty otherwise.
QString gameFileOfOtherLetters(const QFileInfo& file) {
  if (file.fileName().compare(kGameFileName, Qt::CaseInsensitive) != 0) return {};
  const QFileInfo own(file.absolutePath() + QLatin1Char('/') + kGameFileName);
  if (!own.isFile() || sameFile(own.absoluteFilePath(), file.absoluteFilePath())) return {};
  return own.absoluteFilePath();
}

// Names the folder's own game file when the path differs from it in letters only.
QString otherLettersNote(const QFileInfo& file) {
  const QString own = gameFileOfOtherLetters(file);
  if (own.isEmpty()) return {};
  return QStringLiteral(" The name differs only in letter case from this folder's game file, \"%1\": open that one.")
      .arg(shown(own));
}

}  // namespace

QString OpenedGameFileFolder(const QStringList& arguments) {
  const std::optional<QFileInfo> file = handedOverFile(arguments);
  if (!file) return {};
  const QFileInfo gameFile = linkedFile(*file);
  return isProfileGameFile(gameFile) ? gameFile.absolutePath() : QString();
}

QString RefusedGameFileText(const QStringList& arguments) {
  const std::optional<QString> path = handedOverPath(arguments);
  if (!path) return {};
  const QFileInfo named(*path);
  const QString name = path->isEmpty() ? *path : shown(QDir::cleanPath(named.absoluteFilePath()));
  const QString opensFrom = QStringLiteral(" A machine opens from the Slotdata.kvx in its profile's folder.");
  if (path->isEmpty() || !named.exists()) {
    return QStringLiteral("Tavlero cannot open \"%1\": there is no such file.").arg(name) + opensFrom +
           otherLettersNote(named);
  }
  if (named.isDir()) {
    const QFileInfo inside(QDir::cleanPath(named.absoluteFilePath()) + QLatin1Char('/') + kGameFileName);
    const QString way =
        inside.isFile() ? QStringLiteral(" To play its machine, open \"%1\".").arg(shown(inside.absoluteFilePath()))
                        : QString();
    return QStringLiteral("Tavlero cannot open \"%1\": it is a folder.").arg(name) + opensFrom + way;
  }
  if (named.isFile() && isProfileGameFile(linkedFile(named))) return {};
  return QStringLiteral("Tavlero does not open \"%1\": a machine opens from the Slotdata.kvx in its folder, and "
                        "this file is not one.")
             .arg(name) +
         otherLettersNote(named);
}

bool EnterStartingProfile(const QStringList& arguments, QString* error) {
  const QString opened = OpenedGameFileFolder(arguments);
  if (!opened.isEmpty()) return enter(opened, error);
  if (qEnvironmentVariable("TAVLERO_PROFILE") != QStringLiteral("Default")) return true;
  if (!seedDefaultProfile(error)) return false;
  return enter(defaultProfileDirectory(), error);
}

}  // namespace tavlero
