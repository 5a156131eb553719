// Seeded damage to a real profile's game database, loaded with both answers
// to the repair question. Each load has a generous time limit that only
// catches a load that never ends. Whatever the damage, the load ends, and the
// file is either as it was or kept beside the new one.
#include "platform/DatabaseTestFiles.h"
#include "platform/MessageService.h"
#include "store/DistinctDefinition.h"
#include "store/GameDatabase.h"
#include "store/InpootLayout.h"
#include "support/HangWatch.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <cstdio>
#include <random>
#include <string>

using namespace tavlero;
using namespace tavlero::test;
namespace layout = tavlero::inpoot;

namespace {

constexpr int kMutations = 250;
const QString kShippedGame = QStringLiteral(TAVLERO_TEST_DATA_DIR "/../../data/share/Default/Slotdata.kvx");

// Answers the repair question as told, never asks to retry, and accepts every
// corrupted value (the load goes as far as it can).
class Player : public MessageService {
 public:
  explicit Player(bool repair) : repair_(repair) {}
  MessageAnswer show(const QString& text, MessageButtons buttons, MessageIcon) override {
    if (buttons == MessageButtons::YesNo)
      return text.endsWith(QStringLiteral("Attempt to Repair it?")) && repair_ ? MessageAnswer::Yes : MessageAnswer::No;
    return MessageAnswer::Ok;
  }

 private:
  bool repair_;
};

class Damage {
 public:
  Damage(const QString& file, unsigned seed) : file_(file), random_(seed) {}

  // One kind of damage, chosen by the seed.
  void apply() {
    switch (pick(0, 11)) {
      case 0: flipBytes(); break;
      case 1: damagePage(file_, pick(1, pages()), 4096); break;
      case 2: truncate(); break;
      case 3: setFileByte(file_, pick(0, 1) ? 18 + pick(0, 1) : 21 + pick(0, 2), static_cast<char>(pick(0, 255))); break;
      case 4: sql(QStringLiteral("UPDATE Inpoot SET Lorng = %1 WHERE RowNumber = %2").arg(oddValue()).arg(row())); break;
      case 5: sql(QStringLiteral("DELETE FROM Inpoot WHERE RowNumber = %1").arg(row())); break;
      case 6: sql(QStringLiteral("INSERT INTO Inpoot (RowNumber, Bullean, Lorng, Streeng) VALUES (%1, 0, %2, 'extra')")
                      .arg(pick(0, 1) ? -pick(1, 5) : 700 + pick(0, 50)).arg(oddValue())); break;
      case 7: sql(QStringLiteral("UPDATE Inpoot SET RowNumber = RowNumber + 5000 WHERE RowNumber BETWEEN %1 AND %2")
                      .arg(row()).arg(row())); break;
      case 8: sql(pick(0, 1) ? QStringLiteral("ALTER TABLE Inpoot DROP COLUMN %1").arg(column())
                             : QStringLiteral("ALTER TABLE Inpoot RENAME COLUMN %1 TO Other").arg(column())); break;
      case 9: sql(QStringLiteral("UPDATE Inpoot SET Streeng = replace(hex(zeroblob(%1)), '0', 'x') WHERE RowNumber = %2")
                      .arg(pick(1, 100000)).arg(pick(1, layout::kStreengRows))); break;
      case 10: sql(QStringLiteral("UPDATE Inpoot SET Lorng = %1 WHERE RowNumber = %2").arg(pick(-1, 7)).arg(layout::kLayoutVersionRow)); break;
      default: sql(QStringLiteral("UPDATE Inpoot SET Bullean = %1 WHERE RowNumber = %2").arg(oddValue()).arg(pick(1, layout::kBulleanRows))); break;
    }
  }

