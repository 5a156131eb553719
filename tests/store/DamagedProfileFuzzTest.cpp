// Seeded damage to a real profile's game database, loaded with both answers
// to the repair question. Each load has a generous time limit that only
// catches a load that never ends. Whatever the damage, the load ends, and the
// file is either as it was or kept beside the new one.
#include "platform/DatabaseTestFiles.h"
#include "platform/MessageService.h"
#include "store/DistinctDefinition.h"
#include "store/GameDatabase.h"
#include "store/InpootLayout.h"
#include "support/DatabaseDamage.h"
#include "support/HangWatch.h"
#include "support/ScopedEnvironment.h"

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

// Answers the repair question as told (No once it was asked a few times, so
// a repair that comes back ends), never asks to retry, and accepts every
// corrupted value (the load goes as far as it can). Counts the repair
// questions and the messages naming a file the user never made.
class Player : public MessageService {
 public:
  explicit Player(bool repair) : repair_(repair) {}
  MessageAnswer show(const QString& text, MessageButtons buttons, MessageIcon) override {
    if (text.contains(QLatin1String(".repair.kvx")) || text.contains(QLatin1String(".mended.kvx"))) ++scratchNamed;
    if (buttons == MessageButtons::YesNo) {
      const bool repairQuestion = text.endsWith(QStringLiteral("Attempt to Repair it?"));
      if (repairQuestion) ++repairQuestions;
      return repairQuestion && repair_ && repairQuestions <= 3 ? MessageAnswer::Yes : MessageAnswer::No;
    }
    return MessageAnswer::Ok;
  }
  int repairQuestions = 0;
  int scratchNamed = 0;

 private:
  bool repair_;
};

// A value for a cell of the game's table: empty, text, the edges of the
// number ranges, a fraction or an ordinary number.
QString oddValue(DatabaseDamage& d) {
  switch (d.pick(0, 5)) {
    case 0: return QStringLiteral("NULL");
    case 1: return QStringLiteral("'text'");
    case 2: return QStringLiteral("9223372036854775807");
    case 3: return QStringLiteral("-2147483648");
    case 4: return QStringLiteral("1.5");
    default: return QString::number(d.pick(-100, 100000));
  }
}

int row(DatabaseDamage& d) { return d.pick(1, layout::kLorngRows); }

QString column(DatabaseDamage& d) {
  static const char* names[] = {"Bullean", "Lorng", "Streeng"};
  return QString::fromLatin1(names[d.pick(0, 2)]);
}

// The statements a damaged game table may have seen, after the four kinds
// of damage to the bytes.
const std::vector<DatabaseDamage::Statement> kGameTableDamages = {
    [](DatabaseDamage& d) {
      const QString value = oddValue(d);
      return QStringLiteral("UPDATE Inpoot SET Lorng = %1 WHERE RowNumber = %2").arg(value).arg(row(d));
    },
    [](DatabaseDamage& d) { return QStringLiteral("DELETE FROM Inpoot WHERE RowNumber = %1").arg(row(d)); },
    [](DatabaseDamage& d) {
      const int number = d.pick(0, 1) ? -d.pick(1, 5) : 700 + d.pick(0, 50);
      return QStringLiteral("INSERT INTO Inpoot (RowNumber, Bullean, Lorng, Streeng) VALUES (%1, 0, %2, 'extra')")
          .arg(number)
          .arg(oddValue(d));
    },
    [](DatabaseDamage& d) {
      const int first = row(d);
      return QStringLiteral("UPDATE Inpoot SET RowNumber = RowNumber + 5000 WHERE RowNumber BETWEEN %1 AND %2")
          .arg(first)
          .arg(row(d));
    },
    [](DatabaseDamage& d) {
      return d.pick(0, 1) ? QStringLiteral("ALTER TABLE Inpoot DROP COLUMN %1").arg(column(d))
                          : QStringLiteral("ALTER TABLE Inpoot RENAME COLUMN %1 TO Other").arg(column(d));
    },
    [](DatabaseDamage& d) {
      const int length = d.pick(1, 100000);
      return QStringLiteral("UPDATE Inpoot SET Streeng = replace(hex(zeroblob(%1)), '0', 'x') WHERE RowNumber = %2")
          .arg(length)
          .arg(d.pick(1, layout::kStreengRows));
    },
    [](DatabaseDamage& d) {
      return QStringLiteral("UPDATE Inpoot SET Lorng = %1 WHERE RowNumber = %2").arg(d.pick(-1, 7)).arg(layout::kLayoutVersionRow);
    },
    [](DatabaseDamage& d) {
      const QString value = oddValue(d);
      return QStringLiteral("UPDATE Inpoot SET Bullean = %1 WHERE RowNumber = %2").arg(value).arg(d.pick(1, layout::kBulleanRows));
    },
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

std::vector<DatabaseDamage::Statement> gameDamages() {
  std::vector<DatabaseDamage::Statement> statements = kGameTableDamages;
  for (auto& statement : mainTableDamage(
           {QStringLiteral("Inpoot"), QStringLiteral("RowNumber"), QStringLiteral("Lorng"), QString(),
            QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) "
                           "INSERT INTO Inpoot (Bullean, Lorng, Streeng) SELECT 0, i, 'extra' FROM n")}))
    statements.push_back(std::move(statement));
  return statements;
}

// Loads the profile in `directory` as a player answering the repair question
// so: the question is asked at most once, about the user's own file.
bool load(const QString& directory, bool repair) {
  Player player(repair);
  setMessageService(&player);
  storeState().dataDirPrefix = directory + QLatin1Char('/');
  game() = GameDefinition{};
  play() = PlayState{};
  const bool loaded = LoadGameInputs();
  setMessageService(nullptr);
  EXPECT_LE(player.repairQuestions, 1) << "the repair question came back";
  EXPECT_EQ(player.scratchNamed, 0) << "a message named the repair's own scratch file";
  return loaded;
}

class DamagedProfileFuzzTest : public ::testing::Test {
 protected:
  void SetUp() override {
    environment.set("XDG_DATA_HOME", QFile::encodeName(home.filePath("data")));
    environment.set("XDG_CONFIG_HOME", QFile::encodeName(home.filePath("config")));
    environment.set("TAVLERO_SHARE_DIR", QFile::encodeName(home.filePath("program")));
    QDir().mkpath(home.filePath("program"));
    makeProfileGame(home.filePath("Slotdata.kvx"));
  }
  QTemporaryDir home;
  ScopedEnvironment environment;
};

TEST_F(DamagedProfileFuzzTest, EveryLoadEndsAndNeverRewritesTheFileWithoutKeepingIt) {
  HangWatch watch(std::chrono::seconds(30));
  const std::vector<DatabaseDamage::Statement> statements = gameDamages();
  int loaded = 0;
  for (unsigned seed = 1; seed <= kMutations; ++seed) {
    QTemporaryDir damagedDir;
    const QString damaged = damagedDir.filePath("Slotdata.kvx");
    ASSERT_TRUE(QFile::copy(home.filePath("Slotdata.kvx"), damaged));
    DatabaseDamage(damaged, seed).apply(statements);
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
