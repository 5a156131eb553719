#include "rules/SubstituteEnumeration.h"

#include "rules/LineScoring.h"

#include <bit>
#include <cstdint>

namespace tavlero {

namespace {

// The picture each group takes, 0 where it keeps its own.
using Choice = std::array<int, kReels>;

void ApplyChoice(RulesContext& ctx, const AssignmentGroups& groups, const Choice& choice) {
  BuildLineWindow(ctx);
  bool changed = false;
  for (int g = 0; g < groups.count; ++g) {
    const int picture = choice[g];
    if (picture == 0) continue;
    changed = true;
    SetSubstituteMultiplier(ctx, kTrue, picture);
    for (RulesTables::ReelMask reels = groups.groups[g].reels; reels != 0; reels &= reels - 1) {
      const int r = std::countr_zero(reels);
      ctx.linePictures[r] = picture;
      ctx.markSubstituted(r);
    }
  }
  if (!changed) return;
  // A held feature picture stands where a substitute stood, as when a free
  // substitute is applied.
  for (RulesTables::ReelMask fixed = ctx.fixedReels; fixed != 0; fixed &= fixed - 1) {
    const int r = std::countr_zero(fixed);
    SetSubstituteMultiplier(ctx, kTrue, ctx.linePictures[r]);
    ctx.markSubstituted(r);
  }
}

// The next choice in counting order (each group: keep, then its pictures
// upwards, the last group turning fastest); false after the last.
bool NextChoice(const AssignmentGroups& groups, Choice& choice) {
  for (int g = groups.count - 1; g >= 0; --g) {
    const RulesTables::PictureMask above = groups.groups[g].choices & ~((2u << choice[g]) - 1);
    if (above != 0) {
      choice[g] = std::countr_zero(above);
      return true;
    }
    choice[g] = 0;
  }
  return false;
}

// What the collect pass left on the line, to put back when nothing beats it.
struct LineState {
  ReelValues pictures;
  std::array<int, kMaxPictures + 1> multipliers;
  ReelFlags substituted;
  RulesTables::ReelMask substitutedReels;

  explicit LineState(const RulesContext& ctx)
      : pictures(ctx.linePictures), multipliers(ctx.pictureMultipliers),
        substituted(ctx.substitutedPositions), substitutedReels(ctx.substitutedReels) {}
  void restore(RulesContext& ctx) const {
    ctx.linePictures = pictures;
    ctx.pictureMultipliers = multipliers;
    ctx.substitutedPositions = substituted;
    ctx.substitutedReels = substitutedReels;
  }
};

}  // namespace

void ScoreBestOfEveryAssignment(RulesContext& ctx, const AssignmentGroups& groups) {
  const LineState collected(ctx);
  ctx.recordWins = kFalse;
  std::int64_t best = TallyLine(ctx);
  Choice choice{};
  Choice bestChoice{};
  bool beaten = false;
  do {
    ApplyChoice(ctx, groups, choice);
    const std::int64_t total = TallyLine(ctx);
    if (total > best) {
      best = total;
      bestChoice = choice;
      beaten = true;
    }
  } while (NextChoice(groups, choice));
  ctx.recordWins = kTrue;
  if (!beaten) {
    collected.restore(ctx);
    return;
  }
  ApplyChoice(ctx, groups, bestChoice);
  ScoreLine(ctx);
}

}  // namespace tavlero
