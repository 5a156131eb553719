/*
 * Tests how random seeds are drawn, when they are renewed and that a kept seed repeats its
 * numbers. A settable clock replaces the real one, and storeClock() writes the time of the last
 * renewal into the settings, so each test controls both sides of the comparison made by
 * RenewSeedIfDue.
 */
#include "platform/Clock.h"
#include "platform/RandomSource.h"
#include "store/GameRecords.h"
#include "store/RandomSeed.h"
#include "store/SettingSlots.h"

#include <gtest/gtest.h>

using namespace tavlero;

namespace {

class RandomSeedTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game() = GameDefinition{};
    play() = PlayState{};
    setClock(QDateTime(QDate(2026, 12, 14), QTime(13, 20, 30)));
  }
  // The installed clock function refers to this test object, so it must be removed before the
  // object is destroyed.
  void TearDown() override { setClockForTesting({}); }
  void setClock(QDateTime when) {
    now = when;
    // The function reads `now` at each call, so the time stands still until a test changes it.
    setClockForTesting([this] { return now; });
  }
  void storeClock(QDateTime when) {
    auto& s = game().gameSettings;
    s[slot::lastReseedSecond] = when.time().second();
    s[slot::lastReseedMinute] = when.time().minute();
    s[slot::lastReseedHour] = when.time().hour();
    s[slot::lastReseedDay] = when.date().day();
    s[slot::lastReseedMonth] = when.date().month();
    s[slot::lastReseedYear] = when.date().year();
  }
  QDateTime now;
};

}  // namespace

TEST_F(RandomSeedTest, NewSeedIsInRangeAndDiffersEvenWithAStoppedClock) {
  // 0 lies outside the range of seeds, so the first comparison cannot fail by chance.
  int previous = 0;
  for (int i = 0; i < 50; ++i) {
    NewRandomSeed(false);
    const int seed = game().gameSettings[slot::randomSeed];
    EXPECT_GE(seed, 1);
    EXPECT_LE(seed, 50000000);
    EXPECT_NE(seed, previous);
    previous = seed;
  }
  EXPECT_EQ(play().seedChanged, kFalse);
  NewRandomSeed(true);
  EXPECT_EQ(play().seedChanged, kTrue);
}

TEST_F(RandomSeedTest, HourPeriodRenewsOnADayChangeStoringOnlyTheDay) {
  auto& s = game().gameSettings;
  s[slot::reseedPeriod] = 2;
  s[slot::randomSeed] = 1234;
  // The hour is 13 on both sides and only the day differs, which is enough to renew. The stored
  // minute stays 5 although the clock shows 20.
  storeClock(QDateTime(QDate(2026, 12, 13), QTime(13, 5, 7)));
  bool changed = false;
  RenewSeedIfDue(changed);
  EXPECT_TRUE(changed);
  EXPECT_NE(s[slot::randomSeed], 1234);
  EXPECT_EQ(s[slot::lastReseedDay], 14);
  EXPECT_EQ(s[slot::lastReseedMinute], 5) << "fields below the period are not stored";
  EXPECT_EQ(s[slot::lastReseedSecond], 7);
}

TEST_F(RandomSeedTest, HourPeriodIgnoresAMinuteChange) {
  auto& s = game().gameSettings;
  s[slot::reseedPeriod] = 2;
  s[slot::randomSeed] = 1234;
  storeClock(QDateTime(QDate(2026, 12, 14), QTime(13, 59, 0)));
  // Starting from true shows that the call itself writes false when nothing is due.
  bool changed = true;
  RenewSeedIfDue(changed);
  EXPECT_FALSE(changed);
  EXPECT_EQ(s[slot::randomSeed], 1234);
}

TEST_F(RandomSeedTest, PeriodOutsideRangeRenewsEveryTimeStoringNothing) {
  auto& s = game().gameSettings;
  s[slot::reseedPeriod] = 6;
  // The stored time equals the clock, so the renewal cannot come from a change of time.
  storeClock(now);
  const auto before = s;
  bool changed = false;
  RenewSeedIfDue(changed);
  EXPECT_TRUE(changed);
  for (int f = slot::lastReseedSecond; f <= slot::lastReseedYear; ++f) EXPECT_EQ(s[f], before[f]);
}

TEST_F(RandomSeedTest, SameSeedReplaysTheSameSpins) {
  auto& s = game().gameSettings;
  s[slot::reseedPeriod] = 5;
  s[slot::randomSeed] = 4242;
  storeClock(now);
  bool changed = false;
  RenewSeedIfDue(changed);
  std::vector<float> first;
  for (int i = 0; i < 100; ++i) first.push_back(randomSource().next());
  // No renewal is due, yet the call restarts the random source from the stored seed. Without that,
  // the loop below would read numbers 101 to 200 instead of the first 100.
  RenewSeedIfDue(changed);
  EXPECT_FALSE(changed);
  for (float x : first) EXPECT_EQ(randomSource().next(), x);
}
