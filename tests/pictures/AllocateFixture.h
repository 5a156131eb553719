#pragma once
// Allocate in a scratch world: a current profile with its game database, a
// save directory that may hold a previous game and a Hall of Fame, scripted
// boxes, and the Hall rows read back with SQLite.

#include "app/AppTestSupport.h"
#include "pictures/AllocateCommand.h"
#include "pictures/ReelPictureState.h"
#include "platform/DatabaseConnection.h"
#include "platform/DatabasePassword.h"
#include "platform/MessageService.h"
#include "store/DatabaseAccess.h"
#include "store/GameDatabase.h"
#include "store/GameRecords.h"
#include "store/HallOfFame.h"
#include "store/InpootLayout.h"
#include "store/SettingSlots.h"
#include "support/ScopedEnvironment.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace tavlero::pictures::test {

inline const QDate kToday(2026, 12, 14);

class AllocateFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    tavlero::test::guiApplication();
    game() = GameDefinition{};
    play() = PlayState{};
    storeState() = StoreState{};
    environment.set("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toUtf8());
    storeState().dataDirPrefix = data.path() + QLatin1Char('/');
    game().gameSettings[slot::dataFormatVersion] = inpoot::kCurrentLayoutVersion;
    game().gameStrings[slot::gameTitle] = QStringLiteral("Current");
    ASSERT_FALSE(CreateGameDatabase(data.filePath(QStringLiteral("Slotdata.kvx")), game()).pending());
    state.saveDirectory = save.path();
    state.saveDirPreexisting = true;
    for (int k = 0; k < 3; ++k) {
      QImage image(40, 40, QImage::Format_RGB32);  // over 1 KB as a file, so it counts as present
      image.fill(qRgb(60 * k, 10, 200 - 50 * k));
      pictures.push_back(image);
      state.board.claim(k + 1);
      state.board.markFilled(k + 1);
    }
  }
  void TearDown() override {
    releaseDatabaseSession();
    setCompactionFaultForTesting({});
  }

  // A previous game in the save directory, of the current layout.
  static GameDefinition previousGame() {
    GameDefinition g;
    g.gameSettings[slot::dataFormatVersion] = inpoot::kCurrentLayoutVersion;
    g.gameSettings[slot::packedStartCash] = 250500;
    g.gameSettings[slot::savedCash] = 420;
    g.gameStrings[slot::gameTitle] = QStringLiteral("Old Game");
    g.gameStrings[slot::playerName] = QStringLiteral("Ada");
    return g;
  }
  void writePreviousGame(const GameDefinition& g) {
    ASSERT_FALSE(CreateGameDatabase(saveFile(QStringLiteral("Slotdata.kvx")), g).pending());
  }
  // The shipped, empty Hall of Fame copied into the directory.
  static void shipHall(const QString& directory) {
    const QString path = QDir(directory).filePath(QStringLiteral("Hallfame.kvx"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(TAVLERO_SHARE_DIR "/Hallfame.kvx"), path));
    QFile(path).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
  }
  static std::vector<HallRow> hallRows(const QString& directory) {
    DatabaseConnection db;
    std::vector<HallRow> rows;
    const QString path = QDir(directory).filePath(QStringLiteral("Hallfame.kvx"));
    if (db.openExclusive(path, databasePassword()).pending()) return rows;
    EXPECT_FALSE(ReadHallRows(db, 0, 100, rows).pending());
    return rows;
  }
  QString saveFile(const QString& name) const { return QDir(save.path()).filePath(name); }
  QStringList shown() const {
    QStringList texts;
    for (const auto& box : boxes.shown) texts << box.text;
    return texts;
  }
  void allocate() { Allocate(state, pictures, kToday); }

  QTemporaryDir home, data, save;
  tavlero::test::ScopedEnvironment environment;
  ReelPictureState state;
  std::vector<QImage> pictures;
  ScopedScriptedMessages boxes;
};

}  // namespace tavlero::pictures::test
