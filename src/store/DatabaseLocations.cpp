#include "store/DatabaseLocations.h"

#include "store/DatabaseAccess.h"
#include "store/GameRecords.h"
#include "store/SettingSlots.h"

#include <QFileInfo>

namespace tavlero {
namespace {

const QString kQuotesFile = QStringLiteral("Quotes.kvx");

// Directory texts are joined to file names; a missing "/" would name another file.
QString asDirectory(QString directory) {
  if (!directory.isEmpty() && !directory.endsWith(QLatin1Char('/'))) directory += QLatin1Char('/');
  return directory;
}

}  // namespace

QString hallOfFameDatabasePath() {
  QString& directory = game().gameStrings[slot::hallOfFameDirectory];
  if (directory.isEmpty()) directory = storeState().dataDirPrefix;
  return asDirectory(directory) + QStringLiteral("Hallfame.kvx");
}

CompactionFiles compactionFiles(int mode) {
  QString directory;
  QString file;
  switch (mode) {
    case hallOfFameMode:
      directory = game().gameStrings[slot::hallOfFameDirectory];
      file = QStringLiteral("Hallfame.kvx");
      break;
    case quotesMode:  // the caller leaves the quotes database's full path in databasePath
      directory = storeState().databasePath.chopped(qMin(kQuotesFile.size(), storeState().databasePath.size()));
      file = kQuotesFile;
      break;
    case gameCompactionMode:
      directory = storeState().dataDirPrefix;
      file = QStringLiteral("Slotdata.kvx");
      break;
    default:
      break;
  }
  if (directory.isEmpty()) directory = storeState().dataDirPrefix;
  directory = asDirectory(directory);
  // A database reached through a link is compacted where it lies: the
  // compacted copy replaces the file, and the link goes on naming it.
  const QFileInfo linked(directory + file);
  if (linked.isSymLink() && !linked.canonicalFilePath().isEmpty()) {
    const QFileInfo real(linked.canonicalFilePath());
    directory = asDirectory(real.absolutePath());
    file = real.fileName();
  }
  return {directory + file, directory + QStringLiteral("Testcopy.kvx"), directory + QStringLiteral("Compacted.kvx")};
}

}  // namespace tavlero
