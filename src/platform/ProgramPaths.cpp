#include "platform/ProgramPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

#include <algorithm>

#include <sys/stat.h>

namespace tavlero {
namespace {

const QString kSlotdata = QStringLiteral("Slotdata.kvx");
const QString kDefaultProfile = QStringLiteral("Default");
const QString kQuotes = QStringLiteral("Quotes.kvx");
// The databases shared by the profiles that use the program's own locations.
const QString kSharedDatabases[] = {QStringLiteral("Hallfame.kvx"), kQuotes};

QString executableDirectory() {
  if (QCoreApplication::instance()) return QCoreApplication::applicationDirPath();
  return QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/self/exe"))).absolutePath();
}

QString withoutTrailingSlash(QString path) {
  while (path.size() > 1 && path.endsWith(QLatin1Char('/'))) path.chop(1);
  return path;
}

void setError(QString* error, const QString& text) {
  if (error) *error = text;
}

// Writes a copy of `from` at `to` through a temporary file in the target
// directory, so `to` either does not exist or is complete.
bool copyFileSafely(const QString& from, const QString& to, QString* error) {
  const QString temporary = to + QStringLiteral(".part");
  QFile::remove(temporary);
  QFile source(from);
  if (!source.copy(temporary)) {
    setError(error, QStringLiteral("Cannot copy %1 to %2: %3").arg(from, to, source.errorString()));
    return false;
  }
  QFile::setPermissions(temporary, QFile::permissions(temporary) | QFile::WriteOwner | QFile::ReadOwner);
  if (!QFile::rename(temporary, to)) {
    QFile::remove(temporary);
    setError(error, QStringLiteral("Cannot create %1").arg(to));
    return false;
  }
  return true;
}

// Moves the files of `from` that `to` lacks into it, `lastName` last: a
// profile counts as made once its game file stands.
bool moveMissingFiles(const QString& from, const QString& to, const QString& lastName, QString* error) {
  QStringList names;
  QDirIterator it(from, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
  while (it.hasNext()) names << QDir(from).relativeFilePath(it.next());
  std::stable_partition(names.begin(), names.end(), [&](const QString& name) { return name != lastName; });
  for (const QString& name : names) {
    const QString target = to + QLatin1Char('/') + name;
    if (QFileInfo::exists(target)) continue;
    if (!QDir().mkpath(QFileInfo(target).absolutePath()) || !QFile::rename(from + QLatin1Char('/') + name, target)) {
      setError(error, QStringLiteral("Cannot create %1").arg(target));
      return false;
    }
  }
  return true;
}

// Puts a whole copy of a profile in its place: renamed there, or moved file by
// file into a folder already there (an older copy's, left without its game),
// whose own files are kept.
bool placeProfileCopy(const QString& copy, const QString& profile, QString* error) {
  if (QFileInfo::exists(profile)) return moveMissingFiles(copy, profile, kSlotdata, error);
  if (QDir().rename(copy, profile)) return true;
  setError(error, QStringLiteral("Cannot create %1").arg(profile));
  return false;
}

// Copies the shipped default profile whole into a folder beside `profile`
// first, so a copy that fails or is killed midway leaves no half profile.
// Only the holder of the single-instance guard copies, so a folder found
// there is a killed copy's, and is cleared.
bool copyDefaultProfile(const QString& profile, QString* error) {
  const QFileInfo place(profile);
  const QString copy = place.absolutePath() + QStringLiteral("/.") + place.fileName() + QStringLiteral(".part");
  QDir(copy).removeRecursively();
  const auto cleared = qScopeGuard([&] { QDir(copy).removeRecursively(); });
  QString failure;
  if (copyMissingFiles(programDirectory() + QLatin1Char('/') + kDefaultProfile, copy, &failure) &&
      placeProfileCopy(copy, profile, &failure))
    return true;
  setError(error, QStringLiteral("The default profile could not be made in %1 (%2). Check that the folder can be "
                                 "written, and start the game again.")
                      .arg(profile, failure));
  return false;
}

}  // namespace

QString programDirectory() {
  const QString overridden = qEnvironmentVariable("TAVLERO_SHARE_DIR");
  if (!overridden.isEmpty()) return withoutTrailingSlash(QDir::cleanPath(overridden));
  const QString path = QDir::cleanPath(executableDirectory() + QStringLiteral("/../share/tavlero"));
  const QString canonical = QFileInfo(path).canonicalFilePath();
  return canonical.isEmpty() ? path : canonical;
}

bool liesInProgramDirectory(const QString& path) {
  struct stat program {};
  if (path.isEmpty() || ::stat(QFile::encodeName(programDirectory()).constData(), &program) != 0) return false;
  const QFileInfo info(path);
  const QString canonical = info.canonicalFilePath();
  // Folders are compared by identity: each folder above the path, as the
  // file system resolves it, against the program directory.
  QString folder = canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
  for (;;) {
    struct stat here {};
    if (::stat(QFile::encodeName(folder).constData(), &here) == 0 && here.st_dev == program.st_dev &&
        here.st_ino == program.st_ino)
      return true;
    const QString parent = QFileInfo(folder).path();
    if (parent == folder) return false;
    folder = parent;
  }
}

QString userDataDirectory() {
  QString base = qEnvironmentVariable("XDG_DATA_HOME");
  // The XDG rules ignore a relative path.
  if (base.isEmpty() || QDir::isRelativePath(base)) base = QDir::homePath() + QStringLiteral("/.local/share");
  return withoutTrailingSlash(QDir::cleanPath(base)) + QStringLiteral("/tavlero");
}

QString defaultProfileDirectory() { return userDataDirectory() + QLatin1Char('/') + kDefaultProfile; }

QString helpPagePath(int context) {
  const QString help = programDirectory() + QStringLiteral("/help/");
  const QString index = help + QStringLiteral("index.html");
  if (context <= 0) return index;
  const QString page = help + QString::number(context) + QStringLiteral(".html");
  // A context without a page of its own still opens the help, at its contents.
  return QFileInfo(page).isFile() ? page : index;
}

QString seedUserFile(const QString& relativePath, QString* error) {
  return seedProgramFile(relativePath, userDataDirectory(), error);
}

QString seedProgramFile(const QString& name, const QString& directory, QString* error) {
  const QString target = withoutTrailingSlash(directory) + QLatin1Char('/') + name;
  if (QFileInfo(target).isFile()) return target;
  const QString source = programDirectory() + QLatin1Char('/') + name;
  if (!QFileInfo(source).isFile()) {
    setError(error, QStringLiteral("%1 is missing from the program directory").arg(name));
    return {};
  }
  if (!QDir().mkpath(QFileInfo(target).absolutePath())) {
    setError(error, QStringLiteral("Cannot create %1").arg(QFileInfo(target).absolutePath()));
    return {};
  }
  return copyFileSafely(source, target, error) ? target : QString();
}

bool copyMissingFiles(const QString& from, const QString& to, QString* error) {
  if (!QFileInfo(from).isDir()) {
    setError(error, QStringLiteral("%1 is not a directory").arg(from));
    return false;
  }
  const QDir source(from);
  QDirIterator it(from, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString file = it.next();
    const QString target = to + QLatin1Char('/') + source.relativeFilePath(file);
    if (QFileInfo::exists(target)) continue;
    if (!QDir().mkpath(QFileInfo(target).absolutePath())) {
      setError(error, QStringLiteral("Cannot create %1").arg(QFileInfo(target).absolutePath()));
      return false;
    }
    if (!copyFileSafely(file, target, error)) return false;
  }
  return true;
}

bool seedDefaultProfile(QString* error) {
  const QString profile = defaultProfileDirectory();
  // Installed where the user's files are kept, the program's own data is
  // never written into; its load is refused and says why.
  if (liesInProgramDirectory(profile)) return true;
  for (const QString& database : kSharedDatabases)
    if (QFileInfo(programDirectory() + QLatin1Char('/') + database).isFile()) {
      if (seedUserFile(database, error).isEmpty()) return false;
    }
  if (!QFileInfo(profile + QLatin1Char('/') + kSlotdata).isFile() && !copyDefaultProfile(profile, error)) return false;
  // The profile's own quotes library, which the quote switches and the import
  // of the options window work on; the master stays the base library.
  if (QFileInfo(programDirectory() + QLatin1Char('/') + kQuotes).isFile() &&
      seedProgramFile(kQuotes, profile, error).isEmpty())
    return false;
  return true;
}

}  // namespace tavlero
