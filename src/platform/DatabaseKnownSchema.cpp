#include "platform/DatabaseKnownSchema.h"

#include "platform/DatabaseConnection.h"
#include "platform/DatabaseErrors.h"
#include "platform/DatabasePassword.h"
#include "platform/DatabaseStatement.h"

#include <QStringList>
#include <algorithm>
#include <vector>

namespace tavlero {
namespace {

struct KnownTable {
  const char* name;
  std::vector<const char*> indexes;
  std::vector<const char*> numberColumns;
};

// The game database, the Hall of Fame and the quote library: one main table each.
const KnownTable kMainTables[] = {
    {"Inpoot", {}, {"RowNumber", "Bullean", "Lorng"}},
    {"Hall",
     {},
     {"RowNumber", "Startcash", "Endcash", "Reason", "Spintotal", "ReelChange", "SymbolChange", "GeneralChange",
      "StatsResets", "GameReplays", "SVOG", "VOG", "MonteCarlo"}},
    {"Quotez", {"Qorder", "Qthumbnail"}, {"id", "Bmpindex"}},
};

const KnownTable* mainTable(const QString& name) {
  for (const KnownTable& table : kMainTables)
    if (name.compare(QLatin1String(table.name), Qt::CaseInsensitive) == 0) return &table;
  return nullptr;
}

bool engineObject(const QString& type, const QString& name) {
  return (type == QLatin1String("table") || type == QLatin1String("index")) &&
         name.startsWith(QLatin1String("sqlite_"), Qt::CaseInsensitive);
}

AppError damaged(const DatabaseConnection& db, const QString& what) {
  return databaseError(kDbDamaged, QStringLiteral("The database '%1' is damaged: %2.").arg(db.path(), what));
}

struct SchemaObject {
  QString type;
  QString name;
  QString table;
};

// The first row of a number column holding text or bytes; typeof() reads a
// value's kind from the row header, never the value itself.
AppError checkNumberColumns(DatabaseConnection& db, const KnownTable& table) {
  // Only the columns the file has: a missing one is for the table's readers to report.
  DatabaseStatement columns(db, QStringLiteral("SELECT name FROM pragma_table_info(?1)"));
  columns.bind(1, QString::fromLatin1(table.name));
  QStringList tests;
  while (columns.step() == DatabaseStatement::Row) {
    const QString column = columns.value(0).toString();
    if (isNumberColumn(QLatin1String(table.name), column))
      tests << QStringLiteral("typeof(%1) IN ('text', 'blob')").arg(sqlIdentifier(column));
  }
  if (!columns.ok()) return columns.error();
  if (tests.isEmpty()) return {};
  const QString name = QLatin1String(table.name);
  DatabaseStatement query(db, QStringLiteral("SELECT rowid FROM %1 WHERE %2 LIMIT 1")
                                  .arg(sqlIdentifier(name), tests.join(QStringLiteral(" OR "))));
  const DatabaseStatement::StepResult step = query.step();
  // The program's tables all have row ids: one without is not of its making.
  if (step == DatabaseStatement::Failed) return damaged(db, QStringLiteral("its table %1 cannot be read").arg(name));
  if (step == DatabaseStatement::Row)
    return damaged(db, QStringLiteral("row %1 of table %2 holds a value that is not a number in a number column")
                           .arg(query.value(0).toLongLong())
                           .arg(name));
  return {};
}

}  // namespace

bool isKnownSchemaObject(const QString& type, const QString& name) {
  if (engineObject(type, name)) return true;
  if (type == QLatin1String("table"))
    return mainTable(name) || name.compare(QLatin1String(kPasswordTable), Qt::CaseInsensitive) == 0;
  if (type != QLatin1String("index")) return false;
  for (const KnownTable& table : kMainTables)
    for (const char* index : table.indexes)
      if (name.compare(QLatin1String(index), Qt::CaseInsensitive) == 0) return true;
  return false;
}

bool isNumberColumn(const QString& table, const QString& column) {
  const KnownTable* known = mainTable(table);
  if (!known) return false;
  for (const char* number : known->numberColumns)
    if (column.compare(QLatin1String(number), Qt::CaseInsensitive) == 0) return true;
  return false;
}

AppError foreignSchemaObjects(DatabaseConnection& db, std::vector<ForeignObject>& foreign) {
  std::vector<SchemaObject> objects;
  DatabaseStatement query(db, QStringLiteral("SELECT type, name, tbl_name FROM sqlite_master ORDER BY rowid"));
  while (query.step() == DatabaseStatement::Row)
    objects.push_back({query.value(0).toString(), query.value(1).toString(), query.value(2).toString()});
  if (!query.ok()) return query.error();

  // The file is of the kind of the first main table it holds.
  const KnownTable* kind = nullptr;
  for (const SchemaObject& object : objects)
    if (!kind && object.type == QLatin1String("table")) kind = mainTable(object.name);
  for (const SchemaObject& object : objects) {
    if (engineObject(object.type, object.name)) continue;
    bool made = isKnownSchemaObject(object.type, object.name);
    if (made && object.type == QLatin1String("table")) made = !mainTable(object.name) || mainTable(object.name) == kind;
    if (made && object.type == QLatin1String("index")) {
      // An index belongs to the table it was made for, in the file that table makes.
      made = kind && object.table.compare(QLatin1String(kind->name), Qt::CaseInsensitive) == 0 &&
             std::any_of(kind->indexes.begin(), kind->indexes.end(), [&object](const char* index) {
               return object.name.compare(QLatin1String(index), Qt::CaseInsensitive) == 0;
             });
    }
    if (!made) foreign.push_back({object.type, object.name});
  }
  return {};
}

AppError checkKnownSchema(DatabaseConnection& db) {
  std::vector<ForeignObject> foreign;
  if (const AppError error = foreignSchemaObjects(db, foreign); error.pending()) return error;
  if (!foreign.empty())
    return damaged(db, QStringLiteral("it holds the %1 \"%2\", which the program never makes there")
                           .arg(foreign.front().type, foreign.front().name));
  DatabaseStatement query(db, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY rowid"));
  while (query.step() == DatabaseStatement::Row)
    if (const KnownTable* table = mainTable(query.value(0).toString())) return checkNumberColumns(db, *table);
  return query.error();
}

}  // namespace tavlero
