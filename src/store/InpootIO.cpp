/*
 * Copies the Inpoot columns one after another between file and memory, pairing the k-th value with
 * the k-th row in table order. Reading converts each cell and stops at the first error; writing
 * puts all three columns in one transaction and commits last. Flags are stored as -1 or 0, and any
 * nonzero number reads back as true.
 */
#include "store/InpootIO.h"

#include "platform/DatabaseColumnReader.h"
#include "platform/DatabaseColumnWriter.h"
#include "platform/DatabaseInpootTable.h"
#include "store/InpootLayout.h"
#include "platform/DatabaseTransaction.h"

namespace tavlero {
namespace {

constexpr int kTypeMismatchError = 13;

std::optional<qint64> toInteger(const QVariant& cell) {
  bool ok = false;
  const qint64 value = cell.toLongLong(&ok);
  // A cell that is no integer gives nullopt, which readColumn reports as a type mismatch; an empty
  // cell does not get this far.
  if (!ok) return std::nullopt;
  return value;
}

// Reads up to `count` cells of one column; an empty cell becomes nullopt so
// the reader can report it where it is used. A cell that is not of the
// column's kind (text in a number column) is an error.
template <typename T, typename Convert>
AppError readColumn(DatabaseConnection& db, const QString& column, std::size_t count,
                    std::vector<std::optional<T>>& out, Convert convert) {
  DatabaseColumnReader reader(db, inpoot::kTable, column, inpoot::kRowNumber);
  out.clear();
  // A table with fewer rows than `count` ends the loop without an error and leaves `out` shorter,
  // so the size must be checked before a row is used.
  while (reader.ok() && !reader.atEnd() && out.size() < count) {
    const QVariant cell = reader.value();
    if (cell.isNull()) {
      out.push_back(std::nullopt);
    } else {
      const std::optional<T> value = convert(cell);
      // The cell is not yet in `out`, so size + 1 is its 1-based row: after four stored cells the
      // message names row 5.
      if (!value)
        return AppError{kTypeMismatchError, QStringLiteral("Type mismatch in column %1, row %2")
                                                .arg(column).arg(out.size() + 1),
                        QStringLiteral("LoadGameInputs")};
      out.push_back(value);
    }
    reader.move();
  }
  return reader.error();
}

template <typename T, typename Write>
bool writeColumn(DatabaseConnection& db, const QString& column, const std::vector<std::optional<T>>& values,
                 AppError& error, Write write) {
  DatabaseColumnWriter writer(db, inpoot::kTable, column, inpoot::kRowNumber);
  for (const auto& value : values) {
    // Every cell must hold a value here, as dereferencing an empty optional is undefined. Columns
    // from ReadInpootColumns can hold nullopt and need filling first.
    if (!writer.ok() || !write(writer, *value)) break;
  }
  error = writer.error();
  return !error.pending();
}

}  // namespace

AppError ReadInpootColumns(DatabaseConnection& db, InpootColumns& rows) {
  AppError error = readColumn<bool>(db, inpoot::kBullean, inpoot::kBulleanRows, rows.bullean,
                                    [](const QVariant& v) -> std::optional<bool> {
                                      const auto n = toInteger(v);
                                      return n ? std::optional<bool>(*n != 0) : std::nullopt;
                                    });
  if (error.pending()) return error;
  error = readColumn<qint64>(db, inpoot::kLorng, inpoot::kLorngRows, rows.lorng,
                             toInteger);
  if (error.pending()) return error;
  return readColumn<QString>(db, inpoot::kStreeng, inpoot::kStreengRows, rows.streeng,
                             [](const QVariant& v) { return std::optional<QString>(v.toString()); });
}

AppError WriteInpootColumns(DatabaseConnection& db, const InpootColumns& rows) {
  DatabaseTransaction transaction(db);
  if (transaction.error().pending()) return transaction.error();
  AppError error;
  // The && chain stops at the first column that fails, so `error` keeps that column's error and is
  // not overwritten by a later one.
  const bool written =
      writeColumn(db, inpoot::kBullean, rows.bullean, error,
                  [](DatabaseColumnWriter& w, bool v) { return w.writeFlag(v ? -1 : 0); }) &&
      writeColumn(db, inpoot::kLorng, rows.lorng, error,
                  [](DatabaseColumnWriter& w, qint64 v) { return w.writeInteger(static_cast<int>(v)); }) &&
      writeColumn(db, inpoot::kStreeng, rows.streeng, error,
                  [](DatabaseColumnWriter& w, const QString& v) { return w.writeText(v); });
  // Returning without commit() is what keeps the columns already written from becoming permanent.
  if (!written) return error;
  return transaction.commit();
}

}  // namespace tavlero
