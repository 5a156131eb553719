// A second, independent reading of the pay rules (LinePayOracle): on random
// designs without substitutes the evaluation must produce the same records.

#include "LinePayOracle.h"
#include "rules/SpinEvaluation.h"
#include "store/SettingSlots.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <utility>
#include <vector>

using namespace tavlero;
using tavlero::test::columnsFor;

namespace {

using Record = std::pair<int, int>;  // column, picture

// A scatter is judged by the whole window. In any position it counts cells, so two on one reel
// count twice and six or more pay nothing; otherwise it counts neighbouring reels that show it
// from the edge inwards, and a run of one pays nothing.
std::vector<int> scatterColumns(const GameDefinition& def, int p, const int window[3][5]) {
  const auto& rules = def.prizeTable[p];
  int cells = 0;
  bool shown[5] = {};
  for (int row = 0; row < 3; ++row)
    for (int r = 0; r < 5; ++r)
      if (window[row][r] == p) {
        ++cells;
        shown[r] = true;
      }
  if (rules[paysAnyPositionColumn] == 1) return cells >= 1 && cells <= 5 ? std::vector<int>{11 - cells} : std::vector<int>{};
  int left = 0;
  while (left < 5 && shown[left]) ++left;
  std::vector<int> columns;
  if (left >= 2) columns.push_back(11 - left);
  // With the scatter on reels 1, 2, 4 and 5 both runs are two long and pay column 9 twice. A left
  // run of three or more rules out a right run, so five reels are not paid from both ends.
  if (rules[paysRightToLeftColumn] == 1 && left < 3) {
    int right = 0;
    while (right < 5 && shown[4 - right]) ++right;
    if (right >= 2) columns.push_back(11 - right);
  }
  return columns;
}

// window[0] top, [1] middle, [2] bottom; line 0 middle, 1 top, 2 bottom.
std::vector<Record> expectedRecords(const GameDefinition& def, const int window[3][5], int line) {
  const int row = line == 0 ? 1 : line == 1 ? 0 : 2;
  std::vector<Record> records;
  for (int p = 1; p <= def.pictureCount; ++p) {
    std::vector<int> columns;
    if (def.prizeTable[p][scatterColumn] == 1) {
      if (line == 0) columns = scatterColumns(def, p, window);
    } else {
      unsigned reels = 0;
      for (int r = 0; r < 5; ++r)
        if (window[row][r] == p) reels |= 1u << r;
      // Without this check an absent picture that pays in any position would get column 11 - 0 =
      // 11.
      if (reels != 0) columns = columnsFor(def, p, reels);
    }
    for (int column : columns)
      if (def.prizeTable[p][column] != 0) records.emplace_back(column, p);
  }
  if (def.gameSettings[slot::allWinsPay] == 0 && !records.empty()) {
    int best = 0;
    for (const auto& [column, p] : records) best = std::max(best, def.prizeTable[p][column]);
    std::erase_if(records, [&](const Record& r) { return def.prizeTable[r.second][r.first] != best; });
  }
  // The test sorts the actual records too, so their order is not compared, but repeated records
  // still are.
  std::sort(records.begin(), records.end());
  return records;
}

GameDefinition randomDesign(std::mt19937& random) {
  // The standard fixes the output of mt19937, so plain remainders give the same designs for a seed
  // with any library; a std distribution would not promise that.
  auto below = [&random](int n) { return static_cast<int>(random() % n); };
  GameDefinition def;
  def.pictureCount = 3 + below(12);
  for (int p = 1; p <= def.pictureCount; ++p) {
    auto& rules = def.prizeTable[p];
    // Keep this at 1: the oracle pays runs from the left without reading the flag.
    rules[paysLeftToRightColumn] = 1;
    rules[paysRightToLeftColumn] = below(2);
    rules[paysMiddleThreesColumn] = below(3) == 0;
    rules[paysAnyPositionColumn] = below(4) == 0;
    for (int column = 6; column <= 10; ++column) rules[column] = below(3) == 0 ? 0 : 1 + below(60);
  }
  // Up to two draws; both can hit the same picture and leave a single scatter.
  for (int k = below(3); k > 0; --k) def.prizeTable[1 + below(def.pictureCount)][scatterColumn] = 1;
  for (int r = 0; r < 5; ++r)
    for (int stop = 1; stop <= 24; ++stop) def.reelStrips[r][stop] = 1 + below(def.pictureCount);
  def.gameSettings[slot::allWinsPay] = below(2);
  def.gameSettings[slot::substituteMultiplier] = 2;
  def.gameSettings[slot::linesBetMinusOne] = 2;
  return def;
}

// Folds a stop that ran off the strip back into 1 to 24: 0 becomes 24, -1 becomes 23 and 25
// becomes 1.
int wrap(int stop) { return (stop + 23) % 24 + 1; }

TEST(EvaluateSpinPrizes, AgreesWithThePayTableOnRandomDesigns) {
  std::mt19937 random(20240611);
  int compared = 0;
  for (int design = 0; design < 300; ++design) {
    const GameDefinition def = randomDesign(random);
    // One context serves all hundred spins of a design, so leftovers of an earlier spin that
    // change a later result show up too.
    RulesContext ctx(def);
    for (int spin = 0; spin < 100; ++spin) {
      const int direction = random() % 2 ? 1 : -1;
      int window[3][5];
      for (int r = 0; r < 5; ++r) {
        const int stop = 1 + static_cast<int>(random() % 24);
        ctx.reelStops[r] = stop;
        // A reel turning down stops with its top row at the stop, one turning up with its bottom
        // row there. Stop 1 downward gives bottom 23, middle 24 and top 1.
        const int bottom = direction == 1 ? wrap(stop - 2) : stop;
        window[2][r] = def.reelStrips[r][bottom];
        window[1][r] = def.reelStrips[r][wrap(bottom + 1)];
        window[0][r] = def.reelStrips[r][wrap(bottom + 2)];
      }
      ctx.spinDirection = direction;
      ctx.reelLastDirection.fill(direction);
      LineWinCounts counts{};
      LineWins wins{};
      EvaluateSpinPrizes(ctx, counts, wins);
      for (int line = 0; line < 3; ++line) {
        std::vector<Record> actual;
        for (int e = 1; e <= counts[line]; ++e) {
          EXPECT_EQ(wins[line][e][substituteTookPartField], 0);
          EXPECT_EQ(wins[line][e][multiplierMarkField], 0);
          actual.emplace_back(wins[line][e][prizeColumnField], wins[line][e][winPictureField]);
        }
        std::sort(actual.begin(), actual.end());
        ASSERT_EQ(actual, expectedRecords(def, window, line)) << "design " << design << " spin " << spin
                                                              << " line " << line;
        ++compared;
      }
    }
  }
  EXPECT_EQ(compared, 300 * 100 * 3);
}

}  // namespace
