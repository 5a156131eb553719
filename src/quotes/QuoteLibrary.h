#pragma once
// The quote editor's reads and writes of an open quotes database: positions
// in library order, rows, owners and the thumbnail renumbering. Each call is
// one or two indexed statements, so a library of any size answers in about
// the same time; the engine groups the writes of one operation into one
// transaction.

#include "platform/AppError.h"
#include "quotes/QuotesTable.h"

#include <QByteArray>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>
#include <vector>

namespace tavlero {
class DatabaseConnection;
}

namespace tavlero::quotes {

class QuoteLibrary {
 public:
  explicit QuoteLibrary(DatabaseConnection& db) : db_(db) {}

  std::optional<int> count();
  // Up to `n` quotes from `position` on, in library order.
  std::vector<QuoteRecord> rows(int position, int n);
  std::optional<QuoteRecord> at(int position);
  std::optional<QuoteRecord> byId(qint64 id);
  // The position of the record in library order.
  std::optional<int> positionOf(const QuoteRecord& record);
  // Every text in library order; with firstUnnumbered, also the position of
  // the first quote whose number is exactly 0 (-1 for none).
  QStringList texts(int* firstUnnumbered = nullptr);
  // Texts of the quotes carrying `thumbnail`, in library order, and whether
  // the last quote of the library is among them.
  QStringList textsOf(int thumbnail, bool& includesLast);

  // A record other than `exceptId` whose text is exactly `text`.
  std::optional<QuoteRecord> sameText(const QString& text, qint64 exceptId);
  // The owner of thumbnail n: the first record in order carrying n with a picture of its own.
  std::optional<QuoteRecord> owner(int thumbnail);
  // The first record in order carrying n at all.
  std::optional<QuoteRecord> firstWith(int thumbnail);
  // True when a record other than `exceptId` carries n.
  bool sharedBy(int thumbnail, qint64 exceptId);
  int highestThumbnail();
  // The picture of thumbnail n (the owner's bytes), empty when none.
  QByteArray picture(int thumbnail);

  // Writes.
  qint64 insert(const QString& text);
  void setText(qint64 id, const QString& text);
  // The record's number and own picture (empty bytes: none).
  void setThumbnail(qint64 id, int thumbnail, const QByteArray& picture);
  void setNumber(qint64 id, int thumbnail);
  void remove(qint64 id);
  // Thumbnail n ceases to exist: its records lose it, higher numbers move down.
  void numberCeases(int thumbnail);
  // Numbers above n move down by one (n no longer in use).
  void closeGapAt(int thumbnail);
  // Every record of `from` gets `to`, and numbers above `from` move down.
  void mergeInto(int from, int to);

  // The first error met, if any; later calls do nothing once one is pending.
  const AppError& error() const { return error_; }
  AppError takeError();

 private:
  QSet<qint64> unnumberedIds();
  std::optional<QuoteRecord> one(const QString& sql, const QVariant& a = {}, const QVariant& b = {});
  void write(const QString& sql, const QVariant& a = {}, const QVariant& b = {}, const QVariant& c = {});

  DatabaseConnection& db_;
  AppError error_;
};

}  // namespace tavlero::quotes
