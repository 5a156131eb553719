/*
 * Decides whether the current line starts free games or free spins. The two slot functions first
 * count the reels showing the picture and then try their enabled patterns one by one through
 * MatchFeaturePattern, which reads the line, the window rows and the hold marks from ctx. The
 * first success ends the search, so ctx.matchedPattern is left describing the pattern that won. A
 * failed search may leave a partly filled pattern there, so callers should read it only after
 * kTrue.
 */
#include "rules/FeaturePatterns.h"

#include <cstdlib>
#include <initializer_list>

namespace tavlero {

namespace {

// Reels count from 0 here: picture 7 on reels 1 and 3 gives {0, 7, 0, 7, 0}.
FeaturePattern onReels(int picture, std::initializer_list<int> reels) {
  FeaturePattern pattern{};
  for (int r : reels) pattern[r] = picture;
  return pattern;
}

// Every choice of two reels a < b (a outermost).
bool AnyTwoReels(RulesContext& ctx, int picture) {
  for (int a = 0; a < kReels; ++a)
    for (int b = a + 1; b < kReels; ++b)
      if (MatchFeaturePattern(ctx, onReels(picture, {a, b}), picture, 0) == kTrue) return true;
  return false;
}

// Every choice of three reels a < b < c (a outermost).
bool AnyThreeReels(RulesContext& ctx, int signedPicture) {
  // The pattern always carries the positive picture; the sign goes only into the match, where it
  // selects the free-games or free-spins rule.
  for (int a = 0; a < kReels; ++a)
    for (int b = a + 1; b < kReels; ++b)
      for (int c = b + 1; c < kReels; ++c)
        if (MatchFeaturePattern(ctx, onReels(std::abs(signedPicture), {a, b, c}), signedPicture, 0) == kTrue)
          return true;
  return false;
}

// The picture on every reel but one.
bool AnyFourReels(RulesContext& ctx, int picture) {
  for (int a = 0; a < kReels; ++a) {
    FeaturePattern pattern;
    pattern.fill(picture);
    pattern[a] = 0;
    if (MatchFeaturePattern(ctx, pattern, picture, 0) == kTrue) return true;
  }
  return false;
}

// The number of optional reels must be met exactly, not just reached, so each possible number
// needs a try of its own.
struct Try {
  FeaturePattern pattern;
  int optionalNeeded;
};

bool AnyOf(RulesContext& ctx, int picture, std::initializer_list<Try> tries) {
  for (const Try& t : tries)
    if (MatchFeaturePattern(ctx, t.pattern, picture, t.optionalNeeded) == kTrue) return true;
  return false;
}

// Here m is the parameter's index and value its setting. For 7, 4 and 1 a value of 1 means the
// fixed left-hand pattern and 2 any choice of reels; the other indexes do not look at the value.
bool MatchFreeSpinsParameter(RulesContext& ctx, int m, int value, int p) {
  const int o = -p;  // an optional reel
  switch (m) {
    case 8: return AnyOf(ctx, p, {{{0, p, p, p, p}, 0}});
    case 7: return value == 1 ? AnyOf(ctx, p, {{{p, p, p, p, 0}, 0}}) : value == 2 && AnyFourReels(ctx, p);
    case 6: return AnyOf(ctx, p, {{{0, p, p, p, 0}, 0}});
    case 5: return AnyOf(ctx, p, {{{o, 0, p, p, p}, 1}, {{0, 0, p, p, p}, 0}});
    case 4:
      if (value == 1) return AnyOf(ctx, p, {{{p, p, p, 0, o}, 1}, {{p, p, p, 0, 0}, 0}});
      return value == 2 && AnyThreeReels(ctx, p);
    case 3:
      return AnyOf(ctx, p, {{{0, p, p, 0, o}, 1}, {{0, p, p, 0, 0}, 0}, {{o, 0, p, p, 0}, 1}, {{0, 0, p, p, 0}, 0}});
    case 2:
      // Two optional reels take four tries. With the picture on reels 0, 3 and 4 the first try
      // wants two optional reels and finds one, so it fails; the second wants reel 0 alone and
      // matches.
      return AnyOf(ctx, p, {{{o, o, 0, p, p}, 2}, {{o, 0, 0, p, p}, 1}, {{0, o, 0, p, p}, 1}, {{0, 0, 0, p, p}, 0}});
    case 1:
      if (value == 1)
        return AnyOf(ctx, p,
                     {{{p, p, 0, o, o}, 2}, {{p, p, 0, 0, o}, 1}, {{p, p, 0, o, 0}, 1}, {{p, p, 0, 0, 0}, 0}});
      return value == 2 && AnyTwoReels(ctx, p);
    default: return false;
  }
}

bool ShowsPicture(const RulesContext& ctx, int reel, int picture, bool scatter) {
  if (!scatter) return ctx.linePictures[reel] == picture;
  return ctx.windowRow0[reel] == picture || ctx.windowRow1[reel] == picture || ctx.windowRow2[reel] == picture;
}

}  // namespace

Flag MatchFeaturePattern(RulesContext& ctx, const FeaturePattern& pattern, int signedPicture, int optionalNeeded) {
  const int p = std::abs(signedPicture);
  const bool spinsRunning = ctx.freeSpinsCount > 0;
  // Required reels are counted before anything is written, so a refusal for a held reel leaves
  // matchedPattern as it was.
  int required = 0;
  for (int r = 0; r < kReels; ++r) {
    if (pattern[r] <= 0) continue;
    ++required;
    if (spinsRunning && ctx.holdMarks[r] > 0) return kFalse;  // a held reel cannot trigger again
  }
  ctx.matchedPattern.fill(0);
  // The bound on p keeps the table lookup inside the prize table.
  const bool scatter = p <= kMaxPictures && ctx.definition().prizeTable[p][scatterColumn] == 1;
  int present = 0;
  int optional = 0;
  for (int r = 0; r < kReels; ++r) {
    if (!ShowsPicture(ctx, r, p, scatter)) continue;
    if (pattern[r] > 0) {
      ++present;
      ctx.matchedPattern[r] = pattern[r];
    } else if (pattern[r] < 0) {
      // A held optional reel is still recorded in the pattern but does not count towards
      // optionalNeeded.
      if (ctx.holdMarks[r] <= 0) ++optional;
      ctx.matchedPattern[r] = pattern[r];
    } else if (signedPicture > 0 && !(spinsRunning && ctx.holdMarks[r] > 0)) {
      return kFalse;
    }
  }
  // Free games are content with three required reels showing the picture, while free spins need
  // every required one. Patterns with fewer than two required reels never match.
  const bool enough = signedPicture < 0 ? present >= 3 : present == required;
  if (optional != optionalNeeded || required < 2 || !enough) return kFalse;
  // A line picture that differs from its unheld counterpart on a reel without a hold mark came
  // from a substitute. This runs only after success and sets flags without clearing old ones.
  const ReelValues& unheld = ctx.unheldLinePictures[ctx.currentLine];
  for (int r = 0; r < kReels; ++r)
    if (ctx.linePictures[r] != unheld[r] && ctx.holdMarks[r] == 0) ctx.substituteUsedForTrigger[r] = kTrue;
  return kTrue;
}

// Reels showing the picture as the patterns see it. Every pattern needs the
// picture on two reels at least (free games on three), so fewer settles the
// match without trying them.
static int ReelsShowing(const RulesContext& ctx, int picture) {
  // Taken from ctx.tables() here but from the prize table in MatchFeaturePattern; the two must
  // agree, or this count could reject a line the patterns would accept.
  const bool scatter = ctx.tables().isScatter(picture);
  int reels = 0;
  for (int r = 0; r < kReels; ++r) reels += ShowsPicture(ctx, r, picture, scatter);
  return reels;
}

Flag MatchFreeGamesPattern(RulesContext& ctx, int set, int picture) {
  if (ReelsShowing(ctx, picture) < 3) {
    ctx.matchedPattern.fill(0);
    return kFalse;
  }
  const auto& params = ctx.definition().freeGamesParams[set];
  const int p = picture;
  // The negated picture selects the free-games rule, so the picture may also show outside the
  // three pattern reels.
  auto matches = [&ctx, p](const FeaturePattern& pattern) {
    return MatchFeaturePattern(ctx, pattern, -p, 0) == kTrue;
  };
  if (params[1] == 1 && matches({p, p, p, 0, 0})) return kTrue;
  if (params[1] == 2 && AnyThreeReels(ctx, -p)) return kTrue;
  if (params[2] > 0 && matches({0, 0, p, p, p})) return kTrue;
  if (params[3] > 0 && matches({0, p, p, p, 0})) return kTrue;
  return kFalse;
}

Flag MatchFreeSpinsPattern(RulesContext& ctx, int set, int picture) {
  if (ReelsShowing(ctx, picture) < 2) {
    ctx.matchedPattern.fill(0);
    return kFalse;
  }
  const auto& params = ctx.definition().freeSpinsParams[set];
  // Counting down tries patterns with four required reels before those with three, and those with
  // two last.
  for (int m = 8; m >= 1; --m) {
    if (params[m] <= 0) continue;
    if (MatchFreeSpinsParameter(ctx, m, params[m], picture)) return kTrue;
  }
  return kFalse;
}

}  // namespace tavlero
