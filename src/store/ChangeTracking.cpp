/*
 * Compares the game definition with a stored baseline, counting edits by kind and moving the
 * baseline along so that no edit counts twice.
 */
#include "store/ChangeTracking.h"

#include "store/GameRecords.h"
#include "store/SettingSlots.h"

namespace tavlero {
namespace {

using namespace slot;

constexpr int kWatchedGeneralSettings[] = {
    substituteMultiplier, naturalsMultiplier, allWinsPay, moneyBackSpins, moneyBackThreshold,
    jackpotEnabled, jackpotIncrementTenths, jackpotStartAmount, betMultiplierChoices,
    betMultiplierChoices + 1, betMultiplierChoices + 2, betMultiplierChoices + 3, betMultiplierChoices + 4};

}  // namespace

bool CheckGameDefinitionChanged() {
  GameDefinition& def = game();
  auto& settings = def.gameSettings;
  auto& baseline = def.loadedGameSettings;
  bool changed = false;
  // This counter is raised elsewhere; here its growth is only noticed and absorbed.
  if (settings[reelChangeCount] != baseline[reelChangeCount]) {
    baseline[reelChangeCount] = settings[reelChangeCount];
    changed = true;
  }
  for (int p = 1; p <= def.pictureCount; ++p) {
    // Column 0 is not compared. Two changed cells in one row add 2 to the symbol count, and a
    // second call adds nothing.
    for (int c = 1; c < kPrizeColumns; ++c) {
      if (def.prizeTable[p][c] != def.loadedPrizeTable[p][c]) {
        def.loadedPrizeTable[p][c] = def.prizeTable[p][c];
        settings[symbolChangeCount] += 1;
        changed = true;
      }
    }
  }
  for (int s : kWatchedGeneralSettings) {
    if (settings[s] != baseline[s]) {
      settings[generalChangeCount] += 1;
      baseline[s] = settings[s];
      changed = true;
    }
  }
  return changed;
}

void SnapshotGameBaseline() {
  GameDefinition& def = game();
  for (int n = 1; n <= kSettingCount; ++n) def.loadedGameSettings[n] = def.gameSettings[n];
  // Copies rows up to kMaxPictures, beyond pictureCount, so pictures added later also have a
  // baseline to differ from.
  for (int p = 1; p <= kMaxPictures; ++p) def.loadedPrizeTable[p] = def.prizeTable[p];
}

}  // namespace tavlero
