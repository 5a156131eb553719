// The hand-written reading of the pay rules agrees with the game: for every
// mix of pay flags and every set of reels a picture stands on, its columns
// are the win records EvaluateSpinPrizes makes for that line, and the ones
// the enumeration pays.

#include "LineWinOracle.h"

#include "rules/RulesContext.h"
#include "rules/SpinEvaluation.h"
#include "store/SettingSlots.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace tavlero;
using namespace tavlero::testing;

TEST(LineWinOracle, PaysWhatThePlayRulesRecord) {
  // More of a kind paying more, and a three that outpays four and five (a
  // middle three then pays instead of them).
  for (const std::array<int, 5> prizes : {std::array<int, 5>{50, 40, 30, 20, 10}, std::array<int, 5>{20, 10, 30, 5, 2}})
  for (int flags = 0; flags < 16; ++flags) {
    GameDefinition game;
    game.pictureCount = 2;
    auto& row = game.prizeTable[1];
    row[paysLeftToRightColumn] = flags & 1 ? 0 : 1;
    row[paysRightToLeftColumn] = flags & 2 ? 1 : 0;
    row[paysMiddleThreesColumn] = flags & 4 ? 1 : 0;
    row[paysAnyPositionColumn] = flags & 8 ? 1 : 0;
    for (int column = fiveOfAKindColumn; column <= oneOfAKindColumn; ++column) row[column] = prizes[column - 6];
    const bool ordered = prizes[0] > prizes[1] && prizes[1] > prizes[2];
    game.gameSettings[slot::allWinsPay] = 1;
    // Picture 1 on stop 1 of every reel, picture 2 everywhere else.
    for (int r = 0; r < kReels; ++r)
      for (int stop = 1; stop <= kStops; ++stop) game.reelStrips[r][stop] = stop == 1 ? 1 : 2;
    RulesContext rules(game);
    rules.refreshTables();
    for (unsigned mask = 0; mask < 64; mask += 2) {
      // The middle row shows the stop below the one a reel stops at.
      for (int r = 0; r < kReels; ++r) rules.reelStops[r] = (mask >> (r + 1)) & 1u ? 2 : 12;
      LineWinCounts counts{};
      LineWins wins{};
      EvaluateSpinPrizes(rules, counts, wins);
      std::vector<int> recorded;
      for (int e = 1; e <= counts[0]; ++e)
        if (wins[0][e][winPictureField] == 1) recorded.push_back(wins[0][e][prizeColumnField]);
      std::vector<int> written = PayCaseColumns(game.prizeTable, 1, mask);
      std::vector<int> enumerated = PaidColumns(game.prizeTable, 1, mask);
      std::sort(recorded.begin(), recorded.end());
      std::sort(written.begin(), written.end());
      std::sort(enumerated.begin(), enumerated.end());
      EXPECT_EQ(written, recorded) << "flags " << flags << ", reels mask " << mask << ", prizes " << prizes[0];
      if (ordered) {
        EXPECT_EQ(enumerated, recorded) << "flags " << flags << ", reels mask " << mask;
      }
    }
  }
}
