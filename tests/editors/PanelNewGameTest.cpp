// New Game through the configuration panel on a copy of the shipped profile:
// the two clicks, the Hall of Fame row, the reset, and the Hall of Fame files
// that refuse it.
#include "ShippedProfile.h"

#include "app/ScreenFlow.h"
#include "app/wiring/WindowWiring.h"
#include "editors/GameTypePanel.h"
#include "editors/GameTypeSteps.h"
#include "platform/Clock.h"
#include "platform/DatabaseConnection.h"
#include "platform/DatabasePassword.h"
#include "platform/DatabaseTestFiles.h"
#include "platform/ProgramPaths.h"
#include "platform/gui/SpinArrows.h"
#include "store/DatabaseAccess.h"
#include "store/HallOfFame.h"
#include "store/SettingSlots.h"

#include <QLabel>
#include <QTest>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

namespace tavlero::editors::test {
namespace {

using namespace slot;

// A fixed time lets the date in the archived row be compared exactly, even when the test runs
// across midnight.
const QDateTime kNow(QDate(2026, 12, 14), QTime(21, 5));

using tavlero::test::fileBytes;

// Drives the real panel by clicks and reads the result from the Hall of Fame file and the game's
// slots. Only the game screen's opener is replaced, by a counter that shows whether the panel
// handed over to it.
class PanelNewGameTest : public ShippedProfile {
 protected:
  void SetUp() override {
    ShippedProfile::SetUp();
    wireWindows();
    setWindowOpener(FlowWindow::GameScreen, [this](int) {
      ++gameScreenLoads;
      play().handlersEnabled = kTrue;
    });
    setWindowCloser(FlowWindow::GameScreen, [] {});
    setClockForTesting([] { return kNow; });
    playedDownToNoMoney();
  }
  // A game played down to no money, begun with 250; the next begins with 300.
  void playedDownToNoMoney() {
    // Tests that call reload have to call this again afterwards, because the values live in the
    // game that reload replaces.
    SettingsArray& s = game().gameSettings;
    s[newGameProfile] = 1;  // the current values go on into the next game
    s[savedCash] = 0;
    // The leading digits are the start cash of the game being archived, 250, and the last three
    // are that of the next, 300. The first must appear in the row and the second as the saved cash
    // after the reset.
    s[packedStartCash] = 250300;
    // With the 6 free games below, this makes the 126 spins expected in the row.
    s[paidSpinsPlayed] = 120;
    s[freeGamesPlayed] = 6;
    s[betTotalPlayed] = 600;
    s[59] = 240;  // paid by the first prize row
    s[jackpotPaidTotal] = 30;
    s[sameSeedRestarts] = 2;
    s[reelChangeCount] = 4;
    s[jackpotPot] = 812;
    s[moneyBackPot] = 9;
    s[thresholdWinCount] = 3;
    s[randomSeed] = 4242;
    game().gameStrings[playerName] = QStringLiteral("Ada");
    game().gameStrings[gameTitle] = QStringLiteral("Lucky Sevens");
  }
  void TearDown() override {
    // The clock is global, so the empty function takes the fixed time away before other tests run.
    setClockForTesting({});
    unloadGameTypePanel();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    clearWindowHandlers();
    releaseDatabaseSession();
    ShippedProfile::TearDown();
  }
  GameTypePanel& open() {
    EXPECT_TRUE(openWindow(FlowWindow::GameTypePanel));
    return *gametypeForm();
  }
  // Takes the path because the tests keep the file in different folders: the user's data
  // directory, the profile or a chosen one.
  std::vector<HallRow> rowsOf(const QString& file) {
    DatabaseConnection db;
    EXPECT_FALSE(db.openExclusive(file, databasePassword()).pending()) << file.toStdString();
    std::vector<HallRow> rows;
    EXPECT_FALSE(ReadHallRows(db, 0, 100, rows).pending());
    return rows;
  }
  int gameScreenLoads = 0;
};

TEST_F(PanelNewGameTest, WholeNewGameArchivesTheGameAndStartsTheNext) {
  // The user's own Hall of Fame does not exist yet: it starts as the shipped template.
  const QString hall = userDataDirectory() + QStringLiteral("/Hallfame.kvx");
  // Without this check, a file left in the folder could pass for one made from the template.
  ASSERT_FALSE(QFile::exists(hall));
  game().gameStrings[hallOfFameDirectory] = userDataDirectory() + QLatin1Char('/');
  GameTypePanel& panel = open();
  // The first click only asks for confirmation; the second one archives and resets.
  panel.cmdgametype[6]->click();
  EXPECT_EQ(panel.cmdgametype[6]->text(), QStringLiteral("Sure ?"));
  panel.cmdgametype[6]->click();

  const auto rows = rowsOf(hall);
  ASSERT_EQ(rows.size(), 1u);
  const HallRow& row = rows[0];
  EXPECT_EQ(row.player, QStringLiteral("Ada"));
  EXPECT_EQ(row.game, QStringLiteral("Lucky Sevens"));
  EXPECT_EQ(row.startCash, 250);
  EXPECT_EQ(row.endCash, 0);
  EXPECT_EQ(row.reason, hallMoneyRanOut);
  EXPECT_EQ(row.date, kNow.date());
  EXPECT_EQ(row.spinTotal, 126);
  EXPECT_EQ(row.reelChange, 4);
  EXPECT_EQ(row.gameReplays, 2);
  EXPECT_DOUBLE_EQ(row.svog, 45.0);  // (240 + 30) / 600

  const SettingsArray& s = game().gameSettings;
  for (int i : {11, 13, 16, 17, 18, 154, 156}) EXPECT_EQ(s[i], 0) << "slot " << i;
  for (int i = 26; i <= 34; ++i) EXPECT_EQ(s[i], 0) << "slot " << i;
  for (int i = statisticsBlock; i <= 151; ++i) {
    if (i == sameSeedRestarts || i == newSeedRestarts) continue;
    EXPECT_EQ(s[i], 0) << "statistics slot " << i;
  }
  EXPECT_EQ(s[sameSeedRestarts], -1);
  EXPECT_EQ(s[newSeedRestarts], -1);
  // The new seed cannot be predicted here, so the test checks that it differs from the old one and
  // lies from 1 to 50000000.
  EXPECT_NE(s[randomSeed], 4242);
  EXPECT_GE(s[randomSeed], 1);
  EXPECT_LE(s[randomSeed], 50000000);
  EXPECT_EQ(play().seedChanged, kTrue);
  EXPECT_EQ(s[savedCash], 300);
  EXPECT_EQ(s[screenFlowState], 5);

  EXPECT_EQ(panel.cmdgametype[6]->text(), QStringLiteral("New Game Started"));
  EXPECT_FALSE(panel.cmdgametype[6]->isEnabled());
  EXPECT_FALSE(panel.cmdgametype[1]->isEnabled());
  EXPECT_EQ(play().returnIsCurrent, kFalse);
  // The new game is saved only after its return is recalculated.
  panel.cmdgametype[0]->click();
  EXPECT_EQ(gameScreenLoads, 0);
  EXPECT_EQ(panel.labgametype[5]->text(), QStringLiteral("You need to Recalculate Return to continue"));
}

TEST_F(PanelNewGameTest, EscAfterANewGameKeepsItAndArchivesTheOldGameOnce) {
  const QString hall = userDataDirectory() + QStringLiteral("/Hallfame.kvx");
  game().gameStrings[hallOfFameDirectory] = userDataDirectory() + QLatin1Char('/');
  GameTypePanel& panel = open();
  panel.cmdgametype[6]->click();
  panel.cmdgametype[6]->click();
  // The disabled Cancel button is what makes Esc harmless: leaving now would drop a new game whose
  // predecessor is already archived.
  ASSERT_FALSE(panel.cmdgametype[1]->isEnabled());
  panel.activateWindow();
  QCoreApplication::processEvents();
  ASSERT_TRUE(panel.isActiveWindow());
  QTest::keyClick(&panel, Qt::Key_Escape);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(gametypeForm(), &panel);
  EXPECT_EQ(gameScreenLoads, 0);
  EXPECT_EQ(game().gameSettings[screenFlowState], 5);
  EXPECT_FALSE(panel.cmdgametype[6]->isEnabled());
  // Qt ignores click() on a disabled button, so this must not write a second row.
  panel.cmdgametype[6]->click();
  EXPECT_EQ(rowsOf(hall).size(), 1u);
}

TEST_F(PanelNewGameTest, StartCashChosenBeforeAnyPlayIsTheArchivedGamesStartCash) {
  SettingsArray& s = game().gameSettings;
  // With the statistics at zero the game counts as not yet played, so a start cash chosen now
  // still belongs to it and not just to the next game.
  for (int i = statisticsBlock; i <= 151; ++i) s[i] = 0;
  s[savedCash] = 250;
  s[packedStartCash] = 250250;
  QFile::copy(kShipped + QStringLiteral("/Hallfame.kvx"), profile.filePath(QStringLiteral("Hallfame.kvx")));
  QFile::setPermissions(profile.filePath(QStringLiteral("Hallfame.kvx")), QFile::ReadOwner | QFile::WriteOwner);
  game().gameStrings[hallOfFameDirectory].clear();  // the profile directory, stored back
  GameTypePanel& panel = open();
  // Each click raises the start cash by 50, from 250 through 300 to 350. As nothing has been
  // played, 350 is both the start and the end cash of the row.
  panel.spngametype[startCashBox]->upArrow()->click();
  panel.spngametype[startCashBox]->upArrow()->click();
  panel.cmdgametype[6]->click();
  panel.cmdgametype[6]->click();
  const auto rows = rowsOf(profile.filePath(QStringLiteral("Hallfame.kvx")));
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].startCash, 350);
  EXPECT_EQ(rows[0].endCash, 350);
  EXPECT_EQ(rows[0].reason, hallReplacedWithMoney);
  // The empty directory has been replaced by the folder that was really used.
  EXPECT_EQ(game().gameStrings[hallOfFameDirectory], storeState().dataDirPrefix);
}

