#include "platform/DatabaseSalvageTable.h"

#include "platform/DatabaseConnection.h"
#include "platform/DatabaseErrors.h"
#include "platform/DatabaseKnownSchema.h"
#include "platform/DatabaseStatement.h"

#include <QFileInfo>
#include <algorithm>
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

// A column name as sqlIdentifier() quoted it.
QString unquoted(const QString& quoted) {
  if (quoted.size() < 2 || !quoted.startsWith(QLatin1Char('"'))) return quoted;
  QString name = quoted.mid(1, quoted.size() - 2);
  return name.replace(QLatin1String("\"\""), QLatin1String("\""));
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
    const QString list = (hasRowid_ ? QStringList{QStringLiteral("rowid")} + columns : columns).join(QStringLiteral(", "));
    select_ = hasRowid_ ? QStringLiteral("SELECT %1 FROM %2 WHERE rowid > ?1 ORDER BY rowid").arg(list, name)
                        : QStringLiteral("SELECT %1 FROM %2").arg(list, name);
    if (hasRowid_) numbers_.push_back(false);
    for (const QString& column : columns) numbers_.push_back(isNumberColumn(table, unquoted(column)));
    insert_ = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                  .arg(name, list, placeholders(columns.size() + (hasRowid_ ? 1 : 0)));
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
      bool mended = false;
      for (int i = 0; i < scan.columnCount(); ++i) {
        QVariant value = scan.value(i);
        // Text or bytes in a number column become 0, so every row keeps its place.
        if (i < numbers_.size() && numbers_[i] && !value.isNull() && value.typeId() != QMetaType::LongLong &&
            value.typeId() != QMetaType::Double) {
          value = 0;
          mended = true;
        }
        insert->bind(i + 1, value);
      }
      if (mended) ++count.damagedAreas;
      if (insert->run()) {
        ++count.rowsRecovered;
        continue;
      }
      if (insert->error().number != kConstraintError) return insert->error();
      ++count.rowsRejected;  // garbage that breaks a NOT NULL or UNIQUE rule
      insert = std::make_unique<DatabaseStatement>(fresh_, insert_);
    }
    stopped = result == DatabaseStatement::Failed;
    return {};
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
  QList<bool> numbers_;  // per selected column: holds numbers
};

}  // namespace

AppError salvageTable(DatabaseConnection& damaged, DatabaseConnection& fresh, const QString& table,
                      const QStringList& columns, SalvageCount& count) {
  if (columns.isEmpty()) return {};
  return TableCopy(damaged, fresh, table, columns).run(count, pageCount(damaged) + 1);
}

}  // namespace tavlero
