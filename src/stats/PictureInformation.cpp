/*
 * Turns the numeric rules of a game definition into display text and keeps no state of its own.
 * One function maps a thumbnail slot to a picture number; the other takes such a number and builds
 * the text lines from the pay table, the substitution tables and the feature slots. The trigger
 * wording comes from one of two helpers, chosen by whether the feature slot belongs to games or
 * spins.
 */
#include "stats/PictureInformation.h"

#include "rules/PrizePanelPlaces.h"

namespace tavlero {
namespace {

// A mode other than 1 or 2 gives an empty rule. The extra directions count only in mode 1: g[2] =
// 0 with g[3] = 1 gives "Left to Right Middle Threes".
QString freeGamesRule(const std::array<int, 10>& g) {
  if (g[1] == 2) return QStringLiteral("Any Three, Four or Five");
  if (g[1] != 1) return {};
  QString rule = QStringLiteral("Left to Right");
  if (g[2] > 0 && g[3] > 0) return rule + QStringLiteral(" Right to Left Middle Threes");
  if (g[2] > 0) return rule + QStringLiteral(" Right to Left");
  if (g[3] > 0) return rule + QStringLiteral(" Middle Threes");
  return rule;
}

// Pairs, threes and fours have separate mode entries, s[1], s[4] and s[7], and their parts are
// appended in that order. With s[4] = 1, s[5] = 1 and s[6] = 0 the threes part is " (123) (345)".
QString freeSpinsRule(const std::array<int, 16>& s) {
  QString rule;
  if (s[1] == 2) {
    rule = QStringLiteral("Any Two");
  } else if (s[1] == 1) {
    rule = QStringLiteral("(12)");
    if (s[2] > 0 && s[3] > 0) rule += QStringLiteral(" (23) (34) (45)");
    else if (s[3] > 0) rule += QStringLiteral(" (23) (34)");
    else if (s[2] > 0) rule += QStringLiteral(" (45)");
  }
  if (s[4] == 2) {
    rule += QStringLiteral(" Any Three");
  } else if (s[4] == 1) {
    rule += QStringLiteral(" (123)");
    if (s[5] > 0 && s[6] > 0) rule += QStringLiteral(" (234) (345)");
    else if (s[6] > 0) rule += QStringLiteral(" (234)");
    else if (s[5] > 0) rule += QStringLiteral(" (345)");
  }
  if (s[7] == 2) {
    rule += QStringLiteral(" Any Four");
  } else if (s[7] == 1) {
    rule += QStringLiteral(" (1234)");
    if (s[8] > 0) rule += QStringLiteral(" (2345)");
  }
  return rule;
}

QString featureLine(int perSequence, int limit, const char* what) {
  const QString kind = QString::fromLatin1(what);
  if (limit != 0)
    return QStringLiteral("%1 Free %2, store of %3, operating:").arg(perSequence).arg(kind).arg(limit);
  return QStringLiteral("%1 Free resettable %2, operating:").arg(perSequence).arg(kind);
}

}  // namespace

int PictureOfPrizeThumbnail(const GameDefinition& def, int slot) {
  const PanelScatters scatters{def.scatterCount, def.scatterList[1][2], def.scatterList[2][2]};
  return PanelPictureAt(slot, scatters, def.pictureCount);
}

PictureInfoLines ComposePictureInfo(const GameDefinition& def, int p) {
  PictureInfoLines lines;
  // A number out of range, including the 0 of a thumbnail without a picture, leaves all lines
  // empty and never reaches the tables.
  if (p < 1 || p > kMaxPictures) return lines;
  const auto& pays = def.prizeTable[p];
  if (pays[1] == 1) {
    lines[0] = QStringLiteral("Pays Left to Right");
    if (pays[3] == 1 && pays[4] == 1) lines[0] += QStringLiteral(" Right to Left Middle Threes");
    else if (pays[3] == 1) lines[0] += QStringLiteral(" Right to Left");
    else if (pays[4] == 1) lines[0] += QStringLiteral(" Middle Threes");
  } else {
    lines[0] = QStringLiteral("Pays any");
  }

  lines[1] = QStringLiteral("Pic %1 Substituting for").arg(p);
  bool substitutes = false;
  for (int q = 1; q <= 14 && q <= kMaxPictures; ++q) {
    if (!def.substitutesFor[p][q]) continue;
    lines[1] += QStringLiteral(" %1").arg(q);
    substitutes = true;
  }
  if (substitutes) {
    lines[2] = QStringLiteral(" On reels ");
    for (int r = 1; r <= 5; ++r)
      if (def.substituteReels[p][r]) lines[2] += QStringLiteral("%1 ").arg(r);
  } else {
    lines[1] += QStringLiteral(" no pictures");
  }

  // A later slot the picture owns replaces an earlier one's description.
  QString rule;
  // Slots 0 and 1 index the free games parameters; slots 2 and 3 index the free spins parameters
  // after subtracting 2.
  for (int i = 0; i < 4; ++i) {
    if (def.featurePictures[i] != p) continue;
    if (i < 2) {
      const auto& g = def.freeGamesParams[i];
      lines[3] = featureLine(g[8], g[9], "Games");
      rule = freeGamesRule(g);
    } else {
      const auto& s = def.freeSpinsParams[i - 2];
      lines[3] = featureLine(s[14], s[15], "Spins");
      rule = freeSpinsRule(s);
    }
  }
  if (lines[3].isEmpty()) lines[3] = QStringLiteral("No Free Games or Spins");
  else lines[4] = rule;
  return lines;
}

}  // namespace tavlero