TEST_F(PanelNewGameTest, AProfilesOwnHallOfFameIsMadeOnFirstUse) {
  const QString own = storeState().dataDirPrefix;
  const QString file = own + QStringLiteral("Hallfame.kvx");
  // An empty entry and the profile's own path must lead to the same file, made from the template
  // on first use. The file is removed in each round, so the second has to make it again.
  for (const QString& stored : {QString(), own}) {
    SCOPED_TRACE(stored.toStdString());
    ASSERT_TRUE(reload());
    playedDownToNoMoney();
    QFile::remove(file);
    game().gameStrings[hallOfFameDirectory] = stored;
    GameTypePanel& panel = open();
    panel.cmdgametype[6]->click();
    panel.cmdgametype[6]->click();
    // The message is evaluated only when the expectation fails, and then the list has a first
    // element, so front() is never called on an empty list.
    EXPECT_TRUE(messageBoxes.shown.empty()) << messageBoxes.shown.front().text.toStdString();
    EXPECT_EQ(panel.cmdgametype[6]->text(), QStringLiteral("New Game Started"));
    const auto rows = rowsOf(file);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].player, QStringLiteral("Ada"));
    EXPECT_EQ(game().gameStrings[hallOfFameDirectory], own);
    // The template must not also have been copied to the user's data directory, which is a
    // separate place.
    EXPECT_FALSE(QFileInfo::exists(userDataDirectory() + QStringLiteral("/Hallfame.kvx")));
    unloadGameTypePanel();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

