#pragma once
// Every file and folder under a folder, one a line with its size and time of
// change: what something that writes nothing leaves exactly as it was.

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>

namespace tavlero::test {

// The entries named in `skipped` (relative to `root`) are left out, those in
// `timeless` are listed without their time of change.
inline QString filesUnder(const QString& root, const QStringList& skipped = {}, const QStringList& timeless = {}) {
  QStringList entries;
  QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QFileInfo entry(it.next());
    const QString name = QDir(root).relativeFilePath(entry.filePath());
    if (skipped.contains(name)) continue;
    const qint64 changed = timeless.contains(name) ? 0 : entry.lastModified().toMSecsSinceEpoch();
    entries << QStringLiteral("%1 %2 %3\n").arg(name).arg(entry.isDir() ? -1 : entry.size()).arg(changed);
  }
  entries.sort();
  return entries.join(QString());
}

// The same listing with a digest of every file's bytes: a file rewritten with
// its size and time of change put back still shows.
inline QString filesAndBytesUnder(const QString& root) {
  QString listing = filesUnder(root);
  QStringList digests;
  QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    QFile file(it.next());
    const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
    digests << QDir(root).relativeFilePath(file.fileName()) + QLatin1Char(' ') +
                   QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex()) +
                   QLatin1Char('\n');
  }
  digests.sort();
  return listing + digests.join(QString());
}

}  // namespace tavlero::test
