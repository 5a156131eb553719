#include "options/SampleSizeRule.h"

#include "store/SettingSlots.h"

namespace tavlero::options {

SampleSizeOutcome chooseSampleSize(int size, int& shownSampleSize, GameDefinition& definition) {
  if (size == shownSampleSize) return SampleSizeOutcome::Unchanged;
  SettingsArray& settings = definition.gameSettings;
  const SettingsArray& loaded = definition.loadedGameSettings;
  shownSampleSize = size;
  settings[slot::monteCarloSpins] = size;
  if (size > 0) return SampleSizeOutcome::RecalculationDue;
  // An exact return needs figures worked out for this very reel set; those the
  // profile was loaded with qualify when they were exact and nothing since
  // changed the reels or prizes.
  const bool loadedExact = loaded[slot::monteCarloSpins] == 0 && loaded[slot::returnWhole] > 0 &&
                           settings[slot::reelChangeCount] == loaded[slot::reelChangeCount] &&
                           settings[slot::symbolChangeCount] == loaded[slot::symbolChangeCount] &&
                           settings[slot::generalChangeCount] == loaded[slot::generalChangeCount];
  for (int s = slot::returnWhole; s <= slot::noPrizeChanceFraction; ++s)
    settings[s] = loadedExact ? loaded[s] : 0;
  return loadedExact ? SampleSizeOutcome::ExactReturnRestored : SampleSizeOutcome::RecalculationDue;
}

}  // namespace tavlero::options
