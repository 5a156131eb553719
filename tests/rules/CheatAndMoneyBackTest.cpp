/*
 * Checks two pieces of bookkeeping carried between spins: the picture the next cheat will use, and
 * the bets remembered for each step of a money-back run. Both pack extra meaning into plain
 * integers. A negative cheat picture is switched off but remembers where to go on, and a step
 * value can hold several bets separated by a zero. UpdateMoneyBackSlots reduces such values to one
 * bet a step when a run ends.
 */
#include "rules/CheatPicture.h"
#include "rules/MoneyBackSlots.h"
#include "store/SettingSlots.h"

#include <gtest/gtest.h>

#include <vector>

using namespace tavlero;

namespace {

TEST(StepCheatPicture, CheatsStepDownThroughHalfThePictures) {
  GameDefinition def;
  def.auxPictureCount = 9;  // half of 9 rounds to the even 4
  RulesContext ctx(def);
  std::vector<int> seen;
  for (int i = 0; i < 5; ++i) {
    StepCheatPicture(ctx, kTrue);
    seen.push_back(ctx.cheatPicture);
  }
  EXPECT_EQ(seen, (std::vector<int>{4, 3, 2, 1, 4}));

  // Switching off stores the next picture negated: 3 becomes -2, a further ordinary spin leaves
  // it, and the next cheat turns it into 2.
  ctx.cheatPicture = 3;
  StepCheatPicture(ctx, kFalse);
  EXPECT_EQ(ctx.cheatPicture, -2) << "an ordinary spin switches the cheat off";
  StepCheatPicture(ctx, kFalse);
  EXPECT_EQ(ctx.cheatPicture, -2);
  StepCheatPicture(ctx, kTrue);
  EXPECT_EQ(ctx.cheatPicture, 2) << "the next cheat continues below the last picture";

  // One below picture 1 would be 0, so the count wraps to half of the nine pictures, stored as -4.
  ctx.cheatPicture = 1;
  StepCheatPicture(ctx, kFalse);
  EXPECT_EQ(ctx.cheatPicture, -4) << "after picture 1 the next cheat starts at half again";
  ctx.cheatPicture = 0;
  StepCheatPicture(ctx, kFalse);
  EXPECT_EQ(ctx.cheatPicture, 0);
}

TEST(StepCheatPicture, HalfRoundsToEven) {
  // The halves 1.5, 2.5 and 3.5 go to the even neighbours 2, 2 and 4; 14 halves exactly to 7.
  const struct { int pictures; int half; } cases[] = {{3, 2}, {5, 2}, {7, 4}, {14, 7}};
  for (const auto& c : cases) {
    GameDefinition def;
    def.auxPictureCount = c.pictures;
    RulesContext ctx(def);
    StepCheatPicture(ctx, kTrue);
    EXPECT_EQ(ctx.cheatPicture, c.half) << c.pictures;
  }
}

// Packing appends the digit 0 and then the bet: 5 and 12 give 5-0-12, or 5012. An empty step
// simply takes the bet. Bets may end in a zero themselves, so unpacking has to tell that zero from
// the separator: 1005 is 10 and then 5, and a lone 30 is one bet.
TEST(MoneyBackSteps, BetsArePackedAfterAZero) {
  const struct { int step; int bet; int packed; } cases[] = {
      {5, 3, 503}, {5, 12, 5012}, {0, 3, 3}, {10, 5, 1005}, {1, 10, 1010}};
  for (const auto& c : cases) {
    EXPECT_EQ(PackMoneyBackStepBet(c.step, c.bet), c.packed) << c.step << " + " << c.bet;
    EXPECT_EQ(LastMoneyBackStepBet(c.packed), c.bet) << c.packed;
  }
  EXPECT_EQ(PackMoneyBackStepBet(2000000000, 30), 2000000000) << "a number too long stays as it was";
  EXPECT_EQ(FirstMoneyBackStepBet(503), 5);
  EXPECT_EQ(FirstMoneyBackStepBet(1005), 10);
  EXPECT_EQ(FirstMoneyBackStepBet(30030), 30);
  EXPECT_EQ(FirstMoneyBackStepBet(30), 30);
}

// The sum and count start at 100 and 20 so that a test can see both an addition and its absence.
SettingsArray moneyBackRun(int spins, int lastSteps, std::initializer_list<int> steps) {
  SettingsArray settings{};
  settings[slot::moneyBackSpins] = spins;
  settings[slot::moneyBackLastSteps] = lastSteps;
  settings[slot::moneyBackStepBetSum] = 100;
  settings[slot::moneyBackStepBetCount] = 20;
  int k = 0;
  for (int value : steps) settings[slot::moneyBackStepBets + k++] = value;
  return settings;
}

std::vector<int> stepsOf(const SettingsArray& settings) {
  return std::vector<int>(settings.begin() + slot::moneyBackStepBets, settings.begin() + slot::moneyBackStepBets + 15);
}

// The last bets of the three steps are 5, 3 and 5, so the sum grows by 13 and the count by 3.
// Values beyond the run's three spins are cleared.
TEST(UpdateMoneyBackSlots, APaidRunKeepsEachStepsLastBet) {
  SettingsArray settings = moneyBackRun(3, 3, {5, 503, 1005, 7, 8});
  UpdateMoneyBackSlots(settings, kFalse);
  EXPECT_EQ(stepsOf(settings), (std::vector<int>{5, 3, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(settings[slot::moneyBackStepBetSum], 113);
  EXPECT_EQ(settings[slot::moneyBackStepBetCount], 23);
}

// Here five steps survive although the run has three spins, because the last-steps setting is 5.
// Nothing is added to the sum or count.
TEST(UpdateMoneyBackSlots, ACancelledRunKeepsEachStepsFirstBet) {
  SettingsArray settings = moneyBackRun(3, 5, {503, 1005, 30, 7, 8, 9});
  UpdateMoneyBackSlots(settings, kTrue);
  EXPECT_EQ(stepsOf(settings), (std::vector<int>{5, 10, 30, 7, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}))
      << "steps of the last paid run stay, later ones are cleared";
  EXPECT_EQ(settings[slot::moneyBackStepBetSum], 100);
  EXPECT_EQ(settings[slot::moneyBackStepBetCount], 20);
}

}  // namespace
