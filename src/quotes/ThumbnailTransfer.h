#pragma once
// Moving a thumbnail between a quote record's own picture bytes and a scratch
// file q<k>.bmp. The record's bytes always equal the file's, byte for byte.

#include "platform/AppError.h"
#include "quotes/QuotesTable.h"

namespace tavlero::quotes {

// toDatabase: q<k>.bmp becomes the record's picture; otherwise the record's
// picture is written out as q<k>.bmp. False on an empty or over-size file or
// field (nothing pending) and on a file or database error (in error); the
// record and the file are then left as they were.
bool TransferThumbnailBlob(QuotesTable& table, qint64 id, bool toDatabase, int k, const QString& dataDirPrefix,
                           AppError& error);

// True when the record holds no picture bytes of its own.
inline bool BmpfileIsEmpty(const QuoteRecord& record) { return record.pictureSize <= 0; }

}  // namespace tavlero::quotes
