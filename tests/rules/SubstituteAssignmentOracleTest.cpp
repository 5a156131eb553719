// The substitute search against a brute-force enumeration of every
// assignment a line offers: each cell of a substitute that meets a picture it
// stands for keeps itself or becomes any such picture on the line, each on
// its own; a free substitute (one that meets nothing but stands for two or
// more picture and reel pairs) keeps itself or becomes, on all its cells,
// any picture it stands for. An assignment is worth what the line then pays:
// a win through a cell that took another picture earns the substitute
// multiplier (or loses the naturals one), a cell that keeps its own picture
// is no substitution. Four substitutes and the one picture they meet may also
// all become that picture, without the reel test. The evaluation must pay
// the most of these, and score the line it chose.

#include "LinePayOracle.h"
#include "RulesTestDesign.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <sstream>
#include <tuple>
#include <utility>
#include <vector>

using namespace tavlero;
using tavlero::test::OracleRecord;
using tavlero::test::paidValue;
using tavlero::test::settledRecords;

namespace {

using Line = std::array<int, kReels>;

bool standsFor(const GameDefinition& def, int s, int p) { return p >= 1 && def.substitutesFor[s][p] == kTrue; }

bool mayStandIn(const GameDefinition& def, int s, int r) {
  if (def.substituteReels[s][r + 1] != kTrue) return false;
  for (int p = 1; p <= def.pictureCount; ++p)
    if (standsFor(def, s, p)) return true;
  return false;
}

// What the line pays with the cells of `substituted` given their pictures by a substitute.
std::int64_t linePaid(const GameDefinition& def, const Line& line, unsigned substituted) {
  return paidValue(def, settledRecords(def, line, substituted));
}

// Cells that change together, and what each may become (the first choice
// keeps the cells' own picture).
struct Group {
  std::vector<int> reels;
  std::vector<int> choices;
};

std::vector<Group> groupsOf(const GameDefinition& def, const Line& line) {
  std::vector<Group> groups;
  for (int s = 1; s <= def.pictureCount; ++s) {
    std::vector<int> cells;
    for (int r = 0; r < kReels; ++r)
      if (line[r] == s && mayStandIn(def, s, r)) cells.push_back(r);
    if (cells.empty()) continue;
    bool meets = false;
    for (int r : cells)
      for (int r2 = 0; r2 < kReels; ++r2) meets = meets || (r2 != r && standsFor(def, s, line[r2]));
    if (meets) {
      for (int r : cells) {
        Group cell{{r}, {s}};
        for (int r2 = 0; r2 < kReels; ++r2)
          if (r2 != r && standsFor(def, s, line[r2])) cell.choices.push_back(line[r2]);
        groups.push_back(cell);
      }
      continue;
    }
    Group free{cells, {s}};
    for (int p = 1; p <= def.pictureCount; ++p)
      if (standsFor(def, s, p)) free.choices.push_back(p);
    if (cells.size() * (free.choices.size() - 1) > 1) groups.push_back(free);
  }
  return groups;
}

std::int64_t bestPaid(const GameDefinition& def, const Line& line) {
  const std::vector<Group> groups = groupsOf(def, line);
  std::vector<std::size_t> pick(groups.size(), 0);
  std::int64_t best = 0;
  while (true) {
    Line assigned = line;
    unsigned substituted = 0;
    for (std::size_t g = 0; g < groups.size(); ++g) {
      if (pick[g] == 0) continue;
      for (int r : groups[g].reels) {
        assigned[r] = groups[g].choices[pick[g]];
        substituted |= 1u << r;
      }
    }
    best = std::max(best, linePaid(def, assigned, substituted));
    std::size_t g = groups.size();
    while (g > 0 && ++pick[g - 1] == groups[g - 1].choices.size()) pick[--g] = 0;
    if (g == 0) break;
  }
  // Four substitutes and the picture they meet (itself no substitute meeting them).
  for (int s = 1; s <= def.pictureCount; ++s) {
    int cells = 0, other = -1;
    for (int r = 0; r < kReels; ++r) {
      if (line[r] == s && mayStandIn(def, s, r)) ++cells;
      if (line[r] != s) other = r;
    }
    if (cells != 4 || other < 0 || !standsFor(def, s, line[other])) continue;
    const int p = line[other];
    if (mayStandIn(def, p, other) && standsFor(def, p, s)) continue;
    best = std::max(best, linePaid(def, Line{p, p, p, p, p}, 0b11111u & ~(1u << other)));
  }
  return best;
}

GameDefinition randomDesign(std::mt19937& random) {
  auto below = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  GameDefinition def;
  def.pictureCount = 4 + below(9);
  def.auxPictureCount = def.pictureCount;
  for (int p = 1; p <= def.pictureCount; ++p) {
    auto& rules = def.prizeTable[p];
    rules[paysLeftToRightColumn] = 1;
    rules[paysAnyPositionColumn] = below(5) == 0;
    rules[paysRightToLeftColumn] = rules[paysAnyPositionColumn] == 0 && below(2) == 0;
    rules[paysMiddleThreesColumn] = rules[paysAnyPositionColumn] == 0 && below(4) == 0;
    for (int column = fiveOfAKindColumn; column <= oneOfAKindColumn; ++column)
      rules[column] = below(3) == 0 ? 0 : 1 + below(column <= fourOfAKindColumn ? 400 : 30);
  }
  // One to three substitutes, some paying prizes of their own.
  const int substitutes = 1 + below(3);
  for (int k = 0; k < substitutes; ++k) {
    const int s = 1 + below(def.pictureCount);
    const int reach = 1 + below(def.pictureCount);
    for (int p = 1; p <= def.pictureCount; ++p)
      def.substitutesFor[s][p] = p != s && below(def.pictureCount) < reach ? kTrue : kFalse;
    def.substitutesFor[s][s % def.pictureCount + 1] = kTrue;  // at least one
    for (int r = 1; r <= kReels; ++r) def.substituteReels[s][r] = below(5) != 0 ? kTrue : kFalse;
    if (below(2) == 0) def.prizeTable[s] = {};
  }
  if (below(4) == 0) {
    def.gameSettings[slot::substituteMultiplier] = 0;
    def.gameSettings[slot::naturalsMultiplier] = 1 + below(3);
  } else {
    def.gameSettings[slot::substituteMultiplier] = 1 + below(3);
  }
  def.gameSettings[slot::allWinsPay] = below(4) == 0 ? 0 : 1;
  def.gameSettings[slot::linesBetMinusOne] = 0;
  return def;
}

std::vector<int> substitutesOf(const GameDefinition& def) {
  std::vector<int> found;
  for (int s = 1; s <= def.pictureCount; ++s)
    if (std::any_of(def.substitutesFor[s].begin(), def.substitutesFor[s].end(), [](Flag f) { return f == kTrue; }))
      found.push_back(s);
  return found;
}

std::string describe(const GameDefinition& def, const Line& line) {
  std::ostringstream text;
  text << "line";
  for (int p : line) text << ' ' << p;
  for (int s : substitutesOf(def)) {
    text << "; " << s << " for";
    for (int p = 1; p <= def.pictureCount; ++p)
      if (standsFor(def, s, p)) text << ' ' << p;
    text << " on reels";
    for (int r = 1; r <= kReels; ++r)
      if (def.substituteReels[s][r] == kTrue) text << ' ' << r;
  }
  return text.str();
}

using Settled = std::tuple<int, int, bool, bool>;  // column, picture, substituted, marked

// The records of the line the evaluation chose.
std::vector<Settled> recordsOf(const tavlero::test::Spin& spin) {
  std::vector<Settled> records;
  for (int e = 1; e <= spin.counts[0]; ++e) {
    const WinRecord& w = spin.wins[0][e];
    records.emplace_back(w[prizeColumnField], w[winPictureField], w[substituteTookPartField] == 1,
                         w[multiplierMarkField] == 1);
  }
  std::sort(records.begin(), records.end());
  return records;
}

std::vector<Settled> settledOn(const GameDefinition& def, const Line& line, unsigned substituted) {
  std::vector<Settled> records;
  for (const OracleRecord& r : settledRecords(def, line, substituted))
    records.emplace_back(r.column, r.picture, r.substituted, r.marked);
  std::sort(records.begin(), records.end());
  return records;
}

// What the game pays for the evaluation's records.
std::int64_t paidFor(const GameDefinition& def, const tavlero::test::Spin& spin) {
  std::vector<OracleRecord> records;
  for (int e = 1; e <= spin.counts[0]; ++e) {
    const WinRecord& w = spin.wins[0][e];
    records.push_back({w[prizeColumnField], w[winPictureField], w[substituteTookPartField] == 1,
                       w[multiplierMarkField] == 1});
  }
  return paidValue(def, records);
}

TEST(SubstituteSearch, ReachesTheBestTotalOfEveryAssignment) {
  std::mt19937 random(20261214);
  int lines = 0, withSubstitutes = 0, withSeveral = 0;
  for (int design = 0; design < 400; ++design) {
    GameDefinition def = randomDesign(random);
    const std::vector<int> substitutes = substitutesOf(def);
    for (int spin = 0; spin < 250; ++spin) {
      Line line;
      for (int& p : line)
        p = random() % 5 < 2 ? substitutes[random() % substitutes.size()]
                             : 1 + static_cast<int>(random() % static_cast<unsigned>(def.pictureCount));
      for (int r = 0; r < kReels; ++r) def.reelStrips[r][9] = line[r];  // the middle row at stop 10
      tavlero::test::recountReels(def);
      RulesContext ctx(def);
      const tavlero::test::Spin result = tavlero::test::spinAt(ctx);

      const Line chosen = ctx.linePictures;
      unsigned substituted = 0;
      for (int r = 0; r < kReels; ++r) {
        if (chosen[r] == line[r]) {
          ASSERT_EQ((ctx.substitutedReels >> r) & 1u, 0u) << "reel " << r + 1 << " kept its picture; " << describe(def, line);
          continue;
        }
        substituted |= 1u << r;
        ASSERT_TRUE(standsFor(def, line[r], chosen[r])) << describe(def, line) << "; became " << chosen[r] << " on reel " << r + 1;
      }
      ASSERT_EQ(substituted, ctx.substitutedReels) << describe(def, line);
      ASSERT_EQ(paidFor(def, result), bestPaid(def, line)) << describe(def, line);
      ASSERT_EQ(recordsOf(result), settledOn(def, chosen, substituted))
          << "the chosen line is the one scored; " << describe(def, line);
      ++lines;
      const auto groups = groupsOf(def, line);
      withSubstitutes += !groups.empty();
      withSeveral += groups.size() > 1;
    }
  }
  EXPECT_EQ(lines, 400 * 250);
  EXPECT_GT(withSubstitutes, lines / 3);
  EXPECT_GT(withSeveral, lines / 10);
}

// Lines found overpaid or underpaid on generated designs: a substitute's
// own three with a picture it stands for elsewhere on the line, a wild that
// can join a pair to the right, and a middle three with one more beside it.
TEST(SubstituteSearch, PaysTheFoundLinesWhatTheBestAssignmentPays) {
  struct Case {
    int design;
    Line line;
    std::int64_t paid;
  } cases[] = {
      {1, {1, 1, 1, 2, 3}, 12}, {1, {1, 1, 1, 2, 4}, 12}, {1, {1, 1, 1, 4, 2}, 12},
      {2, {1, 1, 1, 4, 4}, 9},  {2, {1, 1, 1, 4, 5}, 10},
      {3, {2, 1, 1, 1, 3}, 8},  {3, {2, 1, 1, 1, 1}, 8},
  };
  for (const Case& c : cases) {
    GameDefinition def;
    def.pictureCount = 5;
    def.auxPictureCount = 5;
    for (int p = 1; p <= 5; ++p) {
      def.prizeTable[p][paysLeftToRightColumn] = 1;
      for (int r = 1; r <= kReels; ++r) def.substituteReels[p][r] = kTrue;
    }
    def.gameSettings[slot::substituteMultiplier] = 2;
    def.gameSettings[slot::allWinsPay] = 1;
    if (c.design == 1) {  // 1 pays left to right and stands for 4
      def.prizeTable[1][threeOfAKindColumn] = 12;
      def.substitutesFor[1][4] = kTrue;
    } else if (c.design == 2) {  // 5 stands for 1 and 4; 4 pays both ways and 1 for a pair
      def.prizeTable[1][threeOfAKindColumn] = 8;
      def.prizeTable[4][paysRightToLeftColumn] = 1;
      def.prizeTable[4][twoOfAKindColumn] = 1;
      def.substitutesFor[5][1] = kTrue;
      def.substitutesFor[5][4] = kTrue;
    } else {  // 1 pays left to right and middle threes, not right to left
      def.prizeTable[1][paysMiddleThreesColumn] = 1;
      def.prizeTable[1][threeOfAKindColumn] = 8;
    }
    for (int r = 0; r < kReels; ++r) def.reelStrips[r][9] = c.line[r];
    tavlero::test::recountReels(def);
    RulesContext ctx(def);
    const tavlero::test::Spin result = tavlero::test::spinAt(ctx);
    EXPECT_EQ(bestPaid(def, c.line), c.paid) << describe(def, c.line);
    EXPECT_EQ(paidFor(def, result), c.paid) << describe(def, c.line);
  }
}

}  // namespace