TEST_F(PanelNewGameTest, HallOfFameThatCannotTakeTheRowChangesNothingAndSaysWhy) {
  struct Case {
    const char* name;
    // Called with the full path before the panel opens. Leaving it empty, as in the first case,
    // means that the file does not exist.
    std::function<void(const QString& file)> prepare;
    bool bytesKept = true;  // else the file is whole but without the row
  };
  const Case cases[] = {
      {"missing", [](const QString&) {}},
      {"read-only",
       [](const QString& file) {
         QFile::copy(kShipped + QStringLiteral("/Hallfame.kvx"), file);
         QFile::setPermissions(file, QFile::ReadOwner);
       }},
      {"damaged",
       [](const QString& file) {
         QFile out(file);
         ASSERT_TRUE(out.open(QIODevice::WriteOnly));
         // The length of 16 takes in the zero byte after the 15 characters, which completes the
         // header string of an SQLite file. The file is therefore recognised by its start, while
         // the filler behind it is no valid content.
         out.write(QByteArray("SQLite format 3\0", 16) + QByteArray(3000, '\x5a'));
       }},
      {"without its table",
       [](const QString& file) { tavlero::test::makeInpootDatabase(file, 3); }},
      {"not compacted",
       [](const QString& file) {
         QFile::copy(kShipped + QStringLiteral("/Hallfame.kvx"), file);
         QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
         // This fault stays set after prepare returns, because it has to strike during the
         // confirming click.
         setCompactionFaultForTesting([](CompactionStep step) { return step == CompactionStep::Replace; });
       },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(reload());
    playedDownToNoMoney();
    // A new folder for each case keeps one case's file from the next. It is a chosen folder and
    // not the profile's own, so no template is copied into it when the file is missing.
    QTemporaryDir chosen;
    const QString directory = chosen.path() + QLatin1Char('/');
    const QString file = directory + QStringLiteral("Hallfame.kvx");
    c.prepare(file);
    const QByteArray bytes = fileBytes(file);
    game().gameStrings[hallOfFameDirectory] = directory;
    GameTypePanel& panel = open();
    panel.cmdgametype[6]->click();
    // Copied after the first click, so the comparison covers just what the confirming click
    // changes.
    const GameDefinition before = game();
    // Four answers are enough for the questions a case may ask; those left over are cleared at the
    // end of the round.
    for (int i = 0; i < 4; ++i) messageBoxes.queue(MessageAnswer::No);  // no retry, no repair
    panel.cmdgametype[6]->click();

    EXPECT_EQ(game().gameSettings, before.gameSettings);
    EXPECT_EQ(game().gameStrings, before.gameStrings);
    // Removed before the file is read below and before the next case starts.
    setCompactionFaultForTesting({});
    // No bytes were read for the missing file, so emptiness stands for absence here.
    EXPECT_EQ(QFile::exists(file), !bytes.isEmpty()) << "never created by the open";
    if (c.bytesKept) {
      EXPECT_EQ(fileBytes(file), bytes);
    } else {
      EXPECT_TRUE(rowsOf(file).empty()) << "the row is taken back, so a second try writes it once";
    }
    ASSERT_FALSE(messageBoxes.shown.empty());
    // The last message is the one to check, since questions about a retry or repair may come
    // before it.
    EXPECT_TRUE(messageBoxes.shown.back().text.startsWith(
        QStringLiteral("Hall_of_Fame corrupt or missing in chosen Directory: ") + directory +
        QStringLiteral(". Please use General Options Tab to set correct location. Game not restarted.")))
        << messageBoxes.shown.back().text.toStdString();
    // The refusal also ends the confirmation, so another try needs two clicks again. Cancel stays
    // enabled because no new game has begun.
    EXPECT_FALSE(panel.model().newGameConfirmPending);
    EXPECT_TRUE(panel.cmdgametype[6]->text().contains(QStringLiteral("New Game with this starting cash")));
    EXPECT_TRUE(panel.cmdgametype[6]->isEnabled());
    EXPECT_TRUE(panel.cmdgametype[1]->isEnabled());
    unloadGameTypePanel();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    messageBoxes.shown.clear();
    messageBoxes.answers.clear();
  }
}

}  // namespace
}  // namespace tavlero::editors::test
