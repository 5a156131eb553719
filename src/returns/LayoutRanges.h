#pragma once
// Where the groups of a line layout may stand. For the primary picture p
// (curPicture) and its co-pictures s1..s4 (coPictures) a planning call
// decides whether the layout can pay at all under their pay rules, and sets
// the reel range of each group (a co-paying single, the two reels of a pair,
// or a breaker reel), the number of passes (a second pass reads the line
// mirrored) and the edge reels the breaker counting uses. p takes the reels
// no group takes. A call made while a second pass is due mirrors the plan.

#include "returns/ExactCalcState.h"

#include <vector>

namespace tavlero {

constexpr int kLayoutCount = 17;

// One row of a layout's rule table: when every listed flag is 1 the row
// applies (an empty list always applies).
struct LayoutRangeRow {
  enum Flag { LR, RL, AP };
  struct Need {
    Flag flag;
    int who;  // 0 = p, 1..4 = s1..s4
  };
  std::vector<Need> needs;
  std::array<ReelRange, 4> ranges{};  // G1..G4; {0, 0} for unused or open
  bool anyFlag = false;
  bool freeEnding = false;
  bool twoPassesWhenPictureRL = false;
  bool saves = false;
  int save1 = 0, save2 = 0;
  bool clamp = false;
};

struct LayoutRangeRule {
  int pictures = 1;  // p and its co-pictures
  std::vector<std::array<int, 3>> threeLeft;  // each three may not all pay left to right
  bool hasAllAny = false;  // every picture pays any position: these ranges, free ending
  std::array<ReelRange, 4> allAnyRanges{};
  bool allAnyFlag = false;
  bool clashTest = false;
  std::vector<LayoutRangeRow> rows;
  bool twoPassSum = false;  // two passes when RL + AP over the pictures exceeds pictures - 1
  bool anyFlagOnEveryRow = false;
};

// The rules of layouts 0..16.
const std::array<LayoutRangeRule, kLayoutCount>& LayoutRangeRules();

// Plans (or, while a second pass is due, mirrors) the layout. lineEnd,
// edgeFirst and edgeSecond are the caller's line end and edge reels; clamp is
// set by some rows of layout 14. Returns True when the layout can pay; a
// mirroring call returns False, which callers ignore.
bool SetLayoutRanges(ExactCalcState& st, int layout, int& lineEnd, int& edgeFirst, int& edgeSecond, bool& clamp);

// Remembers the edge reels a planned ending hands back.
void SaveLayoutEdgeReels(ExactCalcState& st, int first, int second);

// What a layout keeps of its plan beyond the group ranges: the line end in
// st.lineEndReel and the first or both edge reels in st.layoutEdgeReels. What
// it does not keep goes to throw-away temporaries (and a mirroring call
// mirrors those, not the kept values).
enum class PlanKeeps { Nothing, LineEnd, LineEndAndFirstEdge, LineEndAndEdges };

// SetLayoutRanges for a layout that keeps what `keeps` names.
bool PlanLayout(ExactCalcState& st, int layout, PlanKeeps keeps = PlanKeeps::Nothing);

}  // namespace tavlero
