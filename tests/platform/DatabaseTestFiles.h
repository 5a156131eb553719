#pragma once
// Fixture databases for the database tests, made with the database layer
// itself in a temporary directory: no binary fixture files. Also the real
// conditions the layer must meet: damaged pages, a file held by another
// process, foreign and write-protected files.

#include "platform/DatabaseConnection.h"
#include "platform/DatabaseCreate.h"
#include "platform/DatabaseInpootTable.h"
#include "platform/DatabasePassword.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <csignal>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tavlero::test {

inline QByteArray fileBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline void writeFileBytes(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(bytes);
}

// A database of the program at `path` holding Inpoot with `rows` rows whose
// Lorng is the row number times 10 and Streeng "text <row>".
inline void makeInpootDatabase(const QString& path, int rows, const QString& password = databasePassword()) {
  ASSERT_FALSE(createDatabaseFile(path, password).pending());
  DatabaseConnection db;
  ASSERT_FALSE(db.openExclusive(path, password).pending());
  ASSERT_FALSE(createInpootTable(db, 0).pending());
  ASSERT_FALSE(db.execute("BEGIN").pending());
  for (int row = 1; row <= rows; ++row)
    ASSERT_FALSE(appendInpootRow(db, row % 2, row * 10, QStringLiteral("text %1").arg(row)).pending());
  ASSERT_FALSE(db.execute("COMMIT").pending());
}

// Runs a statement on a plain engine connection (not the layer's), for
// looking at a file as it is.
inline QList<QVariantList> rawQuery(const QString& path, const char* sql) {
  QList<QVariantList> rows;
  sqlite3* db = nullptr;
  sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK) {
    while (sqlite3_step(statement) == SQLITE_ROW) {
      QVariantList row;
      for (int i = 0; i < sqlite3_column_count(statement); ++i) {
        if (sqlite3_column_type(statement, i) == SQLITE_NULL)
          row << QVariant();
        else if (sqlite3_column_type(statement, i) == SQLITE_INTEGER)
          row << QVariant(static_cast<qlonglong>(sqlite3_column_int64(statement, i)));
        else
          row << QVariant(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, i))));
      }
      rows << row;
    }
  }
  sqlite3_finalize(statement);
  sqlite3_close(db);
  return rows;
}

// Runs statements on a plain engine connection (not the layer's), as
// another program changing the file would.
inline void rawExec(const QString& path, const QByteArray& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
  char* message = nullptr;
  const int rc = sqlite3_exec(db, sql.constData(), nullptr, nullptr, &message);
  const std::string why = message ? message : "";
  sqlite3_free(message);
  sqlite3_close(db);
  ASSERT_EQ(rc, SQLITE_OK) << why;
}

// Page numbers of the leaf pages of a table, in key order (the engine's page
// statistics).
inline QList<int> leafPages(const QString& path, const char* table) {
  const QString sql = QStringLiteral("SELECT pageno FROM dbstat WHERE name = '%1' AND pagetype = 'leaf' ORDER BY path")
                          .arg(QString::fromLatin1(table));
  QList<int> pages;
  for (const QVariantList& row : rawQuery(path, sql.toUtf8().constData())) pages << row[0].toInt();
  return pages;
}

// Overwrites one page (1-based) of a database file with garbage, as a bad
// disk sector would.
inline void damagePage(const QString& path, int page, int pageSize = 4096) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadWrite));
  ASSERT_TRUE(file.seek(static_cast<qint64>(page - 1) * pageSize));
  file.write(QByteArray(pageSize, '\xA5'));
}

// Sets one byte of a file in place (a damaged header field, say).
inline void setFileByte(const QString& path, qint64 offset, char value) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadWrite));
  ASSERT_TRUE(file.seek(offset));
  ASSERT_EQ(file.write(&value, 1), 1);
}

// The root page of a table.
inline int rootPage(const QString& path, const char* table) {
  const QString sql = QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name = '%1'").arg(QString::fromLatin1(table));
  const auto rows = rawQuery(path, sql.toUtf8().constData());
  return rows.isEmpty() ? 0 : rows[0][0].toInt();
}

// Points child `cell` (0-based) of the interior table page `page` at `child`,
// as a damaged pointer would. The page must not be page 1.
inline void pointChildAt(const QString& path, int page, int cell, int child, int pageSize = 4096) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadWrite));
  const qint64 start = static_cast<qint64>(page - 1) * pageSize;
  ASSERT_TRUE(file.seek(start));
  const QByteArray header = file.read(12);
  ASSERT_EQ(static_cast<unsigned char>(header[0]), 0x05) << "not an interior table page";
  ASSERT_LT(cell, (static_cast<unsigned char>(header[3]) << 8) | static_cast<unsigned char>(header[4]));
  ASSERT_TRUE(file.seek(start + 12 + 2 * cell));
  const QByteArray pointer = file.read(2);
  const int offset = (static_cast<unsigned char>(pointer[0]) << 8) | static_cast<unsigned char>(pointer[1]);
  const char number[4] = {static_cast<char>(child >> 24), static_cast<char>(child >> 16), static_cast<char>(child >> 8),
                          static_cast<char>(child)};
  ASSERT_TRUE(file.seek(start + offset));
  ASSERT_EQ(file.write(number, 4), 4);
}

// A nearly full disk for the life of the object: no file of this process can
// grow past `bytes` (a write there fails with EFBIG instead of ending the
// process).
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    previous_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = saved_;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, previous_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit saved_{};
  void (*previous_)(int) = SIG_DFL;
};

// Holds a database open in a child process until released or destroyed. The
// child uses the engine directly, as another program would.
class DatabaseHolderProcess {
 public:
  explicit DatabaseHolderProcess(const QString& path) {
    const QByteArray file = path.toUtf8();
    int ready[2];
    int release[2];
    if (pipe(ready) != 0 || pipe(release) != 0) return;
    child_ = fork();
    if (child_ == 0) {
      close(ready[0]);
      close(release[1]);  // else the child's own copy keeps the release pipe open
      sqlite3* db = nullptr;
      const bool held = sqlite3_open_v2(file.constData(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
                        sqlite3_exec(db, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; COMMIT", nullptr,
                                     nullptr, nullptr) == SQLITE_OK;
      const char answer = held ? 'y' : 'n';
      [[maybe_unused]] ssize_t n = write(ready[1], &answer, 1);
      char byte;
      n = read(release[0], &byte, 1);  // returns when the parent closes its end
      _exit(0);
    }
    close(ready[1]);
    close(release[0]);
    releaseFd_ = release[1];
    char answer = 'n';
    if (read(ready[0], &answer, 1) == 1) holding_ = answer == 'y';
    close(ready[0]);
  }
  ~DatabaseHolderProcess() { release(); }
  DatabaseHolderProcess(const DatabaseHolderProcess&) = delete;
  DatabaseHolderProcess& operator=(const DatabaseHolderProcess&) = delete;
  bool holding() const { return holding_; }
  void release() {
    if (releaseFd_ >= 0) close(releaseFd_);
    releaseFd_ = -1;
    if (child_ > 0) waitpid(child_, nullptr, 0);
    child_ = -1;
    holding_ = false;
  }

 private:
  pid_t child_ = -1;
  int releaseFd_ = -1;
  bool holding_ = false;
};

}  // namespace tavlero::test
