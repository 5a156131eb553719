/*
 * Decides which pictures the edited picture may stand in for and records the result in the game
 * definition and the window state. PickSubstitute toggles one pair: switching off needs no check,
 * while switching on must first pass substituteRefusal, which draws on the class and prize-range
 * helpers. IsScatterEligible recounts substitutedCount from the definition, and PickSubstitute
 * then keeps that count in step with each click. SetSubstituteReel copies a reel's tick to the
 * edited picture and to those it substitutes for. Pictures and reels are numbered from 1.
 */
#include "editors/SubstituteChecks.h"

#include "store/ScatterRegister.h"

#include <algorithm>

namespace tavlero {

namespace {

const QString kRangeRefusal = QStringLiteral("Prizes of substituted picture not in correct range");

// The direction matters: s is the substituter and t the picture it stands in for.
bool substitutes(const GameDefinition& def, int s, int t) { return def.substitutesFor[s][t] == kTrue; }
bool pays(const GameDefinition& def, int picture, int column) { return def.prizeTable[picture][column] == 1; }

bool substitutesForAny(const GameDefinition& def, int g, int count) {
  for (int h = 1; h <= count; ++h) {
    if (substitutes(def, g, h)) return true;
  }
  return false;
}

// The first of the nine rules that refuses p substituting for q, or "".
QString substituteRefusal(const PictureWindowState& state, const GameDefinition& def, int q) {
  const int p = state.picture;
  const int n = state.pictureCount();
  // Both rules share one pass, so the lowest-numbered picture that breaks either one decides the
  // message.
  for (int g = 1; g <= n; ++g) {
    if (substitutes(def, g, p)) return QStringLiteral("Cannot use a substituted picture as a new substituter");
    if (g != p && substitutes(def, g, q)) return QStringLiteral("Sorry, No picture will have more than 1 substituter");
  }
  if (pays(def, p, scatterColumn) || pays(def, q, scatterColumn)) {
    return QStringLiteral("A scatter may not be used as a substituter");
  }
  // The next three rules apply only when p pays left to right. For middle threes and right to
  // left, p also passes if it has that same pay rule itself.
  const bool pLeftToRight = pays(def, p, paysLeftToRightColumn);
  if (pays(def, q, paysAnyPositionColumn) && pLeftToRight) {
    return QStringLiteral("A substituter paying \"left to right\" cannot substitute a picture paying \"any\"");
  }
  if (pays(def, q, paysMiddleThreesColumn) && pLeftToRight && !pays(def, p, paysMiddleThreesColumn)) {
    return QStringLiteral(
        "A substituter neither paying \"any\" nor \"middle threes\" cannot substitute pictures paying \"middle threes\"");
  }
  if (pays(def, q, paysRightToLeftColumn) && pLeftToRight && !pays(def, p, paysRightToLeftColumn)) {
    return QStringLiteral(
        "A substituter neither paying \"any\" nor \"right to left\" cannot substitute pictures paying \"right to left\"");
  }
  // Class 1 is compared on the one-of-a-kind prize alone. If q pays 5 for one and 20 for two, p's
  // prize for one may be 5 to 20; 4 or 21 is refused.
  const int pClass = def.prizeTable[p][presenceClassColumn];
  if (pClass == 1) {
    const int x1 = def.prizeTable[p][oneOfAKindColumn];
    if (def.prizeTable[q][oneOfAKindColumn] > x1 || x1 > def.prizeTable[q][twoOfAKindColumn]) return kRangeRefusal;
  } else if (!CheckSubstitutePrizeRange(def, p, q, FirstPayableColumn(pClass))) {
    return kRangeRefusal;
  }
  // p is left out of the count, so an existing substituter can take on more pictures. With four
  // others already counted, p would be the fifth.
  int otherSubstituters = 0;
  for (int g = 1; g <= n; ++g) {
    if (g != p && substitutesForAny(def, g, n)) ++otherSubstituters;
    if (otherSubstituters >= 4) return QStringLiteral("Sorry - Cannot use more than 4 substituters");
    // Together with the first rule, this prevents chains: no picture is both substituter and
    // substituted.
    if (substitutes(def, q, g)) return QStringLiteral("This picture is already used as a substituter");
  }
  return {};
}

}  // namespace

int FirstPayableColumn(int reelClass) {
  if (reelClass == 0) return fourOfAKindColumn;
  if (reelClass <= 5) return oneOfAKindColumn;
  if (reelClass <= 12) return twoOfAKindColumn;
  return threeOfAKindColumn;
}

bool CheckSubstitutePrizeRange(const GameDefinition& def, int current, int substituted, int firstColumn) {
  // Prize columns run from 7 for four of a kind to 10 for one, so the larger start keeps only
  // counts both pictures can pay. With firstColumn 8 and tClass 7, start is 9; if theirs[8] is 50
  // and theirs[9] is 20, mine[9] must lie in 20 to 50, ends included.
  const int tClass = def.prizeTable[substituted][presenceClassColumn];
  int start = oneOfAKindColumn;
  if (tClass == 0) start = std::max(firstColumn, static_cast<int>(fourOfAKindColumn));
  else if (tClass >= 6 && tClass <= 12) start = std::max(firstColumn, static_cast<int>(twoOfAKindColumn));
  else if (tClass >= 13) start = std::max(firstColumn, static_cast<int>(threeOfAKindColumn));
  const auto& mine = def.prizeTable[current];
  const auto& theirs = def.prizeTable[substituted];
  bool ok = true;
  for (int c = start; c <= oneOfAKindColumn; ++c) {
    if (theirs[c - 1] < mine[c] || mine[c] < theirs[c]) ok = false;
  }
  return ok;
}

bool IsScatterEligible(PictureWindowState& state, const GameDefinition& def) {
  const int p = state.picture;
  state.substitutedCount = 0;
  for (int j = 1; j <= state.pictureCount(); ++j) {
    if (substitutes(def, j, p)) return false;
    if (substitutes(def, p, j)) ++state.substitutedCount;
  }
  // Slot 0 is no reel; it holds the mark set by the reel configuration.
  return state.substitutedCount == 0 && def.substituteReels[p][0] == kTrue &&
         IsScatterOnlyCombo(state.stops(p, 1), state.stops(p, 2), state.stops(p, 3), state.stops(p, 4),
                            state.stops(p, 5));
}

SubstituteClick PickSubstitute(PictureWindowState& state, GameDefinition& def, int q) {
  SubstituteClick click;
  const int p = state.picture;
  if (q < 1 || q > state.pictureCount() || q == p) return click;
  if (substitutes(def, p, q)) {
    if (pays(def, q, paysAnyPositionColumn)) state.positionalOptionEnabled = true;
    def.substitutesFor[p][q] = kFalse;
    // SetSubstituteReel may have taken q off some reels while p stood in for it, so q gets them
    // all back.
    for (int r = 1; r <= kReels; ++r) def.substituteReels[q][r] = kTrue;
    if (--state.substitutedCount <= 0) {
      state.substitutedCount = 0;
      if (IsScatterEligible(state, def) && state.scatterPlace2 == 0) state.payBoxEnabled[0] = true;
      state.reelBoxEnabled.fill(false);
    }
    click.switchedOff = true;
    return click;
  }
  click.refusal = substituteRefusal(state, def, q);
  if (!click.refusal.isEmpty()) return click;
  def.substitutesFor[p][q] = kTrue;
  ++state.substitutedCount;
  state.payBoxEnabled[0] = false;  // a substituter cannot be a scatter
  // Reels are numbered from 1 and boxes from 0, so reel 3 enables box 2.
  for (int r = 1; r <= kReels; ++r) {
    if (state.hasStopsOn(r)) state.reelBoxEnabled[r - 1] = true;
  }
  click.switchedOn = true;
  return click;
}

bool SetSubstituteReel(PictureWindowState& state, GameDefinition& def, int reel, bool ticked) {
  const int p = state.picture;
  if (reel < 1 || reel > kReels) return false;
  if (!ticked) {
    // The count includes the reel being unticked. With reels 2 and 4 left, unticking 4 passes;
    // reel 2 is then the last one and is refused.
    int reelsLeft = 0;
    for (int k = 1; k <= kReels; ++k) {
      if (def.substituteReels[p][k] == kTrue && state.hasStopsOn(k)) ++reelsLeft;
    }
    if (reelsLeft == 1) return false;
  }
  def.substituteReels[p][reel] = toFlag(ticked);
  for (int j = 1; j <= state.pictureCount(); ++j) {
    if (j != p && substitutes(def, p, j)) def.substituteReels[j][reel] = toFlag(ticked);
  }
  return true;
}

}  // namespace tavlero
