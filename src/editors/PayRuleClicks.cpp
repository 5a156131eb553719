/*
 * Applies clicks on the pay-rule controls to a picture's row of the prize table, after testing
 * them against the pictures linked to it by substitution. SetPayRuleBox handles the two further
 * boxes and ChoosePayPosition the choice between positional and any-position pay. Both look for
 * conflicts first and write pay flags only when none is found. A refusal comes back as text,
 * worded for the first conflict in picture order; an empty string means the click stands or did
 * not apply.
 */
#include "editors/PayRuleClicks.h"

#include "editors/ScatterPrizes.h"

#include <initializer_list>

namespace tavlero {

namespace {

bool pays(const GameDefinition& def, int picture, int column) { return def.prizeTable[picture][column] == 1; }
bool substitutes(const GameDefinition& def, int s, int t) { return def.substitutesFor[s][t] == kTrue; }
bool oneOf(int value, std::initializer_list<int> set) {
  for (int v : set) {
    if (v == value) return true;
  }
  return false;
}

QString neitherPaying(const char* rule) {
  return QStringLiteral("A substituter neither paying \"any\" nor \"%1\" cannot substitute pictures paying \"%1\"")
      .arg(QLatin1String(rule));
}
QString payingCannot(const char* rule) {
  return QStringLiteral("A substituter paying \"%1\" cannot substitute pictures not paying \"%1\"").arg(QLatin1String(rule));
}
const char* ruleName(int column) { return column == paysRightToLeftColumn ? "right to left" : "middle threes"; }

// Box 1 or 2 of a five-reel picture that is no scatter.
QString fiveReelBoxRefusal(const PictureWindowState& state, const GameDefinition& def, int column, bool ticked) {
  const int p = state.picture;
  // The classes of the other pictures that can pay the rule at all.
  auto counted = [&](int j) {
    const int c = def.prizeTable[j][presenceClassColumn];
    return column == paysRightToLeftColumn ? oneOf(c, {0, 3, 7, 8, 10, 14, 15, 17}) : oneOf(c, {0, 8, 13, 14});
  };
  for (int j = 1; j <= state.pictureCount(); ++j) {
    if (j == p || !counted(j)) continue;
    // Ticking makes p pay the rule, so a linked j that pays neither the rule nor any position
    // conflicts, whichever of the two is the substituter.
    if (ticked && !pays(def, j, column) && !pays(def, j, paysAnyPositionColumn)) {
      if (substitutes(def, j, p)) return neitherPaying(ruleName(column));
      if (substitutes(def, p, j)) return payingCannot(ruleName(column));
    } else if (!ticked && pays(def, j, column)) {
      // Unticking turns the test round: j still pays the rule and p no longer will. The two texts
      // change sides as well, since p is now the picture lacking the rule.
      if (substitutes(def, p, j)) return neitherPaying(ruleName(column));
      if (substitutes(def, j, p)) return payingCannot(ruleName(column));
    }
  }
  return {};
}

// Box 1 of a four-reel picture (classes 13, 14 and 15).
QString fourReelBoxRefusal(const PictureWindowState& state, const GameDefinition& def, int column, bool ticked) {
  const int p = state.picture;
  const bool middle = column == paysMiddleThreesColumn;
  for (int j = 1; j <= state.pictureCount(); ++j) {
    if (j == p) continue;
    const bool jPays = pays(def, j, column);
    if (substitutes(def, j, p)) {
      // Paying any position excuses j only here, where j substitutes p and the rule is middle
      // threes. For right to left, the next test refuses such a substituter too.
      if (ticked && middle && !jPays && !pays(def, j, paysAnyPositionColumn)) return neitherPaying(ruleName(column));
      if (ticked && !middle && !jPays) {
        return QStringLiteral(
            "A substituter not paying \"right to left\" cannot substitute pictures paying \"right to left\"");
      }
      if (!ticked && jPays) return payingCannot(ruleName(column));
    } else if (substitutes(def, p, j)) {
      if (ticked && !jPays) return payingCannot(ruleName(column));
      if (!ticked && jPays) return neitherPaying(ruleName(column));
    }
  }
  return {};
}

// Tests whether p may take the positional option. A picture paying any position conflicts only
// when p substitutes it; the other linked pictures are judged by their right-to-left and
// middle-threes flags, together with the reel class of j or p.
QString positionalRefusal(const PictureWindowState& state, const GameDefinition& def) {
  const int p = state.picture;
  const int pClass = def.prizeTable[p][presenceClassColumn];
  const QString cannotRightToLeft = QStringLiteral("A substitute of this picture cannot pay \"right to left\"");
  for (int j = 1; j <= state.pictureCount(); ++j) {
    if (j == p) continue;
    const int jClass = def.prizeTable[j][presenceClassColumn];
    const bool jRightToLeft = pays(def, j, paysRightToLeftColumn);
    const bool jMiddle = pays(def, j, paysMiddleThreesColumn);
    if (pays(def, j, paysAnyPositionColumn)) {
      if (substitutes(def, p, j)) {
        return QStringLiteral("A substituter paying \"left to right\" cannot substitute a picture paying \"any\"");
      }
    } else if (substitutes(def, j, p)) {
      // A substituter of class 3, 7 or 14 has to carry the right-to-left flag, and one of class 8
      // the middle-threes flag. These are the flags ChoosePayPosition sets for the same classes
      // when they turn positional.
      if (!jRightToLeft && oneOf(jClass, {3, 7, 14})) {
        return QStringLiteral("The substituter of this picture must pay \"right to left\"");
      }
      if (jClass == 8 && !jMiddle) return QStringLiteral("The substituter of this picture must pay \"middle threes\"");
    } else if (substitutes(def, p, j)) {
      if (oneOf(pClass, {3, 7, 14, 15}) && jRightToLeft) return cannotRightToLeft;
      if (pClass == 8 && !jMiddle) return QStringLiteral("A substitute of this picture must pay \"middle threes\"");
      if (pClass == 8 && jRightToLeft) return cannotRightToLeft;
    }
  }
  return {};
}

}  // namespace

QString SetPayRuleBox(PictureWindowState& state, GameDefinition& def, int box, bool ticked) {
  // Cleared before the checks, so even a refused click lifts the block on raising scatter prizes.
  state.scatterRaiseBlocked = false;
  auto& row = def.prizeTable[state.picture];
  const int reelClass = row[presenceClassColumn];
  int column = 0;
  QString refusal;
  if (reelClass == 0) {
    column = box == 1 ? paysRightToLeftColumn : paysMiddleThreesColumn;
    refusal = fiveReelBoxRefusal(state, def, column, ticked);
  } else if (box == 1 && oneOf(reelClass, {13, 14, 15})) {
    // Class 15 has right to left in box 1, classes 13 and 14 middle threes, matching the captions
    // from PayOptionsFor.
    column = reelClass == 15 ? paysRightToLeftColumn : paysMiddleThreesColumn;
    refusal = fourReelBoxRefusal(state, def, column, ticked);
  } else {
    // Box 2 works only for class 0; other combinations end here with no flag changed and no
    // refusal.
    return {};
  }
  if (refusal.isEmpty()) row[column] = ticked ? 1 : 0;
  return refusal;
}

QString ChoosePayPosition(PictureWindowState& state, GameDefinition& def, bool positional) {
  state.scatterRaiseBlocked = false;
  const int p = state.picture;
  auto& row = def.prizeTable[p];
  const int reelClass = row[presenceClassColumn];
  const bool scatter = row[scatterColumn] == 1;
  if (positional) {
    const QString refusal = positionalRefusal(state, def);
    if (!refusal.isEmpty()) return refusal;
    // Left to right is set for every class, even where the option is captioned right to left or
    // middle threes. It doubles as the mark of positional pay, which the scan for any position
    // looks for in substituters. The class's own rule is added below: class 3 ends with both left
    // to right and right to left at 1.
    row[paysLeftToRightColumn] = 1;
    row[paysAnyPositionColumn] = 0;
    if (reelClass == 0) {
      state.payBoxEnabled[1] = true;
      if (scatter) RefreshScatterPrizes(state, def, true);
      else state.payBoxEnabled[2] = true;
    } else if (reelClass == 3 || reelClass == 7) {
      row[paysRightToLeftColumn] = 1;
    } else if (reelClass == 8) {
      row[paysMiddleThreesColumn] = 1;
    } else if (reelClass == 13 || reelClass == 15) {
      state.payBoxEnabled[1] = true;
    } else if (reelClass == 14) {
      state.payBoxEnabled[1] = true;
      row[paysRightToLeftColumn] = 1;
    }
    return {};
  }
  // A picture paying any position cannot have a positional substituter. The scan runs before the
  // first write to the row, so a refusal leaves the prize table as it was.
  for (int j = 1; j <= state.pictureCount(); ++j) {
    if (j != p && pays(def, j, paysLeftToRightColumn) && substitutes(def, j, p)) {
      return QStringLiteral(
          "A substituter paying one or more of \"left to right\", \"right to left\", \"middle threes\" cannot "
          "substitute a picture paying \"any\"");
    }
  }
  state.prizeBoxEnabled[prizeRowOf(twoOfAKindColumn)] = true;
  row[paysLeftToRightColumn] = 0;
  row[paysAnyPositionColumn] = 1;
  // Each case clears the further rules its class can carry, so that none stays set beside any
  // position: class 14 drops both right to left and middle threes. Classes 2 and 6 have only left
  // to right, already cleared above.
  switch (reelClass) {
    case 0:
      state.payBoxEnabled[1] = state.payBoxEnabled[2] = false;
      row[paysRightToLeftColumn] = row[paysMiddleThreesColumn] = 0;
      if (scatter) RefreshScatterPrizes(state, def, true);
      break;
    case 3: case 7:
      row[paysRightToLeftColumn] = 0;
      break;
    case 8: case 13:
      row[paysMiddleThreesColumn] = 0;
      if (reelClass == 13) state.payBoxEnabled[1] = false;
      break;
    case 14:
      state.payBoxEnabled[1] = false;
      row[paysRightToLeftColumn] = row[paysMiddleThreesColumn] = 0;
      break;
    case 15:
      state.payBoxEnabled[1] = false;
      row[paysRightToLeftColumn] = 0;
      break;
    default:
      break;
  }
  return {};
}

}  // namespace tavlero
