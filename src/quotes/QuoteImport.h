#pragma once
// The import of a quote text file into a quotes library. The file is read
// before the library is touched; a library that holds quotes is replaced only
// after the user has been told how many quotes and thumbnails go and how many
// quotes come, and then in one transaction. Afterwards one message tells which
// lines were left out and whether the file was cut at the library's limit.

#include "quotes/QuoteQuestions.h"
#include "quotes/QuoteTextFile.h"

#include <QString>

namespace tavlero::quotes {

enum class QuoteImportOutcome {
  Imported,  // the library holds the file's quotes and is the one in use
  Declined,  // the user kept the library
  NoQuote,   // the file is empty, is no text or has no line a quote can be
  Failed,    // the file or the library could not be read or written (the error was shown)
};

// Imports `textFile` into the library `libraryPath`. Imported: quoteCount and
// lastQuoteIndex follow the new library, quotesDirectory is its folder and it
// has been compacted. Any other outcome leaves the library and the settings
// as they were.
QuoteImportOutcome ImportQuoteTextFile(const QString& textFile, const QString& libraryPath,
                                       QuoteQuestions& questions);

// The question asked before a library is replaced, and the report after.
QString importQuestion(int quotesGoing, int thumbnailsGoing, int quotesComing, const QString& fileName);
QString importReport(const QuoteTextFile& file, const QString& fileName);

}  // namespace tavlero::quotes
