/*
 * Holds the labels of the pattern list and turns a chosen one into file name filters:
 * patternOfEntry cuts out the bracketed part, and nameFiltersOf splits it.
 */
#include "pictures/FilePatterns.h"

namespace tavlero::pictures {

const QStringList& patternEntries() {
  static const QStringList entries{
      // PNG is this platform's common picture format, and JPEG files are as
      // often named .jpeg as .jpg.
      QStringLiteral("(*.bmp;*.ico;*.wmf;*.gif;*.jpg;*.jpeg;*.png)"),
      QStringLiteral("Bitmap (*.bmp)"),
      QStringLiteral("Icon (*.ico)"),
      QStringLiteral("Metafile (*.wmf)"),
      QStringLiteral("Graphics Interchange (*.gif)"),
      QStringLiteral("Lossy format (*.jpg;*.jpeg)"),
      QStringLiteral("Portable Network Graphics (*.png)"),
      QStringLiteral("All Files (*.*)"),
  };
  return entries;
}

QString patternOfEntry(const QString& entry) {
  const qsizetype a = entry.indexOf(QLatin1Char('('));
  const qsizetype b = entry.indexOf(QLatin1Char(')'));
  // Without a "(" and a later ")" the result is a null string, which nameFiltersOf turns into no
  // filters.
  if (a < 0 || b <= a) return QString();
  // For "Icon (*.ico)" a is 5 and b is 11, so five characters from 6 on give "*.ico".
  return entry.mid(a + 1, b - a - 1);
}

QStringList nameFiltersOf(const QString& pattern) {
  QStringList filters = pattern.split(QLatin1Char(';'), Qt::SkipEmptyParts);
  for (QString& f : filters) {
    f = f.trimmed();
    // As a wildcard "*.*" demands a dot and would hide a file named "README".
    if (f == QStringLiteral("*.*")) f = QStringLiteral("*");
  }
  return filters;
}

QString listedFilePath(const QString& directory, const QString& fileName) {
  // The root already ends in "/", so this avoids "//a.bmp".
  if (directory.endsWith(QLatin1Char('/'))) return directory + fileName;
  return directory + QLatin1Char('/') + fileName;
}

}  // namespace tavlero::pictures
