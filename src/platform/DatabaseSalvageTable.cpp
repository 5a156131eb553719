#include "platform/DatabaseSalvageTable.h"

#include "platform/DatabaseConnection.h"
#include "platform/DatabaseErrors.h"
#include "platform/DatabaseKnownSchema.h"
#include "platform/DatabaseStatement.h"

#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <sqlite3.h>

namespace tavlero {
namespace {

constexpr qint64 kLargestKey = std::numeric_limits<qint64>::max();
constexpr qint64 kBeforeEveryRow = std::numeric_limits<qint64>::min();
constexpr int kConstraintError = kDbEngineErrorBase + SQLITE_CONSTRAINT;

QString placeholders(qsizetype count) {
  QStringList marks;
  for (qsizetype i = 1; i <= count; ++i) marks << QStringLiteral("?%1").arg(i);
  return marks.join(QStringLiteral(", "));
}

bool isWhole(double value) {
  // Within the range of a 64-bit integer, both ends exclusive of rounding.
  return std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 9.2e18;
}

// A value of a whole-number column as the program stores it: a whole number
// kept, one written as text or as a whole fraction turned into the number,
// anything else (a fraction, bytes, 1e308) 0. Empty stays empty.
QVariant wholeNumber(const QVariant& value, bool& lost) {
  if (value.isNull() || value.typeId() == QMetaType::LongLong) return value;
  bool ok = false;
  if (value.typeId() == QMetaType::QString) {
    const qint64 number = value.toString().trimmed().toLongLong(&ok);
    if (ok) return number;
  }
  if (value.typeId() == QMetaType::QString || value.typeId() == QMetaType::Double) {
    const double number = value.typeId() == QMetaType::Double ? value.toDouble() : value.toString().trimmed().toDouble(&ok);
    if ((ok || value.typeId() == QMetaType::Double) && isWhole(number)) return static_cast<qint64>(number);
  }
  lost = true;
  return qint64(0);
}

// A value of a whole-number column the program reads into 32 bits: one past
// that range is lost like any other value it cannot read.
QVariant narrowWholeNumber(const QVariant& value, bool& lost) {
  const QVariant number = wholeNumber(value, lost);
  if (number.isNull()) return number;
  const qint64 whole = number.toLongLong();
  if (whole >= std::numeric_limits<qint32>::min() && whole <= std::numeric_limits<qint32>::max()) return number;
  lost = true;
  return qint64(0);
}

// A value of a fraction column: a number kept, one written as text turned
// into the number, anything else 0.
QVariant fraction(const QVariant& value, bool& lost) {
  if (value.isNull() || value.typeId() == QMetaType::LongLong) return value;
  bool ok = value.typeId() == QMetaType::Double;
  const double number = ok ? value.toDouble() : value.typeId() == QMetaType::QString ? value.toString().trimmed().toDouble(&ok) : 0;
  if (ok && std::isfinite(number)) return number;
  lost = true;
  return 0.0;
}

// Pages of the damaged file, from its size (its header may be damaged too).
qint64 pageCount(DatabaseConnection& damaged) {
  DatabaseStatement pageSize(damaged, QStringLiteral("PRAGMA page_size"));
  const qint64 size = pageSize.step() == DatabaseStatement::Row ? pageSize.value(0).toLongLong() : 0;
  return QFileInfo(damaged.path()).size() / std::max<qint64>(size, 512);
}

class TableCopy {
 public:
  TableCopy(DatabaseConnection& damaged, DatabaseConnection& fresh, const QString& table, const QStringList& columns)
      : damaged_(damaged), fresh_(fresh) {
    const QString name = sqlIdentifier(table);
    // A table without rowid can only be read straight through.
    hasRowid_ = DatabaseStatement(damaged, QStringLiteral("SELECT rowid FROM %1 LIMIT 0").arg(name)).ok();
    QStringList quoted;
    for (const QString& column : columns) {
      quoted << sqlIdentifier(column);
      kinds_.push_back(numberColumnKind(table, column));
    }
    const auto program = programTable(table);
    if (program) {
      rowLimit_ = program->rowLimit;
      for (qsizetype i = 0; i < columns.size(); ++i)
        if (columns[i].compare(program->key, Qt::CaseInsensitive) == 0) key_ = i;
    }
    // The row number of a main table is its row id: taken from the damaged
    // row number where that is a number, else from the damaged row id. Any
    // other table keeps its row ids.
    QStringList targets = quoted;
    if (hasRowid_ && key_ < 0) targets.prepend(program ? sqlIdentifier(program->key) : QStringLiteral("rowid"));
    const QString selected = (hasRowid_ ? QStringList{QStringLiteral("rowid")} + quoted : quoted).join(QStringLiteral(", "));
    select_ = hasRowid_ ? QStringLiteral("SELECT %1 FROM %2 WHERE rowid > ?1 ORDER BY rowid").arg(selected, name)
                        : QStringLiteral("SELECT %1 FROM %2").arg(selected, name);
    insert_ = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                  .arg(name, targets.join(QStringLiteral(", ")), placeholders(targets.size()));
  }

