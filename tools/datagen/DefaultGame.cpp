#include "DefaultGame.h"

#include "returns/ExactReturn.h"
#include "store/DefaultProfiles.h"
#include "store/PayRulesRevision.h"
#include "store/SettingSlots.h"

#include <algorithm>
#include <vector>

namespace tavlero::datagen {
namespace {

using namespace tavlero::slot;

// Prizes for 5, 4, 3, 2 and 1 of a kind. Each picture pays less than the
// one before it; as on the classic machines a single cherry on the first
// reel pays back the line bet, so about one spin in three wins something.
// On the generic settings the line returns 84.3 % and money back, bet the
// best way through its run, brings it to 95.2 % (the designer's exact return).
constexpr std::array<std::array<int, 5>, kMaxPictures> kPrizes = {{
    {2500, 500, 100, 10, 0}, {2000, 400, 80, 8, 0}, {1500, 300, 60, 6, 0}, {1200, 250, 50, 5, 0},
    {1000, 200, 40, 4, 0},   {800, 160, 30, 3, 0},  {600, 120, 25, 3, 0},  {500, 100, 20, 2, 0},
    {400, 80, 15, 2, 0},     {300, 60, 12, 2, 0},   {250, 50, 10, 1, 0},   {200, 40, 8, 1, 0},
    {150, 30, 6, 1, 0},      {100, 20, 4, 1, 1},
}};

constexpr int kStartingCash = 250;
constexpr int kRandomSeed = 24681357;
// 0: the first load measures the machine it runs on.
constexpr int kSpeedClass = 0;

// Each picture's stops spread evenly round the strip, the most frequent
// picture first and each next one starting a stop further along; a stop
// already taken passes to the next free one. The one-stop pictures fill the
// gaps, so no picture stands beside itself. Each reel starts further along.
std::array<int, kStops> spreadStrip() {
  std::vector<int> order;
  for (int picture = 1; picture <= kMaxPictures; ++picture) order.push_back(picture);
  std::stable_sort(order.begin(), order.end(),
                   [](int a, int b) { return kDefaultStopCounts[a] > kDefaultStopCounts[b]; });
  std::array<int, kStops> strip{};
  for (std::size_t i = 0; i < order.size(); ++i) {
    const int picture = order[i];
    const int count = kDefaultStopCounts[picture];
    for (int k = 0; k < count; ++k) {
      int stop = (static_cast<int>(i) + k * kStops / count) % kStops;
      while (strip[stop] != 0) stop = (stop + 1) % kStops;
      strip[stop] = picture;
    }
  }
  return strip;
}

void fillReels(GameDefinition& def) {
  const std::array<int, kStops> strip = spreadStrip();
  for (int reel = 0; reel < kReels; ++reel) {
    for (int stop = 1; stop <= kStops; ++stop)
      def.reelStrips[reel][stop] = strip[static_cast<std::size_t>((stop - 1 + 5 * reel) % kStops)];
    for (int picture = 1; picture <= kMaxPictures; ++picture)
      def.reelPictureCounts[reel + 1][picture] = kDefaultStopCounts[picture];
  }
}

void fillPrizes(GameDefinition& def) {
  for (int picture = 1; picture <= kMaxPictures; ++picture) {
    auto& row = def.prizeTable[picture];
    row.fill(0);
    row[presenceClassColumn] = 0;  // on all five reels
    row[paysLeftToRightColumn] = 1;
    for (int count = 5; count >= 1; --count)
      row[prizeColumnFor(count)] = kPrizes[picture - 1][static_cast<std::size_t>(5 - count)];
  }
}

// Paths and the computer's name are the machine's own: the first load writes
// them, so the file carries none of the machine that made it.
void clearMachineStrings(GameDefinition& def) {
  for (int s : {wallpaperBitmapPath, titleBitmapPath, quotesDirectory, hallOfFameDirectory})
    def.gameStrings[s].clear();
  for (int s = soundFiles; s < midiFiles + kMidiFileCount; ++s) def.gameStrings[s].clear();
  def.gameStrings[spinPrompt] = QStringLiteral("Go, Tavlero_Player!");
}

// The profile ships with its figures, so the statistics page shows the
// machine's value from the first start.
void storeComputedReturn(GameDefinition& def) {
  const ExactReturnResult result = CalculateExactReturn(def, def.reelPictureCounts, def.pictureCount);
  if (!result.completed || !StoreExactReturn(result, def.gameSettings))
    qFatal("the default machine's return cannot be calculated: %s", qPrintable(result.failure));
}

}  // namespace

const std::array<int, kMaxPictures + 1> kDefaultStopCounts = {0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 3, 3, 7};

GameDefinition defaultGame() {
  GameDefinition& def = game();
  def = GameDefinition{};
  def.gameSettings[newGameProfile] = 2;
  ResetNewGameSettings();
  ApplyDefaultProfile(false, false);
  clearMachineStrings(def);

  def.pictureCount = kMaxPictures;
  def.auxPictureCount = kMaxPictures;
  fillReels(def);
  fillPrizes(def);

  SettingsArray& settings = def.gameSettings;
  settings[savedCash] = kStartingCash;
  settings[randomSeed] = kRandomSeed;
  settings[speedClass] = kSpeedClass;
  settings[dataFormatVersion] = kPayRulesFormatVersion;
  settings[baseDataFlag] = 1;
  settings[screenFlowState] = 0;
  storeComputedReturn(def);
  def.loadedGameSettings = settings;
  def.loadedPrizeTable = def.prizeTable;
  return def;
}

}  // namespace tavlero::datagen
