#include "platform/DatabaseKnownSchema.h"

#include "platform/DatabaseConnection.h"
#include "platform/DatabaseErrors.h"
#include "platform/DatabasePassword.h"
#include "platform/DatabaseStatement.h"

#include <QRegularExpression>
#include <algorithm>
#include <vector>

namespace tavlero {
namespace {

struct KnownIndex {
  const char* name;
  const char* create;
};

struct KnownTable {
  const char* name;
  const char* key;
  const char* create;
  std::vector<KnownIndex> indexes;
  std::vector<const char*> wholeNumberColumns;
  std::vector<const char*> wideColumns;  // whole numbers past 32 bits: the key and long counts
  std::vector<const char*> fractionColumns;
  qint64 rowLimit;
};

// The game database, the Hall of Fame and the quote library: one main table
// each. A quote's position must fit a 16-bit scroll bar: at most 32,767 quotes.
const KnownTable kMainTables[] = {
    {"Inpoot", "RowNumber",
     "CREATE TABLE Inpoot (RowNumber INTEGER PRIMARY KEY, Bullean INTEGER NOT NULL DEFAULT 0, "
     "Lorng INTEGER, Streeng TEXT)",
     {}, {"RowNumber", "Bullean", "Lorng"}, {"RowNumber"}, {}, 0},
    {"Hall", "RowNumber",
     "CREATE TABLE Hall (RowNumber INTEGER PRIMARY KEY, Player TEXT, Game TEXT, Startcash INTEGER, "
     "Endcash INTEGER, Reason INTEGER, Date TEXT, Spintotal INTEGER, ReelChange INTEGER, "
     "SymbolChange INTEGER, GeneralChange INTEGER, StatsResets INTEGER, GameReplays INTEGER, SVOG REAL, "
     "VOG REAL, MonteCarlo INTEGER)",
     {},
     {"RowNumber", "Startcash", "Endcash", "Reason", "Spintotal", "ReelChange", "SymbolChange", "GeneralChange",
      "StatsResets", "GameReplays", "MonteCarlo"},
     {"RowNumber", "Spintotal"}, {"SVOG", "VOG"}, 0},
    {"Quotez", "id",
     "CREATE TABLE Quotez (id INTEGER PRIMARY KEY, Quotestr TEXT NOT NULL, "
     "Bmpindex INTEGER NOT NULL DEFAULT 0, Bmpfile BLOB)",
     // The library order, and the owner of a thumbnail among the few quotes sharing it.
     {{"Qorder", "CREATE INDEX Qorder ON Quotez (Quotestr COLLATE NOCASE, id)"},
      {"Qthumbnail", "CREATE INDEX Qthumbnail ON Quotez (Bmpindex)"}},
     {"id", "Bmpindex"}, {"id"}, {}, 32767},
};

// Rows checked for the kinds of their values at each end of a main table.
constexpr qint64 kValueCheckRows = 100'000;

bool sameName(const QString& name, const char* known) { return name.compare(QLatin1String(known), Qt::CaseInsensitive) == 0; }

const KnownTable* mainTable(const QString& name) {
  for (const KnownTable& table : kMainTables)
    if (sameName(name, table.name)) return &table;
  return nullptr;
}

const KnownIndex* knownIndex(const KnownTable& table, const QString& name) {
  for (const KnownIndex& index : table.indexes)
    if (sameName(name, index.name)) return &index;
  return nullptr;
}

bool listed(const std::vector<const char*>& columns, const QString& column) {
  return std::any_of(columns.begin(), columns.end(), [&column](const char* c) { return sameName(column, c); });
}

// Statement text as the engine keeps it, with the spacing and case that do
// not change what it makes taken out.
QString normalSql(const QString& sql) {
  static const QRegularExpression spaceAroundMarks(QStringLiteral("\\s*([(),])\\s*"));
  QString text = sql.simplified().toLower();
  return text.replace(spaceAroundMarks, QStringLiteral("\\1"));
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
  QString sql;
};

// A declared type whose values the engine keeps as numbers (the engine's
// rules of column affinity): text or no type turns numbers into text.
bool declaredAsNumber(const QString& declared) {
  const QString type = declared.toUpper();
  if (type.contains(QLatin1String("INT"))) return true;
  if (type.isEmpty() || type.contains(QLatin1String("CHAR")) || type.contains(QLatin1String("CLOB")) ||
      type.contains(QLatin1String("TEXT")) || type.contains(QLatin1String("BLOB")))
    return false;
  return true;
}

// The test that finds a value the program never stores in a column of this
// kind; a number read into 32 bits that does not fit them is such a value.
QString numberTest(NumberKind kind) {
  switch (kind) {
    case NumberKind::Whole:
      return QStringLiteral("(typeof(%1) NOT IN ('integer', 'null') OR %1 NOT BETWEEN -2147483648 AND 2147483647)");
    case NumberKind::WideWhole:
      return QStringLiteral("typeof(%1) NOT IN ('integer', 'null')");
    default:
      return QStringLiteral("typeof(%1) IN ('text', 'blob')");
  }
}

// The columns of the table as the program makes it, named in its statement
// as "(name type ..., name type ...)".
QStringList programColumns(const KnownTable& table) {
  const QString create = QLatin1String(table.create);
  const qsizetype from = create.indexOf(QLatin1Char('(')) + 1;
  const QString definitions = create.mid(from, create.lastIndexOf(QLatin1Char(')')) - from);
  QStringList columns;
  for (const QString& definition : definitions.split(QLatin1Char(',')))
    columns << definition.trimmed().section(QLatin1Char(' '), 0, 0);
  return columns;
}

// The table is made as the program makes it: it has every column the
// program reads and writes (found here, at every open, rather than by each
// reader at each use), its row number is its row id and its number columns
// keep numbers.
AppError checkTableShape(DatabaseConnection& db, const KnownTable& table, QStringList& numberTests) {
  const QString name = QLatin1String(table.name);
  DatabaseStatement columns(db, QStringLiteral("SELECT name, type, pk FROM pragma_table_info(?1)"));
  columns.bind(1, name);
  int keys = 0;
  bool keyIsInteger = false;
  QStringList missing = programColumns(table);
  while (columns.step() == DatabaseStatement::Row) {
    const QString column = columns.value(0).toString();
    const QString type = columns.value(1).toString();
    missing.removeIf([&column](const QString& known) { return known.compare(column, Qt::CaseInsensitive) == 0; });
    if (columns.value(2).toInt() > 0) ++keys;
    if (sameName(column, table.key))
      keyIsInteger = columns.value(2).toInt() == 1 && type.compare(QLatin1String("INTEGER"), Qt::CaseInsensitive) == 0;
    const NumberKind kind = numberColumnKind(name, column);
    if (kind == NumberKind::None) continue;
    if (!declaredAsNumber(type))
      return damaged(db, QStringLiteral("the column %1 of its table %2 does not keep numbers").arg(column, name));
    numberTests << numberTest(kind).arg(sqlIdentifier(column));
  }
  if (!columns.ok()) return columns.error();
  if (!missing.isEmpty())
    return damaged(db, QStringLiteral("its table %1 has no column %2").arg(name, missing.front()));
  // The program's tables all have row ids, in the row-number column.
  const bool hasRowid = DatabaseStatement(db, QStringLiteral("SELECT rowid FROM %1 LIMIT 0").arg(sqlIdentifier(name))).ok();
  if (!hasRowid || !keyIsInteger || keys != 1)
    return damaged(db, QStringLiteral("the rows of its table %1 are not numbered as the program numbers them").arg(name));
  return {};
}

// Counts no further than one row past the limit.
AppError checkRowLimit(DatabaseConnection& db, const KnownTable& table) {
  if (table.rowLimit <= 0) return {};
  const QString name = QLatin1String(table.name);
  DatabaseStatement query(db, QStringLiteral("SELECT count(*) FROM (SELECT 1 FROM %1 LIMIT ?1)").arg(sqlIdentifier(name)));
  query.bind(1, table.rowLimit + 1);
  if (query.step() != DatabaseStatement::Row) return damaged(db, QStringLiteral("its table %1 cannot be read").arg(name));
  if (query.value(0).toLongLong() > table.rowLimit)
    return damaged(db, QStringLiteral("its table %1 holds more than %2 rows").arg(name).arg(table.rowLimit));
  return {};
}

// The first row of a number column holding what the program never stores
// there; the tests read a value's kind and a whole number, never a whole text.
AppError checkNumberColumns(DatabaseConnection& db, const KnownTable& table) {
  QStringList tests;
  if (const AppError error = checkTableShape(db, table, tests); error.pending()) return error;
  if (const AppError error = checkRowLimit(db, table); error.pending()) return error;
  if (tests.isEmpty()) return {};
  const QString name = QLatin1String(table.name);
  const QString where = tests.join(QStringLiteral(" OR "));
  // A table far longer than the program's own files is checked at both
  // ends, where the program's first and latest rows are, so that any file
  // opens at once; its readers take a value of the wrong kind as they find it.
  DatabaseStatement query(db, QStringLiteral("SELECT k FROM (SELECT rowid AS k, * FROM %1 ORDER BY rowid LIMIT ?1) WHERE %2 "
                                             "UNION ALL "
                                             "SELECT k FROM (SELECT rowid AS k, * FROM %1 ORDER BY rowid DESC LIMIT ?1) WHERE %2 "
                                             "LIMIT 1")
                                  .arg(sqlIdentifier(name), where));
  query.bind(1, kValueCheckRows);
  const DatabaseStatement::StepResult step = query.step();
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
    if (knownIndex(table, name)) return true;
  return false;
}

NumberKind numberColumnKind(const QString& table, const QString& column) {
  const KnownTable* known = mainTable(table);
  if (!known) return NumberKind::None;
  if (listed(known->wholeNumberColumns, column))
    return listed(known->wideColumns, column) ? NumberKind::WideWhole : NumberKind::Whole;
  if (listed(known->fractionColumns, column)) return NumberKind::Fraction;
  return NumberKind::None;
}

bool isNumberColumn(const QString& table, const QString& column) {
  return numberColumnKind(table, column) != NumberKind::None;
}

std::optional<ProgramTable> programTable(const QString& name) {
  const KnownTable* known = mainTable(name);
  if (!known) return std::nullopt;
  ProgramTable table{QLatin1String(known->name), QLatin1String(known->key), QLatin1String(known->create), {},
                     known->rowLimit};
  for (const KnownIndex& index : known->indexes) table.indexes << QLatin1String(index.create);
  return table;
}

AppError createProgramTable(DatabaseConnection& db, const QString& name) {
  const KnownTable* known = mainTable(name);
  if (!known) return databaseError(kDbEngineErrorBase, QStringLiteral("No table %1 is made by the program.").arg(name));
  AppError error = db.execute(known->create);
  for (const KnownIndex& index : known->indexes)
    if (!error.pending()) error = db.execute(index.create);
  return error;
}

AppError foreignSchemaObjects(DatabaseConnection& db, std::vector<ForeignObject>& foreign) {
  std::vector<SchemaObject> objects;
  DatabaseStatement query(db, QStringLiteral("SELECT type, name, tbl_name, sql FROM sqlite_master ORDER BY rowid"));
  while (query.step() == DatabaseStatement::Row)
    objects.push_back({query.value(0).toString(), query.value(1).toString(), query.value(2).toString(),
                       query.value(3).toString()});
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
      // An index is the program's only as the program makes it, on the table
      // it was made for, in the file that table makes: one only named like it
      // (unique, say) would refuse the program's own writes.
      const KnownIndex* index = kind ? knownIndex(*kind, object.name) : nullptr;
      made = index && sameName(object.table, kind->name) &&
             normalSql(object.sql) == normalSql(QLatin1String(index->create));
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
