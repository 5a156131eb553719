#pragma once
// The table Quotez of a quotes database (Quotes.kvx), on an open connection.
// Every reader and writer of the quote library works through this class, so
// one ordering holds everywhere: a quote's position is its 0-based rank by
// text (ignoring case), ties broken by record number, the order of the index
// Qorder. Position look-ups walk that index, never the table.

#include "platform/AppError.h"
#include "quotes/QuoteOrder.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace tavlero {
class DatabaseConnection;
class DatabaseStatement;
}

namespace tavlero::quotes {

// The longest quote text kept; longer imported lines are cut to it.
constexpr int kQuoteTextLimit = 172;
// At most this many quotes: a position must fit the 16-bit scroll bar and the
// quote count's ceiling.
constexpr int kQuoteCountLimit = 32767;
// The largest picture a record may hand out; a damaged library could hold any size.
constexpr qint64 kThumbnailByteLimit = 4 * 1024 * 1024;

// One quote as the library's users see it: its record number, text,
// thumbnail number (below 1: none) and the size of its own picture bytes.
struct QuoteRecord {
  qint64 id = 0;
  QString text;
  int thumbnail = 0;
  qint64 pictureSize = 0;
};

// The record on the statement's current row, whose first four columns are
// id, Quotestr, Bmpindex and length(Bmpfile). A number out of range is none.
QuoteRecord quoteRecordFrom(const DatabaseStatement& statement);

class QuotesTable {
 public:
  explicit QuotesTable(DatabaseConnection& db) : db_(db) {}

  // The statements that make an empty library (the data tool and tests;
  // the program itself never creates the table).
  static AppError createSchema(DatabaseConnection& db);

  // COUNT(*), or an error.
  std::optional<int> count(AppError& error);
  // How many thumbnails the library keeps: the numbers whose picture is stored.
  std::optional<int> thumbnailCount(AppError& error);
  // The quote at position p, or nothing (with 3021 in error) past the end.
  // Positions come from the library order, read once while the file is unchanged.
  std::optional<QuoteRecord> at(int position, AppError& error);
  // The position of the last quote, in library order, whose text is exactly
  // `text`; nothing when no quote has it.
  std::optional<int> lastPositionOf(const QString& text, AppError& error);
  // The picture bytes of thumbnail n: those of the first quote in library
  // order carrying n with bytes of its own. Empty when none holds them or the
  // bytes are over the limit.
  QByteArray thumbnailPicture(int thumbnail, AppError& error);
  // A record's own picture bytes (empty for none).
  QByteArray pictureOf(qint64 id, AppError& error);
  // Stores `bytes` as the record's own picture (empty bytes: none).
  AppError setPicture(qint64 id, const QByteArray& bytes);

  // Replaces every quote with `texts`, none with a thumbnail, in one
  // transaction: on any failure the library keeps what it held.
  AppError replaceAll(const QStringList& texts);

 private:
  std::optional<QuoteRecord> readRecord(qint64 id, AppError& error);
  std::shared_ptr<const QuoteIds> order(AppError& error);

  DatabaseConnection& db_;
  std::shared_ptr<const QuoteIds> order_;
  std::optional<int> count_;
};

}  // namespace tavlero::quotes
