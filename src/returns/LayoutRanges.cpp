/*
 * Plans the reel ranges of a line layout from a rule table and, where a second pass is due, turns
 * that plan round. PlanLayout chooses which results land in the state and calls SetLayoutRanges,
 * which either clears the old plan and applies the layout's rule or mirrors the plan still held in
 * st. st.passCount is the switch: planning may raise it to 2, and the next call then mirrors and
 * puts it back to 1, so groupRanges must survive between the two calls.
 */
#include "returns/LayoutRanges.h"

namespace tavlero {

namespace {

int PictureOf(const ExactCalcState& st, int who) { return who == 0 ? st.curPicture : st.coPictures[who]; }

int FlagOf(const ExactCalcState& st, LayoutRangeRow::Flag flag, int who) {
  const int x = PictureOf(st, who);
  switch (flag) {
    case LayoutRangeRow::LR: return st.LR(x);
    case LayoutRangeRow::RL: return st.RL(x);
    case LayoutRangeRow::AP: return st.AP(x);
  }
  return 0;
}

bool ThreeLeft(const ExactCalcState& st, const LayoutRangeRule& rule) {
  for (const auto& three : rule.threeLeft) {
    bool allLeft = true;
    for (int who : three) allLeft = allLeft && st.LR(PictureOf(st, who)) == 1;
    if (allLeft) return true;
  }
  return false;
}

bool AllAny(const ExactCalcState& st, const LayoutRangeRule& rule) {
  for (int who = 0; who < rule.pictures; ++who)
    if (st.AP(PictureOf(st, who)) != 1) return false;
  return true;
}

// Two pictures that can only pay from reel 1 cannot share a line.
bool AnyClash(const ExactCalcState& st, const LayoutRangeRule& rule) {
  for (int a = 0; a < rule.pictures; ++a)
    for (int b = a + 1; b < rule.pictures; ++b) {
      const int x = PictureOf(st, a), y = PictureOf(st, b);
      if (st.LR(x) == 1 && st.LR(y) == 1 && st.RL(x) == 0 && st.RL(y) == 0) return true;
    }
  return false;
}

const LayoutRangeRow& FirstMatchingRow(const ExactCalcState& st, const LayoutRangeRule& rule) {
  for (const auto& row : rule.rows) {
    bool matches = true;
    for (const auto& need : row.needs) matches = matches && FlagOf(st, need.flag, need.who) == 1;
    if (matches) return row;
  }
  // The last row also serves when its own needs fail, so a rule that gets this far must have at
  // least one row.
  return rule.rows.back();
}

bool NeedsTwoPasses(const ExactCalcState& st, const LayoutRangeRule& rule) {
  int sum = 0;
  for (int who = 0; who < rule.pictures; ++who) {
    const int x = PictureOf(st, who);
    sum += st.RL(x) + st.AP(x);
  }
  // With 3 pictures the sum must reach 3, for example one RL or AP flag on each; a sum of 2 asks
  // for no second pass.
  return sum > rule.pictures - 1;
}

void SetRanges(ExactCalcState& st, const std::array<ReelRange, 4>& ranges) {
  for (int g = 0; g < 4; ++g) st.groupRanges[g + 1] = ranges[g];
}

void Mirror(ExactCalcState& st, int& lineEnd, int& edgeFirst, int& edgeSecond) {
  edgeFirst = 6 - edgeFirst;
  edgeSecond = 6 - edgeSecond;
  for (int g = 1; g <= 4; ++g) {
    // Reel r becomes 6 - r. {2, 3} turns into {3, 4}, its ends swapped to stay ascending, but into
    // {4, 3} under layoutAnyFlag, which goes with direction -1. An unused {0, 0} becomes {6, 6}.
    ReelRange& range = st.groupRanges[g];
    if (st.layoutAnyFlag)
      range = {6 - range.first, 6 - range.last};
    else
      range = {6 - range.last, 6 - range.first};
  }
  if (st.layoutAnyFlag) st.layoutDirection = -1;
  lineEnd = 1;
  // Back to 1, so that the next call plans afresh instead of mirroring again.
  st.passCount = 1;
}

// Applies the layout's rules; False refuses the layout. A free ending leaves
// the edge reels alone.
bool ApplyRule(ExactCalcState& st, const LayoutRangeRule& rule, bool& freeEnding, bool& clamp) {
  // Tested before the all-any case, so a listed three refuses the layout even when all its
  // pictures also pay any position.
  if (ThreeLeft(st, rule)) return false;
  if (rule.hasAllAny && AllAny(st, rule)) {
    SetRanges(st, rule.allAnyRanges);
    st.layoutAnyFlag = rule.allAnyFlag;
    freeEnding = true;
    return true;
  }
  if (rule.clashTest && AnyClash(st, rule)) return false;
  const LayoutRangeRow& row = FirstMatchingRow(st, rule);
  SetRanges(st, row.ranges);
  st.layoutAnyFlag = row.anyFlag || rule.anyFlagOnEveryRow;
  // Returns before the pass, save and clamp options below, so a free ending asks for no second
  // pass.
  if (row.freeEnding) {
    freeEnding = true;
    return true;
  }
  if (row.twoPassesWhenPictureRL && st.RL(st.curPicture) == 1) st.passCount = 2;
  if (row.saves) SaveLayoutEdgeReels(st, row.save1, row.save2);
  if (row.clamp) clamp = true;
  if (rule.twoPassSum && NeedsTwoPasses(st, rule)) st.passCount = 2;
  return true;
}

}  // namespace

void SaveLayoutEdgeReels(ExactCalcState& st, int first, int second) { st.savedEdgeReels = {first, second}; }

bool SetLayoutRanges(ExactCalcState& st, int layout, int& lineEnd, int& edgeFirst, int& edgeSecond, bool& clamp) {
  if (st.passCount == 2) {
    Mirror(st, lineEnd, edgeFirst, edgeSecond);
    return false;
  }
  for (auto& range : st.groupRanges) range = {};
  lineEnd = 5;
  st.layoutDirection = 1;
  st.layoutAnyFlag = false;
  bool freeEnding = false;
  // A layout number outside the table applies no rule: the ranges stay cleared and the call
  // returns True.
  if (layout >= 0 && layout < kLayoutCount && !ApplyRule(st, LayoutRangeRules()[layout], freeEnding, clamp))
    return false;
  if (!freeEnding) {
    edgeFirst = st.savedEdgeReels[0];
    edgeSecond = st.savedEdgeReels[1];
  }
  return true;
}

bool PlanLayout(ExactCalcState& st, int layout, PlanKeeps keeps) {
  int lineEnd = 0, edgeFirst = 0, edgeSecond = 0;
  bool clamp = false;
  const bool keepsLineEnd = keeps != PlanKeeps::Nothing;
  const bool keepsFirstEdge = keeps == PlanKeeps::LineEndAndFirstEdge || keeps == PlanKeeps::LineEndAndEdges;
  const bool keepsSecondEdge = keeps == PlanKeeps::LineEndAndEdges;
  // Each ?: yields the chosen variable itself, so what is kept is written straight into st. clamp
  // is dropped here; a caller that needs it must call SetLayoutRanges.
  return SetLayoutRanges(st, layout, keepsLineEnd ? st.lineEndReel : lineEnd,
                         keepsFirstEdge ? st.layoutEdgeReels[0] : edgeFirst,
                         keepsSecondEdge ? st.layoutEdgeReels[1] : edgeSecond, clamp);
}

}  // namespace tavlero
