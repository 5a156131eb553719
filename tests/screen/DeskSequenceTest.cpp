#include "DeskFixture.h"

#include "screen/SpinPreparation.h"

#include <QLabel>

namespace tavlero::screen::test {
namespace {

class DeskSequence : public DeskFixture {};

// A free-games sequence plays itself out game after game and then gives the
// controls back; nothing is charged.
TEST_F(DeskSequence, FreeGamesRunToTheirEndOnTheirOwn) {
  game().gameSettings[slot::jackpotEnabled] = 0;
  game().gameSettings[slot::moneyBackSpins] = 0;
  game().freeGamesParams[0][6] = 2;
  game().freeGamesParams[0][8] = 3;
  load();
  GameTimer::setPace(0);
  ASSERT_TRUE(RunUntil([&] { return DeskIdle(*desk); }));
  desk->v.freeGameNumber = 1;
  desk->v.featureSet = 0;
  const int paid = game().gameSettings[slot::paidSpinsPlayed];
  const int cash = desk->v.cash;
  desk->preparation().Preparetospin();
  EXPECT_EQ(play().spinStage, 3);  // a pause before the first game
  ASSERT_TRUE(RunUntil([&] { return desk->v.freeGameNumber == 0 && DeskIdle(*desk); }));
  EXPECT_EQ(game().gameSettings[slot::freeGamesPlayed], 3);
  EXPECT_EQ(game().gameSettings[slot::paidSpinsPlayed], paid);
  EXPECT_GE(desk->v.cash, cash);
}

}  // namespace
}  // namespace tavlero::screen::test
