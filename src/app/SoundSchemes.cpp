/*
 * Walks the "sounds" folders of the generic data locations, takes each subfolder as a theme and
 * turns its wave files into records. They gather in a local list first, which is what keeps the
 * caller's records untouched when nothing is found.
 */
#include "app/SoundSchemes.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>

namespace tavlero {
namespace {

// The wave files of one theme, in a stable order.
QStringList themeWaveFiles(const QString& themeDir) {
  QStringList files;
  QDirIterator it(themeDir, {QStringLiteral("*.wav")}, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) files << it.next();
  // QDirIterator promises no order, so sorting by path keeps record numbers steady between calls.
  files.sort();
  return files;
}

void appendTheme(const QString& themeDir, std::vector<SoundEventEntry>& found) {
  for (const QString& file : themeWaveFiles(themeDir)) {
    // Drops just the last suffix: "door.open.wav" becomes "door.open". Subfolders do not enter the
    // event key.
    const QString event = QFileInfo(file).completeBaseName();
    found.push_back({themeDir, event, themeDir + u'/' + event, file, file});
  }
}

}  // namespace

int EnumerateSoundSchemes(std::vector<SoundEventEntry>& records) {
  std::vector<SoundEventEntry> found;
  const QStringList soundDirs = QStandardPaths::locateAll(
      QStandardPaths::GenericDataLocation, QStringLiteral("sounds"), QStandardPaths::LocateDirectory);
  for (const QString& soundDir : soundDirs) {
    const QDir dir(soundDir);
    for (const QString& theme : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
      appendTheme(dir.filePath(theme), found);
    }
  }
  const int count = static_cast<int>(found.size());
  if (count > 0) records = std::move(found);
  return count;
}

}  // namespace tavlero
