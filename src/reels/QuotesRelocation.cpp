#include "reels/QuotesRelocation.h"

#include "helpers/SharedHelpers.h"
#include "platform/DatabaseConnection.h"
#include "platform/DatabasePassword.h"
#include "platform/MessageService.h"
#include "platform/ProgramPaths.h"
#include "quotes/QuotesTable.h"
#include "store/SettingSlots.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <filesystem>

namespace tavlero::reels {
namespace {

const QString kQuotesFile = QStringLiteral("Quotes.kvx");
constexpr int kFileAccessError = 75;

QString withSeparator(QString dir) {
  if (!dir.isEmpty() && !dir.endsWith(QLatin1Char('/'))) dir += QLatin1Char('/');
  return dir;
}

// The directory as one text per place on disk: links and "." resolved.
QString canonicalDirectory(const QString& dir) {
  if (dir.isEmpty()) return {};
  const QFileInfo info(dir);
  QString path = info.canonicalFilePath();
  if (path.isEmpty()) path = QDir::cleanPath(info.absoluteFilePath());
  return withSeparator(path);
}

// Present means a file of at least 1 KB: anything smaller is no database.
bool quotesPresent(const QString& dir) {
  if (dir.isEmpty()) return false;
  QString d = dir;
  return GetFileSizeKB(d, kQuotesFile) > 0;
}

AppError fileError(const QString& text) { return AppError{kFileAccessError, text, QStringLiteral("Quotes")}; }

// Copies from/Quotes.kvx over to/Quotes.kvx through a temporary file, so the
// destination is either the old file or the whole copy.
AppError copyQuotes(const QString& from, const QString& to) {
  const QString source = from + kQuotesFile;
  const QString target = to + kQuotesFile;
  const QString part = to + QStringLiteral(".Quotes.kvx.part");
  QFile::remove(part);
  if (!QFile::copy(source, part)) {
    QFile::remove(part);
    return fileError(QStringLiteral("%1 could not be copied to %2").arg(source, to));
  }
  QFile::setPermissions(part, QFile::ReadOwner | QFile::WriteOwner);
  std::error_code failed;
  std::filesystem::rename(part.toStdString(), target.toStdString(), failed);
  if (failed) {
    QFile::remove(part);
    return fileError(QStringLiteral("%1 could not be written").arg(target));
  }
  return {};
}

struct Relocation {
  GameDefinition& def;
  QString profile, previous, master;  // D, P, A with their separators
  QString canonicalProfile, canonicalPrevious, canonicalMaster;
  AppError error;

  QString& quotesDirectory() { return def.gameStrings[slot::quotesDirectory]; }
  void pointAtProfileOrMaster() {
    if (quotesDirectory().isEmpty()) return;
    quotesDirectory() = def.gameSettings[slot::quotesInBaseDir] == 0 ? profile : master;
  }

  // The profile gets an emptied copy of the master and plays the master's quotes.
  bool fromMaster() {
    if (canonicalProfile == canonicalMaster) return false;
    if (!quotesPresent(master)) return false;
    error = copyQuotes(master, profile);
    if (error.pending()) return false;
    if (!quotesDirectory().isEmpty()) quotesDirectory() = master;
    error = EmptyQuotesDatabase(profile + kQuotesFile);
    if (error.pending()) return false;
    int count = 0;
    error = CountQuotes(master + kQuotesFile, count);
    if (error.pending()) return false;
    def.gameSettings[slot::quoteCount] = count;
    def.gameSettings[slot::lastQuoteIndex] = count > 0 ? count - 1 : 0;
    def.gameSettings[slot::randomQuoteOrder] = 1;
    def.gameSettings[slot::quotesInBaseDir] = 1;
    return true;
  }

  bool run() {
    const bool sameAsPrevious = !canonicalPrevious.isEmpty() && canonicalProfile == canonicalPrevious;
    if (sameAsPrevious) {
      // Pictures saved back into the profile in use: without a database of
      // its own it gets one from the master, like a profile that never had one.
      if (!quotesPresent(profile)) return fromMaster();
      if (!quotesDirectory().isEmpty()) quotesDirectory() = profile;
      return true;
    }
    if (!canonicalPrevious.isEmpty() && quotesPresent(previous)) {
      if (!quotesPresent(profile)) {
        error = copyQuotes(previous, profile);
        if (error.pending()) return false;
        // A copy of the master keeps none of its quotes; a database the
        // profile already had is never emptied.
        if (canonicalPrevious == canonicalMaster) {
          error = EmptyQuotesDatabase(profile + kQuotesFile);
          if (error.pending()) return false;
        }
      }
      pointAtProfileOrMaster();
      return true;
    }
    if (quotesPresent(profile)) {
      pointAtProfileOrMaster();
      return true;
    }
    return fromMaster();
  }
};

}  // namespace

AppError EmptyQuotesDatabase(const QString& path) {
  DatabaseConnection db;
  AppError error = db.openExclusive(path, databasePassword());
  if (error.pending()) return error;
  error = quotes::QuotesTable(db).replaceAll({});
  if (error.pending()) return error;
  error = db.execute("VACUUM");
  db.close();
  return error;
}

AppError CountQuotes(const QString& path, int& count) {
  DatabaseConnection db;
  AppError error = db.openExclusive(path, databasePassword());
  if (error.pending()) return error;
  const std::optional<int> counted = quotes::QuotesTable(db).count(error);
  if (counted) count = *counted;
  return error;
}

void RelocateQuotesDatabase(const QString& masterDirectory, GameDefinition& def, StoreState& store) {
  Relocation work{def,
                  withSeparator(store.dataDirPrefix),
                  withSeparator(store.previousDataDir),
                  withSeparator(masterDirectory),
                  canonicalDirectory(store.dataDirPrefix),
                  canonicalDirectory(store.previousDataDir),
                  canonicalDirectory(masterDirectory),
                  {}};
  bool placed = work.run();
  if (placed && work.quotesDirectory().size() > kStoredDirectoryLimit) placed = false;
  if (!placed) {
    if (work.error.pending()) ShowErrorMessage(work.error);
    messages().show(kQuotesRelocationFailed);
    work.quotesDirectory().clear();
  }
  store.previousDataDir.clear();
}

void RelocateQuotesDatabase() {
  seedUserFile(kQuotesFile);
  RelocateQuotesDatabase(userDataDirectory());
}

}  // namespace tavlero::reels
