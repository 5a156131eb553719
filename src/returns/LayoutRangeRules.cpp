// The reel-range rules of the 17 line layouts, one table per layout, read
// top to bottom: the first row whose flags are all 1 applies.

#include "returns/LayoutRanges.h"

namespace tavlero {

namespace {

using Row = LayoutRangeRow;
using Need = LayoutRangeRow::Need;

constexpr int p = 0, s1 = 1, s2 = 2, s3 = 3, s4 = 4;

Need L(int who) { return {Row::LR, who}; }
Need R(int who) { return {Row::RL, who}; }
Need A(int who) { return {Row::AP, who}; }

constexpr ReelRange r(int first, int last) { return {first, last}; }
constexpr ReelRange open{0, 0};
constexpr ReelRange none{0, 0};

Row row(std::vector<Need> needs, std::array<ReelRange, 4> ranges) {
  Row x;
  x.needs = std::move(needs);
  x.ranges = ranges;
  return x;
}
Row saves(Row x, int first, int second) {
  x.saves = true;
  x.save1 = first;
  x.save2 = second;
  return x;
}
Row any(Row x) {
  x.anyFlag = true;
  return x;
}
Row clamp(Row x) {
  x.clamp = true;
  return x;
}
Row freeEnding(Row x) {
  x.freeEnding = true;
  return x;
}
Row twoPassesWhenRL(Row x) {
  x.twoPassesWhenPictureRL = true;
  return x;
}

// Every three of the first `count` pictures.
std::vector<std::array<int, 3>> allThrees(int count) {
  std::vector<std::array<int, 3>> threes;
  for (int a = 0; a < count; ++a)
    for (int b = a + 1; b < count; ++b)
      for (int c = b + 1; c < count; ++c) threes.push_back({a, b, c});
  return threes;
}

LayoutRangeRule withCoPictures(int pictures, std::array<ReelRange, 4> allAny, bool allAnyFlag,
                               std::vector<Row> rows) {
  LayoutRangeRule rule;
  rule.pictures = pictures;
  if (pictures >= 3) rule.threeLeft = allThrees(pictures);
  rule.hasAllAny = true;
  rule.allAnyRanges = allAny;
  rule.allAnyFlag = allAnyFlag;
  rule.clashTest = true;
  rule.rows = std::move(rows);
  rule.twoPassSum = true;
  return rule;
}

LayoutRangeRule alone(std::vector<Row> rows) {
  LayoutRangeRule rule;
  rule.pictures = 1;
  rule.rows = std::move(rows);
  return rule;
}

const ReelRange all{1, 5};

using Rules = std::array<LayoutRangeRule, kLayoutCount>;

// Runs of four and three of p (layouts 0 to 5).
void AddRunRules(Rules& rules) {
  // Layout 0: four of p, a breaker reel (G1).
  rules[0] = alone({row({A(p)}, {r(1, 5)}), twoPassesWhenRL(row({}, {r(5, 5)}))});
  // Layout 1: four of p, a single s1 (G1).
  rules[1] = withCoPictures(2, {all}, false,
                            {row({L(s1), R(p)}, {r(1, 1)}), row({L(s1), A(p)}, {r(1, 1)}), row({}, {r(5, 5)})});
  // Layout 2: three of p, a pair of s1 (G1, G2).
  rules[2] = withCoPictures(2, {r(1, 4), open}, true,
                            {row({L(s1), R(p)}, {r(2, 2), r(1, 1)}), row({L(s1), A(p)}, {r(2, 2), r(1, 1)}),
                             row({}, {r(4, 4), r(5, 5)})});
  // Layout 3: three of p, singles s1 (G1) and s2 (G2).
  rules[3] = withCoPictures(3, {all, all}, false,
                            {row({L(p), A(s1), A(s2)}, {r(4, 5), r(4, 5)}), row({L(p), R(s2)}, {r(4, 4), r(5, 5)}),
                             row({L(p), L(s2)}, {r(2, 2), r(1, 1)}), row({L(p), R(s1)}, {r(5, 5), r(4, 4)}),
                             row({L(p), L(s1)}, {r(1, 1), r(2, 2)}), row({L(p)}, {none, none}),
                             row({L(s1), A(s2)}, {r(1, 1), r(2, 5)}), row({L(s1), R(s2)}, {r(1, 1), r(5, 5)}),
                             row({L(s1)}, {r(5, 5), r(1, 1)}), row({L(s2)}, {r(2, 5), r(1, 1)}),
                             row({}, {none, none})});
  // Layout 4: three of p, a single s1 (G1), a breaker reel (G2).
  rules[4] = withCoPictures(2, {all, all}, false,
                            {saves(row({L(p), A(s1)}, {r(4, 5), r(4, 5)}), 4, 5),
                             saves(row({L(p), R(s1)}, {r(5, 5), r(4, 4)}), 4, 4),
                             saves(row({L(p)}, {r(1, 1), r(2, 2)}), 2, 2), saves(row({}, {r(1, 1), r(2, 5)}), 2, 5)});
  // Layout 5: three of p, two breaker reels.
  rules[5] = alone({freeEnding(any(row({A(p)}, {r(1, 4), open}))), twoPassesWhenRL(row({}, {r(4, 4), r(5, 5)}))});
}

// Pairs of p (layouts 6 to 11).
void AddPairRules(Rules& rules) {
  // Layout 6: two of p, a pair of s1 (G1, G2), a single s2 (G3).
  rules[6] = withCoPictures(
      3, {r(1, 4), open, all}, true,
      {any(row({L(p), A(s1), A(s2)}, {r(3, 4), open, r(3, 5)})), row({L(p), R(s2)}, {r(3, 3), r(4, 4), r(5, 5)}),
       row({L(p), L(s2)}, {r(2, 2), r(3, 3), r(1, 1)}), row({L(p), R(s1)}, {r(4, 4), r(5, 5), r(3, 3)}),
       row({L(p), L(s1)}, {r(1, 1), r(2, 2), r(3, 3)}), row({L(p)}, {none, none, none}),
       row({L(s1), A(s2)}, {r(1, 1), r(2, 2), r(3, 5)}), row({L(s1), R(s2)}, {r(1, 1), r(2, 2), r(5, 5)}),
       row({L(s1)}, {r(4, 4), r(5, 5), r(1, 1)}), any(row({L(s2)}, {r(2, 4), open, r(1, 1)})),
       row({}, {none, none, none})});
  // Layout 7: two of p, a pair of s1 (G1, G2), a breaker reel (G3).
  rules[7] = withCoPictures(2, {r(1, 4), open, all}, true,
                            {any(row({L(p), A(s1)}, {r(3, 4), open, r(3, 5)})),
                             row({L(p), R(s1)}, {r(4, 4), r(5, 5), r(3, 3)}),
                             row({L(p)}, {r(1, 1), r(2, 2), r(3, 3)}), row({}, {r(1, 1), r(2, 2), r(3, 5)})});
  // Layout 8: two of p, singles s1, s2, s3 (G1..G3).
  rules[8] = withCoPictures(
      4, {all, all, all}, false,
      {row({L(p), A(s1), A(s2), A(s3)}, {r(3, 5), r(3, 5), r(3, 5)}),
       row({L(p), A(s1), A(s2), R(s3)}, {r(3, 4), r(3, 4), r(5, 5)}),
       row({L(p), A(s1), A(s2)}, {r(2, 3), r(2, 3), r(1, 1)}), row({L(p), R(s2)}, {r(3, 4), r(5, 5), r(3, 4)}),
       row({L(p), L(s2)}, {r(2, 3), r(1, 1), r(2, 3)}), row({L(p), R(s1)}, {r(5, 5), r(3, 4), r(3, 4)}),
       row({L(p)}, {r(1, 1), r(2, 3), r(2, 3)}), row({L(s1), A(s2), A(s3)}, {r(1, 1), r(2, 5), r(2, 5)}),
       row({L(s1), R(s3)}, {r(1, 1), r(2, 4), r(5, 5)}), row({L(s1), L(s3)}, {r(5, 5), r(2, 4), r(1, 1)}),
       row({L(s1), R(s2)}, {r(1, 1), r(5, 5), r(2, 4)}), row({L(s1)}, {r(5, 5), r(1, 1), r(2, 4)}),
       row({L(s2), A(s3)}, {r(2, 5), r(1, 1), r(2, 5)}), row({L(s2), R(s3)}, {r(2, 4), r(1, 1), r(5, 5)}),
       row({L(s2)}, {r(2, 4), r(5, 5), r(1, 1)}), row({L(s3)}, {r(2, 5), r(2, 5), r(1, 1)}),
       row({}, {none, none, none})});
  rules[8].threeLeft = {{p, s1, s2}, {p, s1, s3}, {p, s2, s3}, {s1, s2, s3}};
  // Layout 9: two of p, singles s1 (G1) and s2 (G2), a breaker reel (G3).
  rules[9] = withCoPictures(
      3, {all, all, all}, false,
      {saves(row({L(p), A(s1), A(s2)}, {r(3, 5), r(3, 5), r(3, 5)}), 3, 5),
       saves(row({L(p), R(s2)}, {r(3, 4), r(5, 5), r(3, 4)}), 3, 4),
       saves(row({L(p), L(s2)}, {r(2, 3), r(1, 1), r(2, 3)}), 3, 2),
       saves(row({L(p), R(s1)}, {r(5, 5), r(3, 4), r(3, 4)}), 3, 4),
       saves(row({L(p), L(s1)}, {r(1, 1), r(2, 3), r(2, 3)}), 3, 2), row({L(p)}, {none, none, none}),
       saves(row({L(s1), A(s2)}, {r(1, 1), r(2, 5), r(2, 5)}), 2, 5),
       saves(row({L(s1), R(s2)}, {r(1, 1), r(5, 5), r(2, 4)}), 2, 4),
       saves(row({L(s1)}, {r(5, 5), r(1, 1), r(2, 4)}), 4, 2),
       saves(row({L(s2)}, {r(2, 5), r(1, 1), r(2, 5)}), 2, 5), row({}, {none, none, none})});
  // Layout 10: two of p, two breaker reels (G1, G2), a single s1 (G3).
  rules[10] = withCoPictures(2, {r(1, 4), open, all}, true,
                             {saves(any(row({L(p), A(s1)}, {r(3, 4), open, r(3, 5)})), 3, 5),
                              saves(row({L(p), R(s1)}, {r(3, 3), r(4, 4), r(5, 5)}), 3, 5),
                              saves(row({L(p)}, {r(2, 2), r(3, 3), r(1, 1)}), 3, 5),
                              saves(any(row({}, {r(2, 4), open, r(1, 1)})), 2, 5)});
  // Layout 11: two of p, three breaker reels.
  rules[11] = alone({freeEnding(any(row({A(p)}, {r(1, 3), open, open}))),
                     twoPassesWhenRL(row({}, {r(3, 3), r(4, 4), r(5, 5)}))});
}

// Singles of p with four and three other singles (layouts 12 and 13).
void AddManySinglesRules(Rules& rules) {
  // Layout 12: singles of p and s1..s4 (G1..G4).
  rules[12] = withCoPictures(
      5, {all, all, all, all}, false,
      {row({L(p), A(s1), A(s2), A(s3), A(s4)}, {r(2, 5), r(2, 5), r(2, 5), r(2, 5)}),
       row({L(p), A(s1), A(s2), A(s3), R(s4)}, {r(2, 4), r(2, 4), r(2, 4), r(5, 5)}),
       row({L(p), A(s1), A(s2), A(s3)}, {r(2, 4), r(2, 4), r(2, 4), r(1, 1)}),
       row({L(p), A(s1), A(s2), A(s4), R(s3)}, {r(2, 4), r(2, 4), r(5, 5), r(2, 4)}),
       row({L(p), A(s1), A(s2), A(s4)}, {r(2, 4), r(2, 4), r(1, 1), r(2, 4)}),
       row({L(p), A(s1), A(s3), A(s4), R(s2)}, {r(2, 4), r(5, 5), r(2, 4), r(2, 4)}),
       row({L(p), A(s1), A(s3), A(s4)}, {r(2, 4), r(1, 1), r(2, 4), r(2, 4)}),
       row({L(p), R(s1)}, {r(5, 5), r(2, 4), r(2, 4), r(2, 4)}), row({L(p)}, {r(1, 1), r(2, 4), r(2, 4), r(2, 4)}),
       row({L(s1), A(s2), A(s3), A(s4)}, {r(1, 1), r(2, 5), r(2, 5), r(2, 5)}),
       row({L(s1), A(s2), A(s3), R(s4)}, {r(1, 1), r(2, 4), r(2, 4), r(5, 5)}),
       row({L(s1), A(s2), A(s3)}, {r(5, 5), r(2, 4), r(2, 4), r(1, 1)}),
       row({L(s1), A(s2), A(s4), R(s3)}, {r(1, 1), r(2, 4), r(5, 5), r(2, 4)}),
       row({L(s1), A(s2), A(s4)}, {r(5, 5), r(2, 4), r(1, 1), r(2, 4)}),
       row({L(s1), A(s3), A(s4), R(s2)}, {r(1, 1), r(5, 5), r(2, 4), r(2, 4)}),
       row({L(s1), A(s3), A(s4)}, {r(5, 5), r(1, 1), r(2, 4), r(2, 4)}), row({L(s1)}, {none, none, none, none}),
       row({L(s2), A(s3), A(s4)}, {r(2, 5), r(1, 1), r(2, 5), r(2, 5)}),
       row({L(s2), R(s4)}, {r(2, 4), r(1, 1), r(2, 4), r(5, 5)}),
       row({L(s2), L(s4)}, {r(2, 4), r(5, 5), r(2, 4), r(1, 1)}),
       row({L(s2), R(s3)}, {r(2, 4), r(1, 1), r(5, 5), r(2, 4)}),
       row({L(s2)}, {r(2, 4), r(5, 5), r(1, 1), r(2, 4)}), row({L(s3), A(s4)}, {r(2, 5), r(2, 5), r(1, 1), r(2, 5)}),
       row({L(s3), R(s4)}, {r(2, 4), r(2, 4), r(1, 1), r(5, 5)}),
       row({L(s3)}, {r(2, 4), r(2, 4), r(5, 5), r(1, 1)}), row({}, {r(2, 5), r(2, 5), r(2, 5), r(1, 1)})});
  // Layout 13: singles of p and s1..s3 (G1..G3), a breaker reel (G4).
  rules[13] = withCoPictures(
      4, {all, all, all, all}, false,
      {saves(row({L(p), A(s1), A(s2), A(s3)}, {r(2, 5), r(2, 5), r(2, 5), r(2, 5)}), 2, 5),
       saves(row({L(p), A(s1), A(s2), R(s3)}, {r(2, 4), r(2, 4), r(5, 5), r(2, 4)}), 2, 4),
       saves(row({L(p), A(s1), A(s2)}, {r(2, 4), r(2, 4), r(1, 1), r(2, 4)}), 4, 2),
       saves(row({L(p), R(s2)}, {r(2, 4), r(5, 5), r(2, 4), r(2, 4)}), 2, 4),
       saves(row({L(p), L(s2)}, {r(2, 4), r(1, 1), r(2, 4), r(2, 4)}), 4, 2),
       saves(row({L(p), R(s1)}, {r(5, 5), r(2, 4), r(2, 4), r(2, 4)}), 2, 4),
       saves(row({L(p)}, {r(1, 1), r(2, 4), r(2, 4), r(2, 4)}), 4, 2),
       saves(row({L(s1), A(s2), A(s3)}, {r(1, 1), r(2, 5), r(2, 5), r(2, 5)}), 2, 5),
       saves(row({L(s1), R(s3)}, {r(1, 1), r(2, 4), r(5, 5), r(2, 4)}), 2, 4),
       saves(row({L(s1), L(s3)}, {r(5, 5), r(2, 4), r(1, 1), r(2, 4)}), 4, 2),
       saves(row({L(s1), R(s2)}, {r(1, 1), r(5, 5), r(2, 4), r(2, 4)}), 2, 4),
       saves(row({L(s1)}, {r(5, 5), r(1, 1), r(2, 4), r(2, 4)}), 4, 2),
       saves(row({L(s2), A(s3)}, {r(2, 5), r(1, 1), r(2, 5), r(2, 5)}), 2, 5),
       saves(row({L(s2), R(s3)}, {r(2, 4), r(1, 1), r(5, 5), r(2, 4)}), 2, 4),
       saves(row({L(s2)}, {r(2, 4), r(5, 5), r(1, 1), r(2, 4)}), 4, 2),
       saves(row({L(s3)}, {r(2, 5), r(2, 5), r(1, 1), r(2, 5)}), 2, 5), row({}, {none, none, none, none})});
  rules[13].threeLeft = {{p, s1, s2}, {p, s1, s3}, {p, s2, s3}, {s1, s2, s3}};
}

// Singles of p with two, one or no other singles (layouts 14 to 16).
void AddFewSinglesRules(Rules& rules) {
  // Layout 14: singles of p, s1 (G3) and s2 (G4), two breaker reels (G1, G2).
  rules[14] = withCoPictures(
      3, {r(1, 4), open, all, all}, true,
      {saves(row({L(p), A(s1), A(s2)}, {r(2, 4), open, r(2, 5), r(2, 5)}), 2, 5),
       clamp(saves(row({L(p), R(s2)}, {r(2, 3), open, r(2, 4), r(5, 5)}), 2, 4)),
       clamp(saves(row({L(p), L(s2)}, {r(2, 3), open, r(2, 4), r(1, 1)}), 4, 2)),
       clamp(saves(row({L(p), R(s1)}, {r(2, 3), open, r(5, 5), r(2, 4)}), 2, 4)),
       clamp(saves(row({L(p)}, {r(2, 3), open, r(1, 1), r(2, 4)}), 4, 2)),
       saves(row({L(s1), A(s2)}, {r(2, 4), open, r(1, 1), r(2, 5)}), 2, 5),
       clamp(saves(row({L(s1), R(s2)}, {r(2, 3), open, r(1, 1), r(5, 5)}), 2, 4)),
       clamp(saves(row({L(s1)}, {r(2, 3), open, r(5, 5), r(1, 1)}), 4, 2)),
       saves(row({L(s2)}, {r(2, 4), open, r(2, 5), r(1, 1)}), 2, 5), row({}, {none, none, none, none})});
  rules[14].anyFlagOnEveryRow = true;
  // Layout 15: singles of p and s1 (G4), three breaker reels (G1..G3).
  rules[15] = withCoPictures(2, {r(1, 3), open, open, all}, true,
                             {saves(any(row({L(p), A(s1)}, {r(2, 3), open, open, r(2, 5)})), 2, 5),
                              saves(row({L(p), R(s1)}, {r(2, 2), r(3, 3), r(4, 4), r(5, 5)}), 2, 5),
                              saves(row({L(p)}, {r(2, 2), r(3, 3), r(4, 4), r(1, 1)}), 4, 5),
                              saves(any(row({}, {r(2, 3), open, open, r(1, 1)})), 2, 5)});
  // Layout 16: the single of p, four breaker reels.
  rules[16] = alone({twoPassesWhenRL(row({A(p)}, {r(1, 2), r(2, 3), r(3, 4), r(4, 5)})),
                     twoPassesWhenRL(row({}, {r(2, 2), r(3, 3), r(4, 4), r(5, 5)}))});
}

Rules BuildRules() {
  Rules rules;
  AddRunRules(rules);
  AddPairRules(rules);
  AddManySinglesRules(rules);
  AddFewSinglesRules(rules);
  return rules;
}

}  // namespace

const std::array<LayoutRangeRule, kLayoutCount>& LayoutRangeRules() {
  static const std::array<LayoutRangeRule, kLayoutCount> rules = BuildRules();
  return rules;
}

}  // namespace tavlero
