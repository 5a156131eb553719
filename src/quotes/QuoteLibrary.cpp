/*
 * Turns the editor's requests into statements on the table Quotez, all on the connection given to
 * the constructor. Single records come through one() and most changes go through write(), which
 * also drops the kept library order. The first error is held in error_ and makes later statements
 * do nothing until takeError() clears it. A caller can therefore run a chain of calls and check
 * once at the end, but an empty result alone does not tell "not found" from "failed".
 */
#include "quotes/QuoteLibrary.h"

#include "platform/DatabaseConnection.h"
#include "platform/DatabaseStatement.h"
#include "quotes/QuoteOrder.h"

#include <QSet>
#include <algorithm>
#include <climits>

namespace tavlero::quotes {
namespace {

// The columns of each statement whose row goes to quoteRecordFrom. Only the picture's length is
// selected, so reading a record does not fetch its picture.
#define RECORD_COLUMNS "id, Quotestr, Bmpindex, length(Bmpfile)"

void bindAll(DatabaseStatement& statement, std::initializer_list<QVariant> values) {
  int index = 1;
  for (const QVariant& value : values) {
    // An invalid value is skipped but still uses up its index, which lets one() and write() serve
    // statements with fewer parameters than they have arguments.
    if (value.isValid()) statement.bind(index, value);
    ++index;
  }
}

}  // namespace

// Clearing the error makes the object usable again; error() only looks at it and leaves later
// calls blocked.
AppError QuoteLibrary::takeError() {
  AppError error = error_;
  error_.clear();
  return error;
}

std::optional<QuoteRecord> QuoteLibrary::one(const QString& sql, const QVariant& a, const QVariant& b) {
  if (error_.pending()) return std::nullopt;
  DatabaseStatement statement(db_, sql);
  bindAll(statement, {a, b});
  if (statement.step() == DatabaseStatement::Row) return quoteRecordFrom(statement);
  if (!statement.ok()) error_ = statement.error();
  return std::nullopt;
}

void QuoteLibrary::write(const QString& sql, const QVariant& a, const QVariant& b, const QVariant& c) {
  if (error_.pending()) return;
  DatabaseStatement statement(db_, sql);
  bindAll(statement, {a, b, c});
  if (!statement.run()) error_ = statement.error();
  // Done for every write, since a changed text can move a quote in the order just as a removal
  // does.
  forgetLibraryOrder(db_);
}

std::optional<int> QuoteLibrary::count() {
  if (error_.pending()) return std::nullopt;
  DatabaseStatement statement(db_, QStringLiteral("SELECT COUNT(*) FROM Quotez"));
  // COUNT(*) yields a row even for an empty table, so no row means an error.
  if (statement.step() != DatabaseStatement::Row) {
    error_ = statement.error();
    return std::nullopt;
  }
  return static_cast<int>(qMin<qint64>(statement.value(0).toLongLong(), kQuoteCountLimit));
}

std::vector<QuoteRecord> QuoteLibrary::rows(int position, int n) {
  std::vector<QuoteRecord> found;
  // The check on n also matters because SQLite reads a negative LIMIT as no limit at all.
  if (error_.pending() || position < 0 || n <= 0) return found;
  // The ids come from the index alone; only the rows wanted are read.
  DatabaseStatement statement(
      db_, QStringLiteral("SELECT id FROM Quotez ORDER BY " QUOTE_ORDER " LIMIT ?1 OFFSET ?2"));
  statement.bind(1, n);
  statement.bind(2, position);
  std::vector<qint64> ids;
  while (statement.step() == DatabaseStatement::Row) ids.push_back(statement.value(0).toLongLong());
  if (!statement.ok()) {
    error_ = statement.error();
    return found;
  }
  for (qint64 id : ids) {
    auto record = byId(id);
    // A record that cannot be read ends the page early: the rows found so far are returned, and
    // error() tells whether a failure was the cause.
    if (!record) break;
    found.push_back(*record);
  }
  return found;
}

std::optional<QuoteRecord> QuoteLibrary::at(int position) {
  auto found = rows(position, 1);
  if (found.empty()) return std::nullopt;
  return found.front();
}

std::optional<QuoteRecord> QuoteLibrary::byId(qint64 id) {
  return one(QStringLiteral("SELECT " RECORD_COLUMNS " FROM Quotez WHERE id = ?1"), id);
}

std::optional<int> QuoteLibrary::positionOf(const QuoteRecord& record) {
  // The order is read once while the file stays unchanged (a page of rows
  // asks for several owners' places, and scrolling asks again).
  const auto rowCount = count();
  if (!rowCount) return std::nullopt;
  // The fresh row count lets libraryOrder reject a kept list of another length.
  const auto ids = libraryOrder(db_, *rowCount, error_);
  if (!ids) return std::nullopt;
  // Only the id is compared, so a record whose text is out of date is still found. With ids 7, 3,
  // 9 in order, id 9 is at position 2.
  const auto at = std::find(ids->begin(), ids->end(), record.id);
  if (at == ids->end()) return std::nullopt;
  return static_cast<int>(at - ids->begin());
}

QSet<qint64> QuoteLibrary::unnumberedIds() {
  QSet<qint64> ids;
  if (error_.pending()) return ids;
  DatabaseStatement unnumbered(db_, QStringLiteral("SELECT id FROM Quotez WHERE Bmpindex = 0"));
  while (unnumbered.step() == DatabaseStatement::Row) ids.insert(unnumbered.value(0).toLongLong());
  if (!unnumbered.ok()) error_ = unnumbered.error();
  return ids;
}

QStringList QuoteLibrary::texts(int* firstUnnumbered) {
  QStringList all;
  // The unnumbered are found on the same walk of the index as the texts.
  const QSet<qint64> unnumbered = firstUnnumbered ? unnumberedIds() : QSet<qint64>();
  if (firstUnnumbered) *firstUnnumbered = -1;
  if (error_.pending()) return all;
  DatabaseStatement statement(db_, QStringLiteral("SELECT Quotestr, id FROM Quotez ORDER BY " QUOTE_ORDER));
  while (all.size() < kQuoteCountLimit && statement.step() == DatabaseStatement::Row) {
    // The size before the text is added is its position: with three texts already in the list, the
    // fourth quote is at 3.
    if (firstUnnumbered && *firstUnnumbered < 0 && unnumbered.contains(statement.value(1).toLongLong()))
      *firstUnnumbered = static_cast<int>(all.size());
    all.push_back(statement.value(0).toString());
  }
  if (!statement.ok()) error_ = statement.error();
  return all;
}

QStringList QuoteLibrary::textsOf(int thumbnail, bool& includesLast) {
  QStringList found;
  includesLast = false;
  if (error_.pending() || thumbnail < 1) return found;
  DatabaseStatement statement(
      db_, QStringLiteral("SELECT " RECORD_COLUMNS " FROM Quotez WHERE Bmpindex = ?1 ORDER BY " QUOTE_ORDER));
  statement.bind(1, thumbnail);
  std::optional<QuoteRecord> lastOfThem;
  while (statement.step() == DatabaseStatement::Row) {
    lastOfThem = quoteRecordFrom(statement);
    found.push_back(lastOfThem->text);
  }
  if (!statement.ok()) {
    error_ = statement.error();
    // The texts read so far are dropped, so a failed read cannot pass for a shorter list.
    return {};
  }
  if (lastOfThem) {
    // Both keys are descending, the exact reverse of QUOTE_ORDER, so the first row here is the
    // library's last quote. Changing QUOTE_ORDER means changing this too.
    const auto last = one(QStringLiteral("SELECT " RECORD_COLUMNS " FROM Quotez ORDER BY Quotestr COLLATE NOCASE "
                                         "DESC, id DESC LIMIT 1"));
    includesLast = last && last->id == lastOfThem->id;
  }
  return found;
}

std::optional<QuoteRecord> QuoteLibrary::sameText(const QString& text, qint64 exceptId) {
  // The index finds the texts equal but for case; the exact one is kept.
  return one(QStringLiteral("SELECT " RECORD_COLUMNS " FROM Quotez WHERE Quotestr COLLATE NOCASE = ?1 "
                            "AND Quotestr = ?1 AND id <> ?2 LIMIT 1"),
             text, exceptId);
}

std::optional<QuoteRecord> QuoteLibrary::owner(int thumbnail) {
  if (thumbnail < 1) return std::nullopt;
  // Records may carry the number without a picture of their own; they are passed over here, while
  // firstWith() accepts them.
  return one(QStringLiteral("SELECT " RECORD_COLUMNS " FROM Quotez WHERE Bmpindex = ?1 AND length(Bmpfile) > 0 "
                            "ORDER BY " QUOTE_ORDER " LIMIT 1"),
             thumbnail);
}

std::optional<QuoteRecord> QuoteLibrary::firstWith(int thumbnail) {
  if (thumbnail < 1) return std::nullopt;
  return one(QStringLiteral("SELECT " RECORD_COLUMNS " FROM Quotez WHERE Bmpindex = ?1 ORDER BY " QUOTE_ORDER
                            " LIMIT 1"),
             thumbnail);
}

bool QuoteLibrary::sharedBy(int thumbnail, qint64 exceptId) {
  if (thumbnail < 1) return false;
  // A failed query also gives false, so check error() before treating the number as unshared.
  return one(QStringLiteral("SELECT " RECORD_COLUMNS " FROM Quotez WHERE Bmpindex = ?1 AND id <> ?2 LIMIT 1"),
             thumbnail, exceptId)
      .has_value();
}

int QuoteLibrary::highestThumbnail() {
  if (error_.pending()) return 0;
  DatabaseStatement statement(db_, QStringLiteral("SELECT MAX(Bmpindex) FROM Quotez"));
  if (statement.step() != DatabaseStatement::Row) {
    error_ = statement.error();
    return 0;
  }
  const qint64 n = statement.value(0).toLongLong();
  // MAX over an empty table is NULL, which reads as 0. A value outside the int range also counts
  // as no thumbnail.
  return n > 0 && n <= INT_MAX ? static_cast<int>(n) : 0;
}

QByteArray QuoteLibrary::picture(int thumbnail) {
  if (error_.pending() || thumbnail < 1) return {};
  return QuotesTable(db_).thumbnailPicture(thumbnail, error_);
}

qint64 QuoteLibrary::insert(const QString& text) {
  if (error_.pending()) return 0;
  DatabaseStatement statement(db_, QStringLiteral("INSERT INTO Quotez (Quotestr, Bmpindex, Bmpfile) VALUES (?1, 0, NULL) "
                                                  "RETURNING id"));
  statement.bind(1, text);
  qint64 id = 0;
  if (statement.step() == DatabaseStatement::Row) id = statement.value(0).toLongLong();
  // Stepping until no row is left completes the statement and brings out an error met at its end.
  // The id may be set by then, so error() decides whether the insert succeeded.
  while (statement.ok() && statement.step() == DatabaseStatement::Row) {
  }
  if (!statement.ok()) error_ = statement.error();
  forgetLibraryOrder(db_);
  return id;
}

void QuoteLibrary::setText(qint64 id, const QString& text) {
  write(QStringLiteral("UPDATE Quotez SET Quotestr = ?1 WHERE id = ?2"), text, id);
}

void QuoteLibrary::setThumbnail(qint64 id, int thumbnail, const QByteArray& picture) {
  // The typed null is still a valid QVariant, so bindAll binds it instead of skipping the
  // parameter.
  write(QStringLiteral("UPDATE Quotez SET Bmpindex = ?1, Bmpfile = ?2 WHERE id = ?3"), thumbnail,
        picture.isEmpty() ? QVariant(QMetaType(QMetaType::QByteArray)) : QVariant(picture), id);
}

void QuoteLibrary::setNumber(qint64 id, int thumbnail) {
  write(QStringLiteral("UPDATE Quotez SET Bmpindex = ?1 WHERE id = ?2"), thumbnail, id);
}

void QuoteLibrary::remove(qint64 id) { write(QStringLiteral("DELETE FROM Quotez WHERE id = ?1"), id); }

void QuoteLibrary::numberCeases(int thumbnail) {
  if (thumbnail < 1) return;
  // The records of the number must be cleared before the gap closes; the other way round, those of
  // the next number would move onto it and be cleared too. Removing 2 from 1, 2, 2, 3, 4 gives 1,
  // 0, 0, 2, 3.
  write(QStringLiteral("UPDATE Quotez SET Bmpindex = 0, Bmpfile = NULL WHERE Bmpindex = ?1"), thumbnail);
  closeGapAt(thumbnail);
}

// No record may still carry the number, or those of the next one would join it. Numbers below 1
// are refused because closing at 0 would turn thumbnail 1 into "none".
void QuoteLibrary::closeGapAt(int thumbnail) {
  if (thumbnail < 1) return;
  write(QStringLiteral("UPDATE Quotez SET Bmpindex = Bmpindex - 1 WHERE Bmpindex > ?1"), thumbnail);
}

void QuoteLibrary::mergeInto(int from, int to) {
  // A single statement, so each record is judged by its old number: merging 4 into 2 turns 4, 5, 6
  // into 2, 4, 5. The target is written as given, so one above `from` has to be passed as its
  // number after the shift.
  write(QStringLiteral("UPDATE Quotez SET Bmpindex = CASE WHEN Bmpindex = ?1 THEN ?2 ELSE Bmpindex - 1 END "
                       "WHERE Bmpindex >= ?1"),
        from, to);
}

}  // namespace tavlero::quotes
