#pragma once
// The quote choice of the game screen and the build modes of the quotes
// database. The caller sets storeState().databasePath to the Quotes.kvx to
// work on; every call opens it exclusively and closes it before returning.
//
//   show   (build false): choose the next or a random quote (the help quote
//          while a first run starts), wrap it into quoteLines() and write its
//          thumbnail to q0.bmp of the profile; quoteIndex returns its position.
//   count  (build true, textFile "Dummy.txt"): quoteCount and lastQuoteIndex
//          from the table.
//   import (build true, any other textFile): the library becomes the file's
//          quotes, as ImportQuoteTextFile does it with the program's
//          questions; with noFileRead it is only emptied.
//
// False when the database cannot be opened or read (after its message), or
// the import failed or found no quote in the file (the library is then kept).

#include <QString>

namespace tavlero::quotes {

extern const QString kCountOnlyFile;  // "Dummy.txt"

bool LoadQuotesDatabase(const QString& textFile, bool build, int& quoteIndex, bool noFileRead);

}  // namespace tavlero::quotes
