#pragma once
// The tables and indexes the program makes in its three database files, and
// which of their columns hold numbers. A file holding anything else (another
// table, a trigger, a view, an index of its own or one only named like the
// program's), a main table made otherwise than the program makes it (a
// column missing, a row number that is not the row id, number columns
// declared as text), a value that is not a whole number in a whole-number
// column, text in a fraction column or more rows than the program ever keeps
// was not written by the program: it is damaged, and its repair keeps only
// what the program makes.

#include "platform/AppError.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace tavlero {

class DatabaseConnection;

// Damaged (3049) with what was found, or no error. Reads the schema and, for
// each number column, only the kinds of its values, never a whole text.
AppError checkKnownSchema(DatabaseConnection& db);

struct ForeignObject {
  QString type;  // "table", "index", "trigger", "view"
  QString name;
};

// The schema objects of the file that the program never makes in a file of
// its kind (the kind of the first of its main tables).
AppError foreignSchemaObjects(DatabaseConnection& db, std::vector<ForeignObject>& foreign);

// True when the program makes this schema object (type "table" or "index")
// in some file; the engine's own objects count as made.
bool isKnownSchemaObject(const QString& type, const QString& name);

// Whole: a whole number the program reads into 32 bits; WideWhole: a row
// number or a count that may pass that range.
enum class NumberKind { None, Whole, WideWhole, Fraction };

// What the column of the table holds: whole numbers, fractions or anything.
NumberKind numberColumnKind(const QString& table, const QString& column);
// True when the column of the table holds numbers.
bool isNumberColumn(const QString& table, const QString& column);

// A main table as the program makes it: Inpoot, Hall or Quotez.
struct ProgramTable {
  QString name;
  QString key;             // the row-number column, which is the row id
  QString create;          // its CREATE TABLE statement
  QStringList indexes;     // the CREATE INDEX statements of its indexes
  qint64 rowLimit = 0;     // the most rows it ever holds; 0: no limit
};
std::optional<ProgramTable> programTable(const QString& name);

// Runs the program's own statements for the main table `name` (the table,
// then its indexes) on db.
AppError createProgramTable(DatabaseConnection& db, const QString& name);

}  // namespace tavlero
