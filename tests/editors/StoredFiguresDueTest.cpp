// Figures stored by an earlier calculation load as they are and are due
// again only where today's calculation gives other figures.
#include "editors/GameTypeModel.h"
#include "platform/MessageService.h"
#include "returns/ExactReturn.h"
#include "store/DecimalSettings.h"
#include "store/SettingSlots.h"

#include <gtest/gtest.h>

namespace tavlero::editors {
namespace {

using namespace slot;

// gtest builds a new fixture object for each test, but the data behind game(), play() and
// storeState() outlives it, so SetUp resets the first two and builds the same small machine again.
// A test writes figures into the live settings, copies them to the loaded ones with loaded(), and
// then lets the model decide whether a calculation is due.
class StoredFiguresDueTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game() = GameDefinition{};
    play() = PlayState{};
    play().returnIsCurrent = kTrue;
    storeState().decimalSeparator = QStringLiteral(".");
    GameDefinition& g = game();
    g.pictureCount = 4;
    // Index 0 is a filler because pictures count from 1. The others add up to 2 + 4 + 7 + 11 = 24
    // stops on each reel.
    const int stops[] = {0, 2, 4, 7, 11};
    const std::array<int, 5> prizes[] = {{}, {1000, 100, 20, 5, 1}, {100, 30, 10, 2, 0}, {30, 10, 5, 1, 0}, {10, 5, 2, 0, 0}};
    for (int p = 1; p <= 4; ++p) {
      g.prizeTable[p][paysLeftToRightColumn] = 1;
      // The prize rows run from five of a kind down to one, so picture 1 pays 1000 for five and 1
      // for a single.
      for (int k = 0; k < 5; ++k) g.prizeTable[p][fiveOfAKindColumn + k] = prizes[p][k];
      for (int r = 1; r <= 5; ++r) g.reelPictureCounts[r][p] = stops[p];
    }
    s()[allWinsPay] = 1;
    s()[betMultiplierChoices] = 1;
    s()[betMultiplierChoices + 1] = 2;
    s()[betMultiplierChoices + 2] = 5;
    s()[packedStartCash] = 250250;
  }
  SettingsArray& s() { return game().gameSettings; }
  void store(float value, int whole, int zeros) { StoreDecimalSetting(value, whole, zeros, false, s()); }
  // The figures today's exact calculation gives, stored and loaded.
  void storeTodaysExactFigures() {
    ASSERT_TRUE(StoreExactReturn(CalculateExactReturn(game(), game().reelPictureCounts, 4), s()));
    loaded();
  }
  // Until this is called, a figure just stored differs from the loaded copy, which is how a change
  // made after the load looks.
  void loaded() { game().loadedGameSettings = s(); }

  GameTypeModel model;
  ScopedScriptedMessages boxes;
};

TEST_F(StoredFiguresDueTest, TodaysExactFiguresAreNotDue) {
  s()[moneyBackSpins] = 10;
  s()[moneyBackThreshold] = 1;
  storeTodaysExactFigures();
  model.load();
  EXPECT_FALSE(model.demandShows());
}

TEST_F(StoredFiguresDueTest, AnOlderMoneyBackFigureIsDueAndKeptUntilRecalculated) {
  s()[moneyBackSpins] = 10;
  s()[moneyBackThreshold] = 1;
  storeTodaysExactFigures();
  store(143.86f, moneyBackReturnWhole, moneyBackReturnFractionZeros);  // the old estimate's
  loaded();
  const SettingsArray before = s();
  model.load();
  EXPECT_TRUE(model.demandShows());
  EXPECT_EQ(s(), before);  // loaded as they are
}

TEST_F(StoredFiguresDueTest, FiguresChangedSinceTheLoadAreLeftToTheirOwnDemand) {
  s()[moneyBackSpins] = 10;
  s()[moneyBackThreshold] = 1;
  storeTodaysExactFigures();
  store(143.86f, moneyBackReturnWhole, moneyBackReturnFractionZeros);
  // No loaded() comes before this, so the loaded copy still holds the exact figure while the live
  // settings hold 143.86.
  model.load();
  EXPECT_FALSE(model.demandShows());
}

TEST_F(StoredFiguresDueTest, ASampledMoneyBackFigureIsDueOnlyWhenItMovesBeyondRounding) {
  s()[moneyBackSpins] = 10;
  s()[moneyBackThreshold] = 1;
  // A positive count belongs to sampled figures that still stand; load() turns its sign when they
  // are stale.
  s()[monteCarloSpins] = 1000000;
  store(88.5835f, returnWhole, returnFractionZeros);
  store(65.7986f, noPrizeChanceWhole, noPrizeChanceFractionZeros);
  // Today's figure from those stored: 1 on steps 1-5, 5 on steps 6-10.
  store(99.479f, moneyBackReturnWhole, moneyBackReturnFractionZeros);
  loaded();
  model.load();
  EXPECT_GT(s()[monteCarloSpins], 0);
  // The closed form's figure for the same machine.
  store(95.18f, moneyBackReturnWhole, moneyBackReturnFractionZeros);
  loaded();
  // Copied after the store, so the loop below proves that the stale 95.18 stays in place and is
  // not replaced during the load.
  const SettingsArray before = s();
  model.load();
  EXPECT_EQ(s()[monteCarloSpins], -1000000);  // the stale sample's own mark
  for (int slot : {returnWhole, returnFraction, moneyBackReturnWhole, moneyBackReturnFraction, noPrizeChanceWhole})
    EXPECT_EQ(s()[slot], before[slot]);
}

}  // namespace
}  // namespace tavlero::editors