 private:
  int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
  int pages() const { return static_cast<int>(QFileInfo(file_).size() / 4096); }
  int row() { return pick(1, layout::kLorngRows); }
  QString column() {
    static const char* names[] = {"Bullean", "Lorng", "Streeng"};
    return QString::fromLatin1(names[pick(0, 2)]);
  }
  QString oddValue() {
    switch (pick(0, 5)) {
      case 0: return QStringLiteral("NULL");
      case 1: return QStringLiteral("'text'");
      case 2: return QStringLiteral("9223372036854775807");
      case 3: return QStringLiteral("-2147483648");
      case 4: return QStringLiteral("1.5");
      default: return QString::number(pick(-100, 100000));
    }
  }
  void flipBytes() {
    QByteArray bytes = fileBytes(file_);
    for (int i = pick(1, 8); i > 0; --i) bytes[pick(100, static_cast<int>(bytes.size()) - 1)] ^= static_cast<char>(pick(1, 255));
    writeFileBytes(file_, bytes);
  }
  void truncate() { QFile(file_).resize(pick(0, static_cast<int>(QFileInfo(file_).size()) - 1)); }
  void sql(const QString& statement) {
    sqlite3* db = nullptr;
    sqlite3_open(QFile::encodeName(file_).constData(), &db);
    sqlite3_exec(db, statement.toUtf8().constData(), nullptr, nullptr, nullptr);
    sqlite3_close(db);
  }
  QString file_;
  std::mt19937 random_;
};

// The real profile's game database, as a player has it after the first run.
void makeProfileGame(const QString& path) {
  if (QFile::exists(kShippedGame)) {
    ASSERT_TRUE(QFile::copy(kShippedGame, path));
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
  } else {
    ASSERT_FALSE(CreateGameDatabase(path, distinctDefinition()).pending());
  }
  sqlite3* db = nullptr;
  sqlite3_open(QFile::encodeName(path).constData(), &db);
  const QByteArray clear = QStringLiteral("UPDATE Inpoot SET Lorng = 0 WHERE RowNumber = %1")
                               .arg(layout::settingRow(slot::baseDataFlag)).toUtf8();
  ASSERT_EQ(sqlite3_exec(db, clear.constData(), nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(db);
}

// Loads the profile in `directory` as a player answering the repair question so.
bool load(const QString& directory, bool repair) {
  Player player(repair);
  setMessageService(&player);
  storeState().dataDirPrefix = directory + QLatin1Char('/');
  game() = GameDefinition{};
  play() = PlayState{};
  const bool loaded = LoadGameInputs();
  setMessageService(nullptr);
  return loaded;
}

class DamagedProfileFuzzTest : public ::testing::Test {
 protected:
  void SetUp() override {
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.filePath("data")));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath("config")));
    qputenv("TAVLERO_SHARE_DIR", QFile::encodeName(home.filePath("program")));
    QDir().mkpath(home.filePath("program"));
    makeProfileGame(home.filePath("Slotdata.kvx"));
  }
  void TearDown() override {
    for (const char* name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "TAVLERO_SHARE_DIR"}) qunsetenv(name);
  }
  QTemporaryDir home;
};

TEST_F(DamagedProfileFuzzTest, EveryLoadEndsAndNeverRewritesTheFileWithoutKeepingIt) {
  HangWatch watch(std::chrono::seconds(30));
  int loaded = 0;
  for (unsigned seed = 1; seed <= kMutations; ++seed) {
    QTemporaryDir damagedDir;
    const QString damaged = damagedDir.filePath("Slotdata.kvx");
    ASSERT_TRUE(QFile::copy(home.filePath("Slotdata.kvx"), damaged));
    Damage(damaged, seed).apply();
    const QByteArray damagedBytes = fileBytes(damaged);

    for (const bool repair : {false, true}) {
      SCOPED_TRACE(testing::Message() << "seed " << seed << (repair ? ", repair" : ", no repair"));
      QTemporaryDir profile;
      const QString file = profile.filePath("Slotdata.kvx");
      writeFileBytes(file, damagedBytes);
      watch.start("seed " + std::to_string(seed) + (repair ? " with repair" : " without repair"));
      loaded += load(profile.path(), repair) ? 1 : 0;
      watch.stop();

      // Either the file is as it was, or what it was is kept beside it.
      const QStringList files = QDir(profile.path()).entryList(QDir::Files, QDir::Name);
      bool kept = fileBytes(file) == damagedBytes;
      for (const QString& name : files) {
        if (name == QLatin1String("Slotdata.kvx")) continue;
        EXPECT_TRUE(name == QLatin1String("Slotdata.damaged.kvx") || name == QLatin1String("Slotdata.before-upgrade.kvx"))
            << "left behind: " << name.toStdString();
        kept = kept || fileBytes(profile.filePath(name)) == damagedBytes;
      }
      EXPECT_TRUE(kept) << "the damaged file was rewritten and not kept";
    }
  }
  // The damage is varied: some profiles still load, most do not.
  EXPECT_GT(loaded, 0);
  EXPECT_LT(loaded, 2 * kMutations);
}

}  // namespace
