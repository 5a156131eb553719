#pragma once
// The tables and indexes the program makes in its three database files, and
// which of their columns hold numbers. A file holding anything else (another
// table, a trigger, a view, an index of its own) or a value that is not a
// number in a number column was not written by the program: it is damaged,
// and its repair keeps only what the program makes.

#include "platform/AppError.h"

#include <QString>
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

// True when the column of the table holds numbers.
bool isNumberColumn(const QString& table, const QString& column);

}  // namespace tavlero
