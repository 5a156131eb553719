/*
 * Decides from the game definition whether stored return figures may be out of date, and marks
 * them in the settings or the play state. Marking applies only below version 6 and leaves the
 * version as it is. Raising it is left to StampCurrentPayRules(), which must follow the storing of
 * new figures.
 */
#include "store/PayRulesRevision.h"

#include "store/InpootLayout.h"
#include "store/SettingSlots.h"

#include <algorithm>

namespace tavlero {

namespace {

// A picture counts only if it is flagged on some reel and stands for a picture other than itself.
bool HasSubstitute(const GameDefinition& def, int pictures) {
  for (int s = 1; s <= pictures; ++s) {
    const bool onSomeReel = std::any_of(def.substituteReels[s].begin() + 1, def.substituteReels[s].begin() + kReels + 1,
                                        [](Flag f) { return f == kTrue; });
    if (!onSomeReel) continue;
    for (int p = 1; p <= pictures; ++p)
      if (p != s && def.substitutesFor[s][p] == kTrue) return true;
  }
  return false;
}

// A middle three that now pays where it did not, or pays instead of a run of
// four or five that pays less.
bool MiddleThreePaysDifferently(const GameDefinition& def, int p) {
  const auto& row = def.prizeTable[p];
  if (row[scatterColumn] == 1 || row[paysMiddleThreesColumn] != 1 || row[threeOfAKindColumn] <= 0) return false;
  const auto on = [&def, p](int reel) { return def.reelPictureCounts[reel][p] > 0; };
  if (!(on(2) && on(3) && on(4))) return false;
  const int three = row[threeOfAKindColumn];
  if (on(5) && row[paysRightToLeftColumn] != 1) return true;
  // Four in a row takes in the middle three plus reel 1 or 5: with 50 for three and 20 for four,
  // the three now wins.
  if (three > row[fourOfAKindColumn] && (on(1) || on(5))) return true;
  return three > row[fiveOfAKindColumn] && on(1) && on(5);
}

}  // namespace

bool PayRulesMayChangeReturn(const GameDefinition& def) {
  const int pictures = std::clamp(def.pictureCount, 0, kMaxPictures);
  if (HasSubstitute(def, pictures)) return true;
  for (int p = 1; p <= pictures; ++p)
    if (MiddleThreePaysDifferently(def, p)) return true;
  return false;
}

void MarkReturnDueUnderCurrentPayRules(const GameDefinition& def, SettingsArray& settings, PlayState& state) {
  if (settings[slot::dataFormatVersion] >= kPayRulesFormatVersion) return;
  if (settings[slot::returnWhole] == 0 || !PayRulesMayChangeReturn(def)) return;
  int& spins = settings[slot::monteCarloSpins];
  // The sign is the mark: 1000 becomes -1000, and an already negative count is left alone, so a
  // second call cannot undo it. Zero has no sign, hence the separate flag.
  if (spins > 0)
    spins = -spins;
  else if (spins == 0)
    state.returnIsCurrent = kFalse;
}

void StampCurrentPayRules(SettingsArray& settings) {
  int& version = settings[slot::dataFormatVersion];
  // Version 5 becomes 6, a higher one is kept, and one below the current layout is not raised.
  if (version >= inpoot::kCurrentLayoutVersion) version = std::max(version, kPayRulesFormatVersion);
}

}  // namespace tavlero
