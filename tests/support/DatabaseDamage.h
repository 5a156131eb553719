#pragma once
// Seeded damage to a database file for the fuzz tests: bytes flipped, a page
// overwritten, the file cut short, a header field changed, or one of the
// caller's statements (odd values, lost rows, foreign schema objects) run on
// the file through a plain engine connection.

#include "platform/DatabaseTestFiles.h"

#include <QFileInfo>
#include <QStringList>
#include <algorithm>
#include <functional>
#include <random>
#include <vector>

namespace tavlero::test {

class DatabaseDamage {
 public:
  using Statement = std::function<QString(DatabaseDamage&)>;

  DatabaseDamage(QString file, unsigned seed) : file_(std::move(file)), random_(seed) {}

  const QString& file() const { return file_; }

  int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

  // A value for a cell: empty, text, bytes, the edges of the number ranges, a
  // fraction, a long text, or an ordinary number.
  QString oddValue() {
    switch (pick(0, 7)) {
      case 0: return QStringLiteral("NULL");
      case 1: return QStringLiteral("'text'");
      case 2: return QStringLiteral("x'00ff10'");
      case 3: return QStringLiteral("9223372036854775807");
      case 4: return QStringLiteral("-2147483648");
      case 5: return QStringLiteral("1.5e300");
      case 6: return QStringLiteral("printf('%.*c', %1, 'x')").arg(pick(1, 200000));
      default: return QString::number(pick(-100, 100000));
    }
  }

  // One damage chosen by the seed: one of four to the bytes, or one of the statements.
  void apply(const std::vector<Statement>& statements) {
    const int kind = pick(0, 3 + static_cast<int>(statements.size()));
    switch (kind) {
      case 0: flipBytes(); break;
      case 1: damagePage(file_, pick(1, std::max(pages(), 1)), 4096); break;
      case 2: QFile(file_).resize(pick(0, static_cast<int>(QFileInfo(file_).size()) - 1)); break;
      case 3: setFileByte(file_, pick(0, 1) ? 18 + pick(0, 1) : 21 + pick(0, 2), static_cast<char>(pick(0, 255))); break;
      default: sql(statements[static_cast<std::size_t>(kind - 4)](*this)); break;
    }
  }

 private:
  int pages() const { return static_cast<int>(QFileInfo(file_).size() / 4096); }
  void flipBytes() {
    QByteArray bytes = fileBytes(file_);
    for (int i = pick(1, 8); i > 0; --i)
      bytes[pick(100, static_cast<int>(bytes.size()) - 1)] ^= static_cast<char>(pick(1, 255));
    writeFileBytes(file_, bytes);
  }
  void sql(const QString& statement) {
    sqlite3* db = nullptr;
    sqlite3_open(QFile::encodeName(file_).constData(), &db);
    sqlite3_exec(db, statement.toUtf8().constData(), nullptr, nullptr, nullptr);
    sqlite3_close(db);
  }

  QString file_;
  std::mt19937 random_;
};

// Statements that add what the program never makes to a file whose main table is `table`.
inline std::vector<DatabaseDamage::Statement> foreignSchemaDamage(const QString& table, const QString& keyColumn) {
  return {
      [table](DatabaseDamage&) {
        return QStringLiteral("CREATE TRIGGER Stop BEFORE INSERT ON %1 BEGIN SELECT RAISE(ABORT, 'no'); END").arg(table);
      },
      [table](DatabaseDamage&) { return QStringLiteral("CREATE VIEW Everything AS SELECT * FROM %1").arg(table); },
      [](DatabaseDamage&) { return QStringLiteral("CREATE TABLE Notes (Text TEXT); INSERT INTO Notes VALUES ('x')"); },
      [table, keyColumn](DatabaseDamage&) { return QStringLiteral("CREATE UNIQUE INDEX Mine ON %1 (%2)").arg(table, keyColumn); },
  };
}

// The main table `table` made anew from its own columns and rows, each
// column declared by `declare(name, declared type, is the key)`, with
// `suffix` after the column list (" WITHOUT ROWID", say).
inline QString rebuiltTable(const QString& file, const QString& table,
                            const std::function<QString(const QString&, const QString&, bool)>& declare,
                            const QString& suffix = QString()) {
  const QString info = QStringLiteral("SELECT name, type, pk FROM pragma_table_info('%1')").arg(table);
  QStringList columns;
  for (const QVariantList& column : rawQuery(file, info.toUtf8().constData()))
    columns << column[0].toString() + QLatin1Char(' ') +
                   declare(column[0].toString(), column[1].toString(), column[2].toInt() == 1);
  return QStringLiteral("CREATE TABLE Rebuilt (%1)%2; INSERT INTO Rebuilt SELECT * FROM %3; DROP TABLE %3; "
                        "ALTER TABLE Rebuilt RENAME TO %3;")
      .arg(columns.join(QStringLiteral(", ")), suffix, table);
}

// What makes a file's main table other than the program makes it: a trigger
// named like it, number columns declared as text, a row number kept as text,
// a table without row ids, a number no whole-number column can hold, an
// index named like the program's own but unique, and more rows than the
// program keeps (`extraRows` adds them).
struct MainTableShape {
  QString table;
  QString key;
  QString wholeNumberColumn;
  QString ownIndex;  // empty: the table has none
  QString extraRows;
};

inline std::vector<DatabaseDamage::Statement> mainTableDamage(const MainTableShape& shape) {
  std::vector<DatabaseDamage::Statement> statements = {
      [shape](DatabaseDamage&) {
        return QStringLiteral("CREATE TRIGGER %1 AFTER UPDATE ON %1 BEGIN SELECT 1; END").arg(shape.table);
      },
      [shape](DatabaseDamage& d) {
        return rebuiltTable(d.file(), shape.table, [](const QString&, const QString& type, bool key) {
          if (key) return QStringLiteral("INTEGER PRIMARY KEY");
          return type.contains(QLatin1String("INT")) || type.contains(QLatin1String("REAL")) ? QStringLiteral("TEXT") : type;
        });
      },
      [shape](DatabaseDamage& d) {
        return rebuiltTable(d.file(), shape.table,
                            [](const QString&, const QString& type, bool key) { return key ? QStringLiteral("TEXT") : type; });
      },
      [shape](DatabaseDamage& d) {
        return rebuiltTable(
            d.file(), shape.table,
            [](const QString&, const QString& type, bool key) { return key ? QStringLiteral("INTEGER PRIMARY KEY") : type; },
            QStringLiteral(" WITHOUT ROWID"));
      },
      [shape](DatabaseDamage& d) {
        return QStringLiteral("UPDATE %1 SET %2 = 1e308 WHERE %3 = (SELECT min(%3) + %4 FROM %1)")
            .arg(shape.table, shape.wholeNumberColumn, shape.key)
            .arg(d.pick(0, 3));
      },
      [shape](DatabaseDamage&) { return shape.extraRows; },
  };
  if (!shape.ownIndex.isEmpty())
    statements.push_back([shape](DatabaseDamage&) {
      return QStringLiteral("DROP INDEX IF EXISTS %1; CREATE UNIQUE INDEX %1 ON %2 (%3)").arg(shape.ownIndex, shape.table, shape.key);
    });
  return statements;
}

}  // namespace tavlero::test
