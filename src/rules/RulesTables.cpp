/*
 * Turns the definition's tables into bit masks in one pass from a clean state. Pay rules come
 * first, then who substitutes for whom and where, and last the masks derived from those, so the
 * order of the loops matters.
 */
#include "rules/RulesTables.h"

#include "rules/ReelStrips.h"

#include <algorithm>

namespace tavlero {

void RulesTables::buildReelRows(const GameDefinition& def) {
  for (int r = 0; r < kReels; ++r)
    for (int way = 0; way < 2; ++way) {
      const int d = way == 0 ? 1 : -1;
      for (int stop = 1; stop <= kStops; ++stop) {
        auto& rows = reelRows[r][way][stop];
        rows[0] = StripPicture(def, r, stop);
        // Rows 1 and 2 lie against the turn: going down from stop 1 they show stops 24 and 23.
        rows[1] = StripPicture(def, r, StopMovedBy(stop, -d));
        rows[2] = StripPicture(def, r, StopMovedBy(stop, -2 * d));
        rows[3] = static_cast<int>((1u << rows[0]) | (1u << rows[1]) | (1u << rows[2]));
      }
    }
}

// Everything is reset first because the masks are only ever OR-ed into; bits of the previous
// definition would otherwise stay set.
void RulesTables::build(const GameDefinition& def) {
  *this = RulesTables{};
  pictureCount = std::clamp(def.pictureCount, 0, kMaxPictures);
  for (int p = 1; p <= pictureCount; ++p) {
    picturesInPlay |= 1u << p;
    const auto& rules = def.prizeTable[p];
    if (rules[scatterColumn] == 1) scatterPictures |= 1u << p;
    payFlags[p] = LinePayTable::flagsIndex(rules[paysRightToLeftColumn] == 1, rules[paysMiddleThreesColumn] == 1,
                                           rules[paysAnyPositionColumn] == 1);
    // The masks kept are 15, 30 and 31; mask 14, exactly the middle three reels, has no rival pay.
    if (rules[paysMiddleThreesColumn] == 1 && rules[threeOfAKindColumn] != 0 && rules[scatterColumn] != 1)
      for (ReelMask at = 0; at < 32; ++at)
        if ((at & 0b01110u) == 0b01110u && at != 0b01110u) middleThreeRivals[p] |= 1u << at;
  }
  for (int s = 1; s <= kMaxPictures; ++s) {
    for (int p = 1; p <= pictureCount; ++p)
      if (def.substitutesFor[s][p] == kTrue && p != s) substitutesFor[s] |= 1u << p;  // standing in for itself changes nothing
    for (int r = 0; r < kReels; ++r)
      if (def.substituteReels[s][r + 1] == kTrue) substituteReels[s] |= 1u << r;
    // A picture that stands in for nothing must not count as an active substitute, even if reels
    // are set for it.
    if (substitutesFor[s] == 0) continue;
    for (int r = 0; r < kReels; ++r)
      if (substitutesOnReel(s, r)) activeSubstitutes[r] |= 1u << s;
    anySubstitutes = anySubstitutes || substituteReels[s] != 0;
  }
  // Inverts substitutesFor, so it has to run after that table is complete.
  for (int s = 1; s <= kMaxPictures; ++s)
    for (int p = 1; p <= pictureCount; ++p)
      if (substitutes(s, p)) substitutedBy[p] |= 1u << s;
  buildReelRows(def);
  for (int p = 1; p <= pictureCount; ++p)
    for (int q = 1; q <= pictureCount; ++q)
      for (int r = 0; r < kReels; ++r)
        if (substitutes(q, p) && substitutesOnReel(q, r) && def.reelPictureCounts[r + 1][q] > 0)
          joinableReels[p] |= 1u << r;
}

}  // namespace tavlero
