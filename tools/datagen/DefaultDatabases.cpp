/*
 * Builds each shipped database afresh in a temporary directory and compares it with the file under
 * the given directory, both read as plain text through SQLite. The write path replaces the files
 * that differ and returns 1 on a failure; the check path prints their names and returns 1 on a
 * difference. One table of names and makers drives both, and the scratch files last until the
 * function returns.
 */
#include "DefaultDatabases.h"

#include "DefaultGame.h"
#include "platform/DatabaseConnection.h"
#include "platform/DatabaseCreate.h"
#include "platform/DatabaseKnownSchema.h"
#include "platform/DatabasePassword.h"
#include "store/GameDatabase.h"

#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>
#include <sqlite3.h>

namespace tavlero::datagen {
namespace {

AppError makeGameDatabase(const QString& path) { return CreateGameDatabase(path, defaultGame()); }

// Closes the connection before removing the file, so a table that cannot be made leaves no
// half-made database. The first error is the one returned.
AppError makeHallOfFame(const QString& path) {
  AppError error = createDatabaseFile(path);
  if (error.pending()) return error;
  DatabaseConnection db;
  error = db.openExclusive(path, databasePassword());
  if (!error.pending()) error = createProgramTable(db, QStringLiteral("Hall"));
  db.close();
  if (error.pending()) QFile::remove(path);
  return error;
}

struct ShippedDatabase {
  const char* name;
  std::function<AppError(const QString&)> make;
};

// A name is both the label printed and the path below the target directory; Default must already
// exist there, since nothing here makes it.
const ShippedDatabase kDatabases[] = {
    {"Default/Slotdata.kvx", makeGameDatabase},
    {"Hallfame.kvx", makeHallOfFame},
};

// Every table but the password check, with its schema and rows, as text.
QByteArray tablesOf(const QString& path) {
  sqlite3* db = nullptr;
  QByteArray content;
  // A missing or unopenable file yields empty text, which differs from a database with tables.
  // SQLite can hand back a handle even on failure, hence the close.
  if (!QFile::exists(path) ||
      sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    sqlite3_close(db);
    return content;
  }
  sqlite3_stmt* tables = nullptr;
  sqlite3_prepare_v2(db, "SELECT name, sql FROM sqlite_master WHERE type = 'table' ORDER BY name", -1, &tables,
                     nullptr);
  // A failed prepare leaves the statement null: the loop is skipped and finalize does nothing.
  while (tables && sqlite3_step(tables) == SQLITE_ROW) {
    const QByteArray name = reinterpret_cast<const char*>(sqlite3_column_text(tables, 0));
    if (name == kPasswordTable) continue;
    content += reinterpret_cast<const char*>(sqlite3_column_text(tables, 1)) + QByteArray("\n");
    sqlite3_stmt* rows = nullptr;
    sqlite3_prepare_v2(db, ("SELECT * FROM \"" + name + "\" ORDER BY 1").constData(), -1, &rows, nullptr);
    while (rows && sqlite3_step(rows) == SQLITE_ROW) {
      // A NULL value reads as an empty field: 1, NULL, x becomes 1||x|.
      for (int c = 0; c < sqlite3_column_count(rows); ++c)
        content += QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(rows, c))) + '|';
      content += '\n';
    }
    sqlite3_finalize(rows);
  }
  sqlite3_finalize(tables);
  sqlite3_close(db);
  return content;
}

// Makes the database in a scratch directory; returns its path, or empty.
QString makeScratch(const ShippedDatabase& database, const QTemporaryDir& scratch) {
  // Flattened to Default_Slotdata.kvx, since the scratch directory has no subdirectories.
  const QString path = scratch.path() + QLatin1Char('/') + QString::fromLatin1(database.name).replace('/', '_');
  const AppError error = database.make(path);
  if (!error.pending()) return path;
  std::fprintf(stderr, "cannot make %s: %s (%d)\n", database.name, qPrintable(error.description), error.number);
  return {};
}

}  // namespace

int writeDatabases(const QString& directory) {
  QTemporaryDir scratch;
  int failures = 0;
  for (const ShippedDatabase& database : kDatabases) {
    const QString target = directory + QLatin1Char('/') + QLatin1String(database.name);
    const QString made = makeScratch(database, scratch);
    if (made.isEmpty()) {
      ++failures;
      continue;
    }
    // Equal tables leave the file untouched; the fresh salt would otherwise change its bytes on
    // each run.
    if (tablesOf(made) == tablesOf(target)) continue;
    // The old file stays until the new one is complete beside it.
    const QString fresh = target + QStringLiteral(".new");
    // QFile::copy refuses to overwrite, so a leftover from an interrupted run must go first.
    QFile::remove(fresh);
    if (!QFile::copy(made, fresh) || std::rename(QFile::encodeName(fresh), QFile::encodeName(target)) != 0) {
      QFile::remove(fresh);
      std::fprintf(stderr, "cannot write %s\n", qPrintable(target));
      ++failures;
      continue;
    }
    std::printf("wrote %s\n", database.name);
  }
  return failures ? 1 : 0;
}

int checkDatabases(const QString& directory) {
  QTemporaryDir scratch;
  int differing = 0;
  for (const ShippedDatabase& database : kDatabases) {
    const QString made = makeScratch(database, scratch);
    if (!made.isEmpty() && tablesOf(made) == tablesOf(directory + QLatin1Char('/') + QLatin1String(database.name)))
      continue;
    std::printf("differs: %s\n", database.name);
    ++differing;
  }
  return differing ? 1 : 0;
}

}  // namespace tavlero::datagen
