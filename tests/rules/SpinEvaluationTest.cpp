#include "RulesTestDesign.h"

#include <gtest/gtest.h>

using namespace tavlero;
using namespace tavlero::test;

namespace {

struct LineCase {
  const char* middle;
  const char* allWins;      // records of line 0 when all wins pay
  const char* highestWin;   // records of line 0 when only the highest win pays
};

// The pay rules on line 0, one row per line of pictures.
const LineCase kLineCases[] = {
    {"AAABD", "A8", "A8"},
    {"CADDD", "", ""},            // C pays no single; D runs 3-5 without middle threes
    {"CDDDA", "D8", "D8"},        // middle threes on reels 2-4
    {"DDDDx", "D7", "D7"},        // four from the left: no middle-threes prize
    {"DAAAA", "", ""},            // A never pays from the right
    {"AAAAA", "A6", "A6"},
    {"yyyyy", "y6", "y6"},        // five of a kind pays without any pay flag
    {"BDCCB", "B10 B10 C9", "C9"},
    {"BBAAB", "B10 B9", "B9"},    // reel 5 single first, then the pair from the left
    {"BxxxB", "B10 B10", "B10 B10"},
    {"BABBB", "B8 B10", "B8"},
    {"xBBBB", "B7", "B7"},        // four from the right
    {"DDCCB", "B10 C9 D9", "C9 D9"},  // equal best records all stay
    {"xCxCC", "C8", "C8"},        // any position
    {"AxAxx", "A10", "A10"},
};

TEST(EvaluateSpinPrizes, PayRulesOnTheMiddleLine) {
  for (const LineCase& c : kLineCases) {
    for (const int allWinsPay : {1, 0}) {
      GameDefinition def = testDesign();
      def.gameSettings[slot::allWinsPay] = allWinsPay;
      showWindow(def, "xxxxx", c.middle, "xxxxx");
      RulesContext ctx(def);
      const Spin spin = spinAt(ctx);
      EXPECT_EQ(describeLine(spin, 0), allWinsPay ? c.allWins : c.highestWin)
          << c.middle << (allWinsPay ? " all wins" : " highest win");
    }
  }
}

TEST(EvaluateSpinPrizes, ScattersPayFromTheWindowOnLineZeroOnly) {
  struct ScatterCase {
    const char* top;
    const char* middle;
    const char* bottom;
    int rightToLeft;
    int anyPosition;
    const char* line0;
  } cases[] = {
      {"Sxxxx", "xSxxx", "xxSxx", 0, 0, "S8"},   // any row of reels 1-3
      {"Sxxxx", "xSxSx", "xxxxS", 0, 0, "S9"},   // reels 1, 2, 4, 5 without right to left
      {"Sxxxx", "xSxSx", "xxxxS", 1, 0, "S9 S9"},
      {"SSSxS", "xxxxx", "xxxxx", 1, 0, "S8"},   // a left run of three: no right run
      {"xxxSS", "xSxxx", "xxxxx", 1, 0, "S9"},   // only the right run
      {"SSSxx", "AAAxx", "SSSxx", 0, 1, "A8"},   // six cells: nothing, line pictures as usual
      {"Sxxxx", "xxxxx", "xxxxS", 0, 1, "S9"},   // two cells anywhere
  };
  for (const auto& c : cases) {
    GameDefinition def = testDesign();
    def.prizeTable[S][paysRightToLeftColumn] = c.rightToLeft;
    def.prizeTable[S][paysAnyPositionColumn] = c.anyPosition;
    def.gameSettings[slot::linesBetMinusOne] = 2;
    showWindow(def, c.top, c.middle, c.bottom);
    RulesContext ctx(def);
    const Spin spin = spinAt(ctx);
    EXPECT_EQ(describeLine(spin, 0), c.line0) << c.top << "/" << c.middle << "/" << c.bottom;
    EXPECT_EQ(describeLine(spin, 1).find('S'), std::string::npos) << "a scatter never pays on the top line";
    EXPECT_EQ(describeLine(spin, 2).find('S'), std::string::npos) << "nor on the bottom line";
  }
}

TEST(EvaluateSpinPrizes, LinesReadTheRowsOfTheirDirection) {
  GameDefinition def = testDesign();
  def.gameSettings[slot::linesBetMinusOne] = 2;
  showWindow(def, "AAAAA", "CCCCC", "BBBBB");
  RulesContext ctx(def);
  Spin down = spinAt(ctx, 10, 1);
  EXPECT_EQ(describeLine(down, 0), "C6");
  EXPECT_EQ(describeLine(down, 1), "A6") << "the top line shows the highest stop";
  EXPECT_EQ(describeLine(down, 2), "B6");

  // An upward reel at stop 1 shows stops 1, 2 and 3 from the bottom up: the
  // top line reads stop 3 and the bottom line stop 1.
  showWindow(def, "AAAAA", "CCCCC", "BBBBB", 3);
  ctx.refreshTables();
  Spin up = spinAt(ctx, 1, -1);
  EXPECT_EQ(ctx.windowRow0[0], B);
  EXPECT_EQ(ctx.windowRow2[0], A);
  EXPECT_EQ(describeLine(up, 0), "C6");
  EXPECT_EQ(describeLine(up, 1), "A6");
  EXPECT_EQ(describeLine(up, 2), "B6");
}

TEST(EvaluateSpinPrizes, LinesNotBetAreCleared) {
  GameDefinition def = testDesign();
  showWindow(def, "AAAAA", "AAAxx", "AAAAA");
  RulesContext ctx(def);
  Spin spin;
  spin.counts = {7, 7, 7};
  spin.wins[1][1] = {1, 6, A, 1};
  ctx.reelStops.fill(10);
  EvaluateSpinPrizes(ctx, spin.counts, spin.wins);
  EXPECT_EQ(spin.counts[0], 1);
  EXPECT_EQ(spin.counts[1], 0);
  EXPECT_EQ(spin.counts[2], 0);
  EXPECT_EQ(spin.wins[1][1][winPictureField], A) << "records of lines not bet are left alone";

  def.gameSettings[slot::linesBetMinusOne] = 1;
  ctx.refreshTables();
  spin.counts = {7, 7, 7};
  EvaluateSpinPrizes(ctx, spin.counts, spin.wins);
  EXPECT_EQ(spin.counts[1], 1);
  EXPECT_EQ(spin.counts[2], 0);
}

TEST(EvaluateSpinPrizes, AnOverrideOfTheLinesLeavesTheSettingAlone) {
  GameDefinition def = testDesign();
  def.gameSettings[slot::linesBetMinusOne] = 2;
  showWindow(def, "AAAAA", "AAAxx", "AAAAA");
  RulesContext ctx(def);
  ctx.overrideLinesBet(0);
  const Spin spin = spinAt(ctx);
  EXPECT_EQ(spin.counts[1], 0);
  EXPECT_EQ(def.gameSettings[slot::linesBetMinusOne], 2);
}

TEST(EvaluateSpinPrizes, EntriesBeyondTheCountAreZero) {
  GameDefinition def = testDesign();
  def.gameSettings[slot::allWinsPay] = 0;
  showWindow(def, "xxxxx", "BBAAB", "xxxxx");
  RulesContext ctx(def);
  Spin spin;
  for (auto& record : spin.wins[0]) record = {9, 9, 9, 9};
  ctx.reelStops.fill(10);
  EvaluateSpinPrizes(ctx, spin.counts, spin.wins);
  ASSERT_EQ(spin.counts[0], 1);
  for (int e = 2; e <= kMaxLineWinRecords; ++e) EXPECT_EQ(spin.wins[0][e], (WinRecord{})) << e;
}

// A damaged design with many scatter pictures could ask for more records
// than a line holds; the evaluation keeps nine and writes nowhere else.
TEST(EvaluateSpinPrizes, ALineNeverHoldsMoreThanNineRecords) {
  GameDefinition def;
  def.pictureCount = 14;
  for (int p = 1; p <= 14; ++p) {
    def.prizeTable[p][paysAnyPositionColumn] = 1;
    def.prizeTable[p][oneOfAKindColumn] = p;
    if (p >= 6) def.prizeTable[p][scatterColumn] = 1;
  }
  // Middle row: five line pictures; top and bottom rows: nine scatters and a repeat.
  const int top[] = {6, 7, 8, 9, 10};
  const int bottom[] = {11, 12, 13, 14, 6};
  for (int r = 0; r < kReels; ++r) {
    for (int stop = 1; stop <= kStops; ++stop) def.reelStrips[r][stop] = 1;
    def.reelStrips[r][10] = top[r];
    def.reelStrips[r][9] = r + 1;
    def.reelStrips[r][8] = bottom[r];
  }
  def.gameSettings[slot::allWinsPay] = 1;
  RulesContext ctx(def);
  Spin spin;
  spin.wins[1][1] = {4, 4, 4, 4};
  ctx.reelStops.fill(10);
  EvaluateSpinPrizes(ctx, spin.counts, spin.wins);
  EXPECT_EQ(spin.counts[0], kMaxLineWinRecords);
  EXPECT_EQ(ctx.winRecordCounts[0], kMaxLineWinRecords);
  EXPECT_EQ(spin.wins[0][1][winPictureField], 1);
  EXPECT_EQ(spin.wins[1][1], (WinRecord{4, 4, 4, 4}));
  EXPECT_EQ(ctx.winRecords[1][1], (WinRecord{})) << "the next line's records are untouched";
}

}  // namespace
