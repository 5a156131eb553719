/*
 * Checks the prizes suggested for two to five scatters against a table of worked cases. Each case
 * sets the pay-rule flags of one picture's row, calls SuggestScatterPrizes on it and reads the
 * prize columns back. Values placed in the row beforehand show which columns the call leaves
 * alone.
 */
#include "returns/ScatterPrizeSuggestions.h"

#include <gtest/gtest.h>

using namespace tavlero;

namespace {

struct SuggestionCase {
  int stops;
  bool anyPosition, rightToLeft;
  int firstCount;
  std::array<int, 4> expected;  // prizes for 2, 3, 4 and 5 scatters
};

// GoogleTest finds this overload through the argument's type and uses it to describe the case when
// a test fails.
void PrintTo(const SuggestionCase& c, std::ostream* os) {
  *os << c.stops << " stops, " << (c.anyPosition ? "any position" : c.rightToLeft ? "both ways" : "left to right")
      << ", from " << c.firstCount;
}

class SuggestScatter : public ::testing::TestWithParam<SuggestionCase> {};

}  // namespace

TEST_P(SuggestScatter, FillsThePrizesForTwoToFiveScatters) {
  const SuggestionCase c = GetParam();
  PrizeTable prizes{};
  auto& row = prizes[4];
  row[paysLeftToRightColumn] = c.anyPosition ? 0 : 1;
  row[paysAnyPositionColumn] = c.anyPosition ? 1 : 0;
  row[paysRightToLeftColumn] = c.rightToLeft ? 1 : 0;
  row[twoOfAKindColumn] = 77;  // kept when the suggestion starts at three
  row[oneOfAKindColumn] = 5;   // never written
  SuggestScatterPrizes(prizes, 4, c.stops, c.firstCount);
  EXPECT_EQ(row[twoOfAKindColumn], c.expected[0]);
  EXPECT_EQ(row[threeOfAKindColumn], c.expected[1]);
  EXPECT_EQ(row[fourOfAKindColumn], c.expected[2]);
  EXPECT_EQ(row[fiveOfAKindColumn], c.expected[3]);
  EXPECT_EQ(row[oneOfAKindColumn], 5);
}

// The prizes grow as the counts get rarer. With one stop a reel, the scatter shows at 3 of 24
// stops and is hidden at 21. In any position, three are 21 / 3 = 7 times rarer than two, four 14
// times rarer than three and five 35 times rarer than four: 1, 7, 98, 3430. From the left the
// steps are 24 / 3 = 8, 8 and 7, giving 448 for five, and paying both ways doubles only that last
// prize to 896.
INSTANTIATE_TEST_SUITE_P(
    TheTable, SuggestScatter,
    ::testing::Values(SuggestionCase{1, true, false, 2, {1, 7, 98, 3430}}, SuggestionCase{1, false, false, 2, {1, 8, 64, 448}},
                      SuggestionCase{1, false, true, 2, {1, 8, 64, 896}}, SuggestionCase{2, true, false, 2, {1, 3, 18, 270}},
                      SuggestionCase{2, false, false, 2, {1, 4, 16, 48}}, SuggestionCase{2, false, true, 2, {1, 4, 16, 96}},
                      SuggestionCase{4, true, false, 2, {1, 1, 2, 10}}, SuggestionCase{4, false, false, 2, {1, 2, 4, 4}},
                      SuggestionCase{4, false, true, 2, {1, 2, 4, 8}}, SuggestionCase{1, true, false, 3, {77, 1, 14, 490}},
                      SuggestionCase{2, true, false, 3, {77, 1, 6, 90}}, SuggestionCase{4, true, false, 3, {77, 1, 2, 10}},
                      // Three stops a reel round 15 / 9 up to 2; six or more leave nothing to grow.
                      SuggestionCase{3, true, false, 2, {1, 2, 8, 80}}, SuggestionCase{6, true, false, 2, {1, 0, 0, 0}}));

TEST(SuggestScatterPrizes, NoStopsNoSuggestion) {
  PrizeTable prizes{};
  // A prize set beforehand tells a row left alone from one that was given the starting prize of 1.
  prizes[2][twoOfAKindColumn] = 9;
  SuggestScatterPrizes(prizes, 2, 0, 2);
  EXPECT_EQ(prizes[2][twoOfAKindColumn], 9);
  EXPECT_EQ(prizes[2][fiveOfAKindColumn], 0);
}
