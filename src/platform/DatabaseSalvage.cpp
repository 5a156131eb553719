#include "platform/DatabaseSalvage.h"

#include "platform/DatabaseConnection.h"
#include "platform/DatabaseErrors.h"
#include "platform/DatabaseKnownSchema.h"
#include "platform/DatabasePassword.h"
#include "platform/DatabaseSalvageTable.h"
#include "platform/DatabaseStatement.h"

#include <QStringList>
#include <algorithm>
#include <sqlite3.h>

namespace tavlero {
namespace {

struct SchemaEntry {
  QString type;
  QString name;
  QString sql;
};

AppError readSchema(DatabaseConnection& damaged, std::vector<SchemaEntry>& schema) {
  DatabaseStatement query(damaged, QStringLiteral(
      "SELECT type, name, sql FROM sqlite_master WHERE type IN ('table', 'index') AND sql IS NOT NULL "
      "AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY type DESC, rowid"));
  while (query.step() == DatabaseStatement::Row)
    schema.push_back({query.value(0).toString(), query.value(1).toString(), query.value(2).toString()});
  if (query.ok()) return {};
  return databaseError(kDbNotRepairable,
                       QStringLiteral("The database '%1' is too badly damaged to be repaired.").arg(damaged.path()));
}

// The schema text comes from the damaged file: only a single plain CREATE TABLE
// or CREATE INDEX statement is run, in the fresh file. rebuilt tells whether it was.
AppError recreate(DatabaseConnection& fresh, const SchemaEntry& entry, bool& rebuilt) {
  const QString text = entry.sql.trimmed();
  const bool plain = text.startsWith(QLatin1String("CREATE TABLE "), Qt::CaseInsensitive) ||
                     text.startsWith(QLatin1String("CREATE INDEX "), Qt::CaseInsensitive) ||
                     text.startsWith(QLatin1String("CREATE UNIQUE INDEX "), Qt::CaseInsensitive);
  const QByteArray utf8 = text.toUtf8();
  sqlite3_stmt* statement = nullptr;
  const char* tail = nullptr;
  int rc = sqlite3_prepare_v2(fresh.handle(), utf8.constData(), -1, &statement, &tail);
  const bool single = rc == SQLITE_OK && statement && QByteArray(tail).trimmed().isEmpty();
  if (plain && single) rc = sqlite3_step(statement);
  sqlite3_finalize(statement);
  rebuilt = plain && single && rc == SQLITE_DONE;
  if (!plain || !single) return {};  // not ours to rebuild; its rows stay in the kept copy
  return rc == SQLITE_DONE ? AppError{} : fresh.engineFailure(rc);
}

QStringList columnsOf(DatabaseConnection& db, const QString& table) {
  QStringList columns;
  DatabaseStatement query(db, QStringLiteral("SELECT name FROM pragma_table_info(?1) ORDER BY cid"));
  query.bind(1, table);
  while (query.step() == DatabaseStatement::Row) columns << query.value(0).toString();
  return columns;
}

// The columns of the fresh table that the damaged one has too, in the fresh
// table's order: a column lost from the damaged table keeps its default.
QStringList commonColumns(DatabaseConnection& damaged, DatabaseConnection& fresh, const QString& table) {
  const QStringList had = columnsOf(damaged, table);
  QStringList columns;
  for (const QString& column : columnsOf(fresh, table))
    if (had.contains(column, Qt::CaseInsensitive)) columns << column;
  return columns;
}

bool tableExists(DatabaseConnection& fresh, const QString& table) {
  DatabaseStatement query(fresh, QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?1"));
  query.bind(1, table);
  return query.step() == DatabaseStatement::Row;
}

}  // namespace

AppError salvageDatabase(DatabaseConnection& damaged, DatabaseConnection& fresh, SalvageCount& count) {
  std::vector<SchemaEntry> schema;
  AppError error = readSchema(damaged, schema);
  // What the program never makes stays behind in the kept copy. A trigger or
  // view takes no table with it: names are matched within their kind.
  std::vector<ForeignObject> foreign;
  foreignSchemaObjects(damaged, foreign);
  std::erase_if(schema, [&count, &foreign](const SchemaEntry& entry) {
    const bool left = std::any_of(foreign.begin(), foreign.end(), [&entry](const ForeignObject& f) {
      return f.type == entry.type && f.name.compare(entry.name, Qt::CaseInsensitive) == 0;
    });
    if (left) ++count.damagedAreas;
    return left;
  });
  // A main table is made anew as the program makes it, whatever its text in
  // the damaged file: a copy of that text would copy its damage too.
  for (const SchemaEntry& entry : schema) {
    if (error.pending() || entry.type != QLatin1String("table")) continue;
    if (const auto table = programTable(entry.name)) {
      error = fresh.execute(table->create.toUtf8().constData());
      continue;
    }
    bool rebuilt = false;
    error = recreate(fresh, entry, rebuilt);
    if (!rebuilt) ++count.damagedAreas;  // a table left behind is a loss to report
  }
  for (const SchemaEntry& entry : schema) {
    if (error.pending()) break;
    if (entry.type != QLatin1String("table") || !tableExists(fresh, entry.name)) continue;
    SalvageCount tableCount;
    error = salvageTable(damaged, fresh, entry.name, commonColumns(damaged, fresh, entry.name), tableCount);
    if (entry.name != QLatin1String(kPasswordTable)) count.rowsRecovered += tableCount.rowsRecovered;
    count.damagedAreas += tableCount.damagedAreas;
    count.rowsRejected += tableCount.rowsRejected;
  }
  // Indexes last: they are rebuilt from the rows. A main table gets the
  // program's own; another index that the saved rows no longer satisfy is
  // left out rather than losing rows.
  for (const SchemaEntry& entry : schema) {
    if (error.pending() || entry.type != QLatin1String("table")) continue;
    if (const auto table = programTable(entry.name))
      for (const QString& index : table->indexes) fresh.execute(index.toUtf8().constData());
  }
  for (const SchemaEntry& entry : schema) {
    bool rebuilt = false;
    if (!error.pending() && entry.type == QLatin1String("index") && !isKnownSchemaObject(entry.type, entry.name))
      recreate(fresh, entry, rebuilt);
  }
  return error;
}

}  // namespace tavlero
