/*
 * Reads and writes the table Quotez through prepared statements on the caller's connection. A
 * position is turned into a record number through a kept order, then the record is read by that
 * number, so no query counts rows to reach a position. The order and the row count are cached in
 * the object, and a shared order lies behind them in libraryOrder; code that changes texts or
 * records has to drop all three. Errors come back through the AppError argument, which is set on
 * failure and not cleared on success, so callers pass in a clear one.
 */
#include "quotes/QuotesTable.h"

#include "platform/DatabaseConnection.h"
#include "platform/DatabaseErrors.h"
#include "platform/DatabaseKnownSchema.h"
#include "platform/DatabaseStatement.h"
#include "platform/DatabaseTransaction.h"
#include "quotes/QuoteOrder.h"

#include <algorithm>

namespace tavlero::quotes {
namespace {

AppError noCurrentRecord() {
  return databaseError(kDbNoCurrentRecord, QStringLiteral("No current record."));
}

// The first column of the statement's single row as an integer.
std::optional<qint64> singleInteger(DatabaseStatement& statement, AppError& error) {
  // No row without a statement error still counts as a failure here: the caller gets "No current
  // record." rather than a made-up zero.
  if (statement.step() != DatabaseStatement::Row) {
    error = statement.ok() ? noCurrentRecord() : statement.error();
    return std::nullopt;
  }
  return statement.value(0).toLongLong();
}

}  // namespace

QuoteRecord quoteRecordFrom(const DatabaseStatement& statement) {
  QuoteRecord record;
  record.id = statement.value(0).toLongLong();
  record.text = statement.value(1).toString();
  const qint64 thumbnail = statement.value(2).toLongLong();
  // Zero, negative and over-int values all become 0, so a damaged number reads as "no thumbnail"
  // instead of wrapping in the cast.
  record.thumbnail = thumbnail > 0 && thumbnail <= INT_MAX ? static_cast<int>(thumbnail) : 0;
  // SQLite gives NULL as the length of a NULL picture, which converts to 0.
  record.pictureSize = statement.value(3).toLongLong();
  return record;
}

AppError QuotesTable::createSchema(DatabaseConnection& db) {
  // One definition of the table and its index Qorder (on QUOTE_ORDER), the
  // one the database layer checks files against.
  return createProgramTable(db, QStringLiteral("Quotez"));
}

std::optional<int> QuotesTable::count(AppError& error) {
  DatabaseStatement statement(db_, QStringLiteral("SELECT COUNT(*) FROM Quotez"));
  const auto n = singleInteger(statement, error);
  if (!n) return std::nullopt;
  // The cached count is capped, so a table of 40000 rows reports 32767 and order() asks for no
  // more positions than that.
  count_ = static_cast<int>(qMin<qint64>(*n, kQuoteCountLimit));
  return count_;
}

std::optional<int> QuotesTable::thumbnailCount(AppError& error) {
  // Sharers count once and numbers without stored bytes do not count: three quotes on number 2,
  // one of them holding the picture, add 1.
  DatabaseStatement statement(
      db_, QStringLiteral("SELECT COUNT(DISTINCT Bmpindex) FROM Quotez WHERE Bmpindex > 0 AND length(Bmpfile) > 0"));
  const auto n = singleInteger(statement, error);
  if (!n) return std::nullopt;
  return static_cast<int>(*n);
}

std::optional<QuoteRecord> QuotesTable::readRecord(qint64 id, AppError& error) {
  DatabaseStatement statement(
      db_, QStringLiteral("SELECT id, Quotestr, Bmpindex, length(Bmpfile) FROM Quotez WHERE id = ?1"));
  statement.bind(1, id);
  if (statement.step() != DatabaseStatement::Row) {
    if (!statement.ok()) error = statement.error();
    return std::nullopt;
  }
  return quoteRecordFrom(statement);
}

std::shared_ptr<const QuoteIds> QuotesTable::order(AppError& error) {
  if (order_) return order_;
  // A failed count leaves order_ null, so the next call tries again.
  const auto rows = count_ ? count_ : count(error);
  if (rows) order_ = libraryOrder(db_, *rows, error);
  return order_;
}

std::optional<QuoteRecord> QuotesTable::at(int position, AppError& error) {
  // The second pass runs only when the order named a record that the table no longer has. A
  // position out of range or a database error returns at once.
  for (int attempt = 0; attempt < 2; ++attempt) {
    const auto ids = order(error);
    if (!ids) return std::nullopt;
    if (position < 0 || position >= static_cast<int>(ids->size())) {
      error = noCurrentRecord();
      return std::nullopt;
    }
    auto record = readRecord((*ids)[static_cast<std::size_t>(position)], error);
    // A missing record with no pending error is the sign of an outdated order; an error already
    // pending on entry would suppress the retry.
    if (record || error.pending()) return record;
    // A kept order that names a record no longer there is read again.
    forgetLibraryOrder(db_);
    order_.reset();
    count_.reset();
  }
  error = noCurrentRecord();
  return std::nullopt;
}

std::optional<int> QuotesTable::lastPositionOf(const QString& text, AppError& error) {
  const auto ids = order(error);
  if (!ids) return std::nullopt;
  // The index finds the texts equal but for case; the exact one is kept.
  DatabaseStatement equal(db_, QStringLiteral("SELECT id FROM Quotez WHERE Quotestr COLLATE NOCASE = ?1 "
                                              "AND Quotestr = ?1"));
  equal.bind(1, text);
  std::optional<int> last;
  // The rows arrive in no promised order, so the largest position is kept: matches at 4 and 7 give
  // 7. An id beyond the capped order is skipped.
  while (equal.step() == DatabaseStatement::Row) {
    const auto at = std::find(ids->begin(), ids->end(), equal.value(0).toLongLong());
    if (at != ids->end()) last = std::max(last.value_or(-1), static_cast<int>(at - ids->begin()));
  }
  if (!equal.ok()) error = equal.error();
  return last;
}

QByteArray QuotesTable::thumbnailPicture(int thumbnail, AppError& error) {
  DatabaseStatement statement(
      db_, QStringLiteral("SELECT Bmpfile FROM Quotez WHERE Bmpindex = ?1 AND length(Bmpfile) > 0 "
                          "AND length(Bmpfile) <= ?2 ORDER BY " QUOTE_ORDER " LIMIT 1"));
  statement.bind(1, thumbnail);
  statement.bind(2, kThumbnailByteLimit);
  if (statement.step() != DatabaseStatement::Row) {
    if (!statement.ok()) error = statement.error();
    return {};
  }
  return statement.value(0).toByteArray();
}

QByteArray QuotesTable::pictureOf(qint64 id, AppError& error) {
  // A NULL picture fails the length test just as an oversized one does, so both return empty bytes
  // with no error.
  DatabaseStatement statement(
      db_, QStringLiteral("SELECT Bmpfile FROM Quotez WHERE id = ?1 AND length(Bmpfile) <= ?2"));
  statement.bind(1, id);
  statement.bind(2, kThumbnailByteLimit);
  if (statement.step() != DatabaseStatement::Row) {
    if (!statement.ok()) error = statement.error();
    return {};
  }
  return statement.value(0).toByteArray();
}

AppError QuotesTable::setPicture(qint64 id, const QByteArray& bytes) {
  DatabaseStatement statement(db_, QStringLiteral("UPDATE Quotez SET Bmpfile = ?1 WHERE id = ?2"));
  // Empty bytes are stored as NULL, which the length tests in the other queries treat as no
  // picture.
  statement.bind(1, bytes.isEmpty() ? QVariant() : QVariant(bytes));
  statement.bind(2, id);
  if (!statement.run()) return statement.error();
  // An UPDATE that matches no row succeeds in SQL, so the change count is what reveals an unknown
  // id. The kept order stays valid, since it depends on text and record number alone.
  return statement.changes() == 1 ? AppError{} : noCurrentRecord();
}

// Texts go in as given; their length and uniqueness are not checked here. Each early return leaves
// before the commit, so the deletion does not stand alone.
AppError QuotesTable::replaceAll(const QStringList& texts) {
  DatabaseTransaction transaction(db_);
  if (transaction.error().pending()) return transaction.error();
  DatabaseStatement clear(db_, QStringLiteral("DELETE FROM Quotez"));
  if (!clear.run()) return clear.error();
  DatabaseStatement insert(db_, QStringLiteral("INSERT INTO Quotez (Quotestr, Bmpindex, Bmpfile) VALUES (?1, 0, NULL)"));
  for (const QString& text : texts) {
    insert.bind(1, text);
    if (!insert.run()) return insert.error();
    // SQLite needs a statement reset before new values can be bound for the next row.
    insert.reset();
  }
  forgetLibraryOrder(db_);
  order_.reset();
  count_.reset();
  return transaction.commit();
}

}  // namespace tavlero::quotes