  // `resumeLimit` bounds the number of damaged stretches skipped: each one
  // costs at least a page, so the file's page count is enough.
  AppError run(SalvageCount& count, qint64 resumeLimit) {
    qint64 after = kBeforeEveryRow;
    for (qint64 resumes = 0;; ++resumes) {
      bool stopped = false;
      AppError error = copyRowsAfter(after, count, stopped);
      if (error.pending() || !stopped) return error;
      ++count.damagedAreas;
      if (!hasRowid_ || resumes >= resumeLimit) return {};
      const std::optional<qint64> resume = readableKeyAfter(after);
      if (!resume) return {};
      // Every pass starts past the last: the scan never goes round again.
      after = std::max(after, *resume);
    }
  }

 private:
  // Copies the rows past `after` until the end, or until a read fails
  // (stopped := true); `after` follows the highest key copied. A damaged page
  // can lead the scan back to keys already passed: those rows are skipped, so
  // `after` only grows.
  AppError copyRowsAfter(qint64& after, SalvageCount& count, bool& stopped) {
    DatabaseStatement scan(damaged_, select_);
    if (hasRowid_) scan.bind(1, after);
    auto insert = std::make_unique<DatabaseStatement>(fresh_, insert_);
    DatabaseStatement::StepResult result;
    while ((result = scan.step()) == DatabaseStatement::Row) {
      if (hasRowid_) {
        const qint64 key = scan.value(0).toLongLong();
        if (key <= after) continue;
        after = key;
      }
      if (rowLimit_ > 0 && copied_ >= rowLimit_) {
        // More rows than the program ever keeps: the rest stays in the kept copy.
        ++count.damagedAreas;
        return {};
      }
      bool mended = false;
      bindRow(scan, *insert, mended);
      if (mended) ++count.damagedAreas;
      if (insert->run()) {
        ++count.rowsRecovered;
        ++copied_;
        continue;
      }
      if (insert->error().number != kConstraintError) return insert->error();
      ++count.rowsRejected;  // garbage that breaks a NOT NULL or UNIQUE rule
      insert = std::make_unique<DatabaseStatement>(fresh_, insert_);
    }
    stopped = result == DatabaseStatement::Failed;
    return {};
  }

  // Binds the scanned row's values to the insert, each number column's
  // value as the program stores it (mended := a value was lost).
  void bindRow(const DatabaseStatement& scan, DatabaseStatement& insert, bool& mended) const {
    const int first = hasRowid_ ? 1 : 0;
    int target = 1;
    if (hasRowid_ && key_ < 0) insert.bind(target++, scan.value(0));
    for (int i = 0; i < static_cast<int>(kinds_.size()); ++i) {
      QVariant value = scan.value(first + i);
      if (i == key_) {
        // A row number that is no number takes the row's own id.
        bool noNumber = false;
        value = wholeNumber(value, noNumber);
        if (noNumber || value.isNull()) value = hasRowid_ ? scan.value(0) : QVariant();
      } else if (kinds_[i] == NumberKind::Whole) {
        value = narrowWholeNumber(value, mended);
      } else if (kinds_[i] == NumberKind::WideWhole) {
        value = wholeNumber(value, mended);
      } else if (kinds_[i] == NumberKind::Fraction) {
        value = fraction(value, mended);
      }
      insert.bind(target++, value);
    }
  }

  bool readableFrom(qint64 key) {
    DatabaseStatement probe(damaged_, select_);
    probe.bind(1, key);
    return probe.step() != DatabaseStatement::Failed;
  }

  // The smallest key past `after` from which a scan reads again: steps of
  // doubling size find one, then halving narrows it down.
  std::optional<qint64> readableKeyAfter(qint64 after) {
    // Before any row was read, start at the usual first rowid.
    const qint64 base = after == kBeforeEveryRow ? -1 : after;
    qint64 failing = base;
    for (qint64 step = 1; step < kLargestKey / 2 && base <= kLargestKey - step; step *= 2) {
      const qint64 key = base + step;
      if (!readableFrom(key)) {
        failing = key;
        continue;
      }
      qint64 good = key;
      while (good - failing > 1) {
        const qint64 middle = failing + (good - failing) / 2;
        (readableFrom(middle) ? good : failing) = middle;
      }
      return good;
    }
    return std::nullopt;
  }

  DatabaseConnection& damaged_;
  DatabaseConnection& fresh_;
  bool hasRowid_ = false;
  QString select_;
  QString insert_;
  std::vector<NumberKind> kinds_;  // per copied column: what it holds
  qsizetype key_ = -1;             // the copied column that is the row number, if any
  qint64 rowLimit_ = 0;            // the most rows the table keeps, 0: no limit
  qint64 copied_ = 0;
};

}  // namespace

AppError salvageTable(DatabaseConnection& damaged, DatabaseConnection& fresh, const QString& table,
                      const QStringList& columns, SalvageCount& count) {
  if (columns.isEmpty()) return {};
  return TableCopy(damaged, fresh, table, columns).run(count, pageCount(damaged) + 1);
}

}  // namespace tavlero
