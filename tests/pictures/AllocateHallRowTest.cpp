// The Hall of Fame row Allocate writes for the game a profile held, read back
// from the Hall of Fame with SQLite.
#include "pictures/AllocateFixture.h"
#include "pictures/PreviousGame.h"

#include <functional>

namespace tavlero::pictures {
namespace {

using test::AllocateFixture;
using test::kToday;

// One variation of previousGame: previous edits the profile before it is stored, and check
// examines the single row that Allocate writes for it.
struct RowCase {
  const char* what;
  std::function<void(GameDefinition&)> previous;
  std::function<void(const HallRow&)> check;
};

const QString k25Chars = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXY");

TEST_F(AllocateFixture, HallRowOfThePreviousGame) {
  const std::vector<RowCase> cases = {
      {"start cash from a packed 250500, replaced with cash left",
       [](GameDefinition&) {},
       [](const HallRow& r) {
         // The packed number starts with the current start cash, so 250500 gives 250. The saved
         // cash of 420 is above 0, which makes the reason a replacement with money left.
         EXPECT_EQ(r.startCash, 250);
         EXPECT_EQ(r.endCash, 420);
         EXPECT_EQ(r.reason, hallReplacedWithMoney);
         EXPECT_EQ(r.player, "Ada");
         EXPECT_EQ(r.game, "Old Game");
         EXPECT_EQ(r.date, kToday);
       }},
      {"a current start cash of 50 packed before 250, no cash left",
       [](GameDefinition& g) {
         g.gameSettings[slot::packedStartCash] = 50250;
         // With no cash saved and the game not over, the reason becomes that the money ran out.
         g.gameSettings[slot::savedCash] = 0;
       },
       [](const HallRow& r) {
         EXPECT_EQ(r.startCash, 50);
         EXPECT_EQ(r.reason, hallMoneyRanOut);
       }},
      {"ended at its game limit", [](GameDefinition& g) { g.gameSettings[slot::gameOver] = 1; },
       [](const HallRow& r) { EXPECT_EQ(r.reason, hallGameLimitReached); }},
      {"no start cash, nothing bet",
       [](GameDefinition& g) {
         g.gameSettings[slot::packedStartCash] = 0;
         // Something was paid but nothing bet, so there is no ratio to form; the row must hold 0
         // and not the result of a division by zero.
         g.gameSettings[59] = 300;
       },
       [](const HallRow& r) {
         EXPECT_EQ(r.startCash, 0);
         EXPECT_EQ(r.svog, 0.0);
       }},
      {"everything paid over everything bet",
       [](GameDefinition& g) {
         // The payments add up to 700 + 100 + 50 + 100 = 950, and 950 of 1000 bet is 95 percent.
         g.gameSettings[slot::betTotalPlayed] = 1000;
         g.gameSettings[59] = 700;
         g.gameSettings[79] = 100;
         g.gameSettings[slot::jackpotPaidTotal] = 50;
         g.gameSettings[slot::moneyBackPaidTotal] = 100;
       },
       [](const HallRow& r) { EXPECT_DOUBLE_EQ(r.svog, 95.0); }},
      {"totals whose sum passes the int range",
       [](GameDefinition& g) {
         g.gameSettings[slot::betTotalPlayed] = 2000000000;
         // Six totals of 2000000000 make 12000000000, far above the int limit of 2147483647.
         // Summed in a wider type and divided by the 2000000000 bet, they give 600 percent.
         for (int s : {59, 63, 67, 71, 75, 79}) g.gameSettings[s] = 2000000000;
       },
       [](const HallRow& r) { EXPECT_DOUBLE_EQ(r.svog, 600.0); }},
      {"a due sampled return", [](GameDefinition& g) { g.gameSettings[slot::monteCarloSpins] = -50000; },
       [](const HallRow& r) { EXPECT_EQ(r.monteCarlo, 50000); }},
      {"negative counts read as 0",
       [](GameDefinition& g) {
         // Each count is raised to 0 on its own before any sum: the spin total is 10 + 20 + 0 =
         // 30, not 25.
         g.gameSettings[slot::reelChangeCount] = -3;
         g.gameSettings[slot::symbolChangeCount] = 4;
         g.gameSettings[slot::statsResetCount] = -1;
         g.gameSettings[slot::sameSeedRestarts] = -1;
         g.gameSettings[slot::freeGamesPlayed] = 10;
         g.gameSettings[slot::freeSpinsPlayed] = 20;
         g.gameSettings[slot::paidSpinsPlayed] = -5;
       },
       [](const HallRow& r) {
         EXPECT_EQ(r.reelChange, 0);
         EXPECT_EQ(r.symbolChange, 4);
         EXPECT_EQ(r.statsResets, 0);
         EXPECT_EQ(r.gameReplays, 0);
         EXPECT_EQ(r.spinTotal, 30);
       }},
      {"a title of 25 characters, a player name outside the text set",
       [](GameDefinition& g) {
         // The row keeps 20 characters of a title, so this one ends at T. A player name with a
         // character outside the text set is replaced as a whole, not stripped of that character.
         g.gameStrings[slot::gameTitle] = k25Chars;
         g.gameStrings[slot::playerName] = QStringLiteral("Ann\u4e00");
       },
       [](const HallRow& r) {
         EXPECT_EQ(r.game, k25Chars.left(20));
         EXPECT_EQ(r.player, "Invalid_Name");
       }},
      {"a return marked altered",
       [](GameDefinition& g) {
         // The parts read as 95, one zero and 5, hence 95.05, and the minus sign applies to the
         // whole number: -95.05, not -94.95. The expected value passes through float because the
         // row carries float precision, which EXPECT_DOUBLE_EQ would tell apart from a plain
         // 95.05.
         g.gameSettings[slot::returnWhole] = -95;
         g.gameSettings[slot::returnFraction] = 5;
         g.gameSettings[slot::returnFractionZeros] = 1;
       },
       [](const HallRow& r) { EXPECT_DOUBLE_EQ(r.vog, -double(95.05f)); }},
      {"money back on: the money-back return",
       [](GameDefinition& g) {
         // A money-back spin count above 0 selects the second pair of return slots, so the row
         // shows 97.25 and the 80 is ignored.
         g.gameSettings[slot::moneyBackSpins] = 3;
         g.gameSettings[slot::returnWhole] = 80;
         g.gameSettings[slot::moneyBackReturnWhole] = 97;
         g.gameSettings[slot::moneyBackReturnFraction] = 25;
       },
       [](const HallRow& r) { EXPECT_DOUBLE_EQ(r.vog, double(97.25f)); }},
      {"fraction digits above 9999",
       [](GameDefinition& g) {
         g.gameSettings[slot::returnWhole] = 90;
         // The fraction is capped at 9999 instead of being cut to its first digits: the result is
         // 90.9999, not 90.1234.
         g.gameSettings[slot::returnFraction] = 123456;
       },
       [](const HallRow& r) { EXPECT_DOUBLE_EQ(r.vog, double(90.9999f)); }},
  };
  for (const RowCase& c : cases) {
    SCOPED_TRACE(c.what);
    // The first 12 characters of the description name the directory, so they must differ between
    // cases. Two cases sharing one would meet an existing Hallfame.kvx, which QFile::copy refuses
    // to overwrite.
    const QString directory = save.filePath(QString::fromLatin1(c.what).left(12).replace(' ', '_'));
    ASSERT_TRUE(QDir().mkpath(directory));
    GameDefinition g = previousGame();
    c.previous(g);
    ASSERT_FALSE(CreateGameDatabase(QDir(directory).filePath("Slotdata.kvx"), g).pending());
    shipHall(directory);
    // The case before switched the data directory to its own, so both paths are put back to make
    // each case start from the current game.
    storeState().dataDirPrefix = data.path() + QLatin1Char('/');
    storeState().previousDataDir.clear();
    // A fresh state also forgets that pictures were allocated; its board is empty, so three
    // pictures have to be claimed and filled again.
    state = ReelPictureState{};
    for (int k = 1; k <= 3; ++k) {
      state.board.claim(k);
      state.board.markFilled(k);
    }
    state.saveDirectory = directory;
    boxes.queue(MessageAnswer::Yes);  // the question naming the Hall of Fame
    allocate();
    EXPECT_TRUE(state.hallOfFameWritten);
    const std::vector<HallRow> rows = hallRows(directory);
    // The shipped Hall of Fame is empty, so exactly one row proves that the game was archived
    // once.
    ASSERT_EQ(rows.size(), 1u);
    c.check(rows[0]);
    EXPECT_EQ(storeState().dataDirPrefix, directory + QLatin1Char('/'));
  }
  // The game in memory is not touched by reading the others.
  EXPECT_EQ(game().gameStrings[slot::gameTitle], "Current");
  EXPECT_EQ(game().gameSettings[slot::dataFormatVersion], inpoot::kCurrentLayoutVersion);
}

// The split has to follow the amounts, not a fixed digit count: 25050 gives 250 and not 25, while
// 50250 gives 50 and not 502. Numbers holding one amount, such as 250, 7 or 0, come back
// unchanged.
TEST(ArchivedStartCash, TheCurrentStartCashLeadsThePackedNumber) {
  const std::pair<int, int> cases[] = {{250500, 250}, {25050, 250}, {250, 250}, {50250, 50},
                                       {5050, 50},    {500250, 500}, {0, 0},   {7, 7}};
  for (const auto& [packed, archived] : cases) EXPECT_EQ(ArchivedStartCash(packed), archived) << packed;
}

TEST_F(AllocateFixture, AsksBeforeArchivingAndASecondAllocateArchivesNothing) {
  writePreviousGame(previousGame());
  shipHall(save.path());
  // The refusal comes first, so the same state and directory can then be used to show that a later
  // Yes still works.
  boxes.queue(MessageAnswer::No);
  allocate();
  EXPECT_FALSE(state.allocationAccepted);
  EXPECT_FALSE(QFile::exists(saveFile("1.bmp")));
  ASSERT_EQ(shown().size(), 1);
  EXPECT_EQ(shown()[0],
            "Any bitmap files previously used by the game in the directory name on the Allocate Button will be "
            "killed. Clicking Yes will also commit to new reel distributions and current game data in that "
            "directory to be written to the Hall_Of_Fame");
  EXPECT_EQ(storeState().dataDirPrefix, data.path() + "/");

  boxes.queue(MessageAnswer::Yes);
  allocate();
  EXPECT_TRUE(state.allocationAccepted && state.picturesAllocated);
  EXPECT_EQ(hallRows(save.path()).size(), 1u);
  EXPECT_EQ(storeState().dataDirPrefix, save.path() + "/");
  EXPECT_EQ(storeState().previousDataDir, data.path() + "/");
  EXPECT_EQ(game().gameSettings[slot::screenFlowState], 5);

  boxes.shown.clear();
  // The directory now holds the current game, so the question no longer mentions the Hall of Fame
  // and the row count stays at 1.
  boxes.queue(MessageAnswer::Yes);
  allocate();
  EXPECT_EQ(hallRows(save.path()).size(), 1u);
  EXPECT_EQ(shown(), QStringList{"Any bitmap files previously used by the game in the directory name on the "
                                 "Allocate Button will be killed. Clicking Yes will also commit to new reel "
                                 "distributions"});
  // No second switch took place, so the previous directory is still the first one and not the save
  // directory itself.
  EXPECT_EQ(storeState().previousDataDir, data.path() + "/");
}

TEST_F(AllocateFixture, AnOlderLayoutIsReadWithoutTouchingTheGameInMemory) {
  GameDefinition g = previousGame();
  g.gameSettings[slot::dataFormatVersion] = 4;
  g.gameSettings[slot::gameOver] = 1;
  writePreviousGame(g);
  shipHall(save.path());
  // A mark in the game in memory: converting the old layout must leave this 1 in place, as checked
  // below.
  game().gameSettings[slot::randomQuoteOrder] = 1;
  boxes.queue(MessageAnswer::Yes);
  allocate();
  const auto rows = hallRows(save.path());
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].reason, hallGameLimitReached);  // read once the layout is current
  EXPECT_EQ(game().gameSettings[slot::dataFormatVersion], inpoot::kCurrentLayoutVersion);
  EXPECT_EQ(game().gameSettings[slot::randomQuoteOrder], 1);
  EXPECT_EQ(game().gameStrings[slot::gameTitle], "Current");
}

TEST_F(AllocateFixture, TheDataDirectoryItselfIsArchivedWithoutASwitch) {
  shipHall(data.path());
  // Directories are compared by what they refer to, not by their text; a plain text comparison
  // would see a switch here and record a previous directory.
  state.saveDirectory = data.path() + "/./";  // the same directory, written otherwise
  boxes.queue(MessageAnswer::Yes);
  allocate();
  const auto rows = hallRows(data.path());
  ASSERT_EQ(rows.size(), 1u);
  // The game archived is the current one, since the data directory holds no other.
  EXPECT_EQ(rows[0].game, "Current");
  EXPECT_EQ(storeState().dataDirPrefix, data.path() + "/");
  EXPECT_TRUE(storeState().previousDataDir.isEmpty());
  EXPECT_TRUE(QFile::exists(data.filePath("3.bmp")));
}

}  // namespace
}  // namespace tavlero::pictures
