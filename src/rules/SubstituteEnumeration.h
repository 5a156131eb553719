#pragma once
// The complete search over a line's substitute assignments, for lines the
// entry tries of the substitute search cannot cover: two or more substitute
// pictures that meet pictures they stand for, or free substitutes beside
// them. Every cell of a substitute that met a picture keeps itself or becomes
// one of the pictures it stands for that lie on the line; every free
// substitute keeps itself or becomes, on all its cells at once, any picture
// it stands for. The search's own choice stays unless some assignment pays
// more, so its tie order and its four-substitute rule hold wherever they
// already reach the best pay.

#include "rules/RulesContext.h"

#include <array>

namespace tavlero {

// Cells that change together and the pictures they may become.
struct AssignmentGroup {
  RulesTables::ReelMask reels = 0;
  RulesTables::PictureMask choices = 0;
};

struct AssignmentGroups {
  std::array<AssignmentGroup, kReels> groups{};
  int count = 0;
};

// Called after the search's collect pass: scores every assignment of the
// groups and, when one pays more than the line as collected, collects the
// line again with it.
void ScoreBestOfEveryAssignment(RulesContext& ctx, const AssignmentGroups& groups);

}  // namespace tavlero
