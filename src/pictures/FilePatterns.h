#pragma once
// The crop viewer's file patterns and the path of a listed file.

#include <QString>
#include <QStringList>

namespace tavlero::pictures {

// The entries of the pattern list, in list order; the last lists every file.
const QStringList& patternEntries();

// The text between the entry's first "(" and first ")".
QString patternOfEntry(const QString& entry);

// The pattern's parts ("*.bmp;*.ico" -> "*.bmp", "*.ico"); "*.*" lists every file.
QStringList nameFiltersOf(const QString& pattern);

// The listed directory and a file name joined by one separator.
QString listedFilePath(const QString& directory, const QString& fileName);

}  // namespace tavlero::pictures
