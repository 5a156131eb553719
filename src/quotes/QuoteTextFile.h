#pragma once
// Reading a quote text file for the import: one quote per line. A file with a
// byte-order mark is read as the UTF-8 or UTF-16 it declares; one without is
// read as UTF-8 and, when it is not UTF-8 but for a few bad bytes (whose
// lines are refused), as Windows-1252, the code page older quote files were
// written in. A file that does not look like text (NUL bytes, or many
// control characters) gives no quote at all, so a picture or a damaged file
// never becomes a library of junk.

#include "platform/AppError.h"

#include <QByteArray>
#include <QStringList>

namespace tavlero::quotes {

// A quote file of the largest library is a few megabytes; more is not one.
constexpr qint64 kQuoteFileByteLimit = 64LL * 1024 * 1024;

struct QuoteTextFile {
  QStringList quotes;     // in file order, at most 32,767
  int cutLines = 0;       // lines longer than 172 characters, kept as their first 172
  int duplicateLines = 0; // lines equal to an earlier one, skipped
  int refusedLines = 0;   // lines holding characters outside printable Windows-1252, skipped
  bool truncated = false; // lines after the 32,767th quote were left out
};

// Reads `path`; false with error when it is no plain file, is larger than
// the limit or cannot be read. Lines that are empty or only blanks are skipped.
bool ReadQuoteTextFile(const QString& path, QuoteTextFile& result, AppError& error);

// The same rules on the bytes of a file already read, in one pass over them.
QuoteTextFile SelectImportedQuotes(const QByteArray& bytes);

}  // namespace tavlero::quotes
