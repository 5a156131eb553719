#pragma once
// The library order of a quotes database: its record ids by position, read
// from the index Qorder once and kept while the file is unchanged. A quote's
// position then costs one look-up by id, whatever the library's size; the
// index is walked again only after the file changed.

#include "platform/AppError.h"

#include <QtGlobal>
#include <memory>
#include <vector>

namespace tavlero {
class DatabaseConnection;
}

// The one ordering of the library, the order of the index Qorder, for the
// ORDER BY of every query that walks it.
#define QUOTE_ORDER "Quotestr COLLATE NOCASE, id"

namespace tavlero::quotes {

using QuoteIds = std::vector<qint64>;

// The ids of the open library in order; `count` is the table's row count
// just read, which a kept order must match.
std::shared_ptr<const QuoteIds> libraryOrder(DatabaseConnection& db, int count, AppError& error);

// Drops what is kept for the connection's file (after a write, or when a
// kept id no longer names a record).
void forgetLibraryOrder(DatabaseConnection& db);

}  // namespace tavlero::quotes
