#pragma once
// A profile directory with a game database made from a definition whose
// every record is distinct, media files that exist, and scripted message
// boxes: the fixture of the game database tests.

#include "platform/DatabaseCreate.h"
#include "platform/MessageService.h"
#include "store/DatabaseAccess.h"
#include "store/DistinctDefinition.h"
#include "store/GameDatabase.h"
#include "store/PayRulesRevision.h"
#include "support/ScopedEnvironment.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace tavlero::test {

using namespace tavlero::slot;

class GameDatabaseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    environment.set("XDG_DATA_HOME", QFile::encodeName(home.filePath("data")));
    environment.set("XDG_CONFIG_HOME", QFile::encodeName(home.filePath("config")));
    environment.set("TAVLERO_SHARE_DIR", QFile::encodeName(programDir.path()));
    storeState().dataDirPrefix = profile.path() + "/";
    play() = PlayState{};
    original = distinctDefinition();
    // Media files that exist, so the load keeps their names.
    for (int n = soundFiles; n < midiFiles + kMidiFileCount; ++n) {
      original.gameStrings[n] = profile.filePath(QStringLiteral("media%1.wav").arg(n));
      QFile f(original.gameStrings[n]);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      f.write(QByteArray(2048, 'w'));
    }
    original.gameSettings[baseDataFlag] = 0;
    // Saved by this program with a return computed under its pay rules.
    original.gameSettings[dataFormatVersion] = kPayRulesFormatVersion;
  }
  QString dbPath() const { return profile.filePath("Slotdata.kvx"); }
  void createFile(const GameDefinition& def) { ASSERT_FALSE(CreateGameDatabase(dbPath(), def).pending()); }
  bool load() {
    game() = GameDefinition{};
    return LoadGameInputs();
  }
  // A Lorng cell as the file holds it, read with plain SQL.
  QVariant lorngRow(int row) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(QFile::encodeName(dbPath()).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "SELECT Lorng FROM Inpoot ORDER BY RowNumber LIMIT 1 OFFSET ?", -1, &st, nullptr);
    sqlite3_bind_int(st, 1, row - 1);
    QVariant value;
    if (sqlite3_step(st) == SQLITE_ROW)
      value = sqlite3_column_type(st, 0) == SQLITE_INTEGER ? QVariant(qlonglong(sqlite3_column_int64(st, 0)))
                                                           : QVariant(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))));
    sqlite3_finalize(st);
    sqlite3_close(db);
    return value;
  }
  // Runs plain SQL on the file, as a damaged or edited file would be made.
  void runSql(const QString& sql) {
    sqlite3* db = nullptr;
    sqlite3_open(QFile::encodeName(dbPath()).constData(), &db);
    ASSERT_EQ(sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
  }
  QStringList profileFiles() const { return QDir(profile.path()).entryList({QStringLiteral("*.kvx")}, QDir::Files, QDir::Name); }
  void setLorngRow(int row, const char* sqlValue) {
    sqlite3* db = nullptr;
    sqlite3_open(QFile::encodeName(dbPath()).constData(), &db);
    const QByteArray sql = QStringLiteral("UPDATE Inpoot SET Lorng = %1 WHERE RowNumber = "
                                          "(SELECT RowNumber FROM Inpoot ORDER BY RowNumber LIMIT 1 OFFSET %2)")
                               .arg(QString::fromLatin1(sqlValue)).arg(row - 1).toUtf8();
    ASSERT_EQ(sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
  }

  QTemporaryDir home, programDir, profile;
  ScopedEnvironment environment;
  GameDefinition original;
  ScopedScriptedMessages boxes;
};


}  // namespace tavlero::test
