/*
 * Plays whole spins through the spin button and checks what they leave behind: the charge, the
 * drawn reels and the repeatability of a seeded game. Every test runs under a fixed clock, set
 * before and removed after it. spinOnce() starts a spin and runs the event loop until it settles,
 * and playSpins() collects one record per spin. For the replay, the same prepared game is loaded
 * and played twice, with the first screen destroyed in between.
 */
#include "DeskFixture.h"

#include "platform/Clock.h"
#include "screen/DeskCommands.h"
#include "screen/ReelView.h"
#include "screen/ScreenScaling.h"
#include "screen/SpinStateMachine.h"
#include "platform/gui/Twips.h"

#include <QLabel>

#include <algorithm>

namespace tavlero::screen::test {
namespace {

const QDateTime kNow(QDate(2024, 5, 17), QTime(10, 30, 0));

class DeskSpin : public DeskFixture {
 protected:
  void SetUp() override {
    DeskFixture::SetUp();
    setClockForTesting([] { return kNow; });
  }
  void TearDown() override {
    // The clock is shared beyond this object, so kNow must not stay behind for later tests.
    setClockForTesting({});
    DeskFixture::TearDown();
  }

  // A fresh game of a fixed seed that replays its spins.
  void prepareSeededGame() {
    fillDesign(8, {8});
    SettingsArray& s = game().gameSettings;
    // The replay test compares this same range after each game, so both must start from zero.
    for (int i = slot::statisticsBlock; i <= 151; ++i) s[i] = 0;
    s[slot::savedCash] = 5000;
    s[slot::sameSeedOnReturn] = 1;
    s[slot::reseedPeriod] = 5;
    // Taken from the fixed clock, so the reseed settings do not depend on the day the test runs.
    s[slot::lastReseedYear] = kNow.date().year();
    s[slot::randomSeed] = 4242;
    s[slot::jackpotEnabled] = 1;
    s[slot::jackpotPot] = 40;
    s[slot::jackpotTriggerNumber] = 7;
    s[slot::jackpotStartAmount] = 30;
    s[slot::moneyBackSpins] = 4;
    s[slot::moneyBackThreshold] = 1;
    s[slot::speedClass] = 2;
  }

  void loadAndSettle() {
    load();
    ASSERT_EQ(play().handlersEnabled, kTrue);
    GameTimer::setPace(0);
    ASSERT_TRUE(RunUntil([&] { return DeskIdle(*desk); }));
  }

  bool spinOnce() {
    desk->commands().SpinButton();
    // An ended game may never become idle again, so its end also stops the wait.
    return RunUntil([&] { return DeskIdle(*desk) || game().gameSettings[slot::gameOver] == 1; });
  }

  struct Record {
    std::array<int, 5> stops;
    int cash;
    int linePrizeSum;
    bool operator==(const Record&) const = default;
  };

  std::vector<Record> playSpins(int count) {
    std::vector<Record> records;
    for (int i = 0; i < count; ++i) {
      EXPECT_TRUE(spinOnce()) << "spin " << i;
      records.push_back({rulesContext().reelStops, desk->v.cash, desk->v.linePrizeSum});
    }
    return records;
  }
};

TEST_F(DeskSpin, SpinChargesTheBetTurnsTheReelsAndGivesTheControlsBack) {
  game().gameSettings[slot::jackpotEnabled] = 0;
  loadAndSettle();
  const auto before = rulesContext().reelStops;
  const int paid = game().gameSettings[slot::paidSpinsPlayed];
  ASSERT_TRUE(spinOnce());
  EXPECT_EQ(game().gameSettings[slot::paidSpinsPlayed], paid + 1);
  // The cash starts at 250 and the bet is 1. With a prize of 10, for example, 259 is left.
  EXPECT_EQ(desk->v.cash, 250 - 1 + desk->v.linePrizeSum);
  EXPECT_NE(rulesContext().reelStops, before);
  // The drawn window is the evaluated one: from the top the stops fall by one.
  for (int r = 0; r < 5; ++r) {
    std::vector<std::pair<int, int>> byTop;
    // Each reel owns four consecutive cells, so reel 2 has cells 8 to 11. Sorting by top puts them
    // in the order seen on the screen.
    for (int k = 0; k < 4; ++k) byTop.emplace_back(desk->cells.cellTop[4 * r + k], desk->cells.cellEntry[4 * r + k]);
    std::sort(byTop.begin(), byTop.end());
    std::vector<int> visible;
    const int pitch = ReelRowOffset(1, desk->v.pw, desk->geometry.frapicarea.height, gui::screenScale().y, false);
    // Keeps the cells whose top lies near one of the three rows. With a pitch of 100 the bounds
    // are -50 and 250: tops of 0, 100 and 200 pass, -100 and 300 do not.
    for (auto [top, entry] : byTop)
      if (top > -pitch / 2 && top < 5 * pitch / 2) visible.push_back(entry);
    const int s = rulesContext().reelStops[r];
    const int d = rulesContext().spinDirection;
    // Brings a stop back into 1 to 24: 0 becomes 24, -1 becomes 23 and 25 becomes 1.
    auto wrap = [](int stop) { return (stop + 47) % 24 + 1; };
    // The stop is the top row in direction 1 and the bottom row otherwise. For stop 1 that gives
    // 1, 24, 23 or 3, 2, 1.
    const std::vector<int> expected =
        d == 1 ? std::vector<int>{s, wrap(s - 1), wrap(s - 2)} : std::vector<int>{wrap(s + 2), wrap(s + 1), s};
    EXPECT_EQ(visible, expected) << "reel " << r;
  }
  EXPECT_TRUE(control<QWidget>("Candy_0")->isEnabled());
}

TEST_F(DeskSpin, OneSeedReplaysTheSameGame) {
  prepareSeededGame();
  loadAndSettle();
  const std::vector<Record> first = playSpins(200);
  // A copy, because preparing the second game overwrites these settings.
  const SettingsArray firstSettings = game().gameSettings;
  UnloadPlaydesk();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

  prepareSeededGame();
  loadAndSettle();
  const std::vector<Record> second = playSpins(200);
  EXPECT_EQ(first, second);
  for (int i = slot::statisticsBlock; i <= 151; ++i) EXPECT_EQ(game().gameSettings[i], firstSettings[i]) << "slot " << i;
  // The game was really played: spins counted and something won.
  EXPECT_EQ(game().gameSettings[slot::paidSpinsPlayed], 200);
  // Two runs that won nothing could match as well, so at least one prize is required.
  const bool anyWin = std::any_of(first.begin(), first.end(), [](const Record& r) { return r.linePrizeSum > 0; });
  EXPECT_TRUE(anyWin);
}

}  // namespace
}  // namespace tavlero::screen::test
