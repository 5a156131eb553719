#include "DefaultGame.h"

#include "store/DefaultProfiles.h"
#include "store/SettingSlots.h"

namespace tavlero::datagen {
namespace {

using namespace tavlero::slot;

// Prizes for 5, 4, 3 and 2 of a kind; nothing pays for one. Each picture pays
// less than the one before it, for about 97 % expected return on a line.
constexpr std::array<std::array<int, 4>, kMaxPictures> kPrizes = {{
    {10000, 2000, 450, 20}, {7500, 1500, 360, 16}, {6000, 1200, 300, 12}, {5000, 1000, 240, 10},
    {4000, 800, 200, 8},    {3000, 600, 150, 6},   {2500, 500, 120, 5},   {2000, 400, 90, 4},
    {1500, 300, 75, 4},     {1200, 250, 60, 3},    {1000, 200, 50, 3},    {800, 160, 40, 2},
    {600, 120, 30, 2},      {500, 100, 25, 2},
}};

constexpr int kStartingCash = 250;
constexpr int kRandomSeed = 24681357;
// 0: the first load measures the machine it runs on.
constexpr int kSpeedClass = 0;
constexpr int kCurrentDataFormat = 5;

// The strip takes every picture still owed a stop in turn, so equal
// pictures never stand side by side; each reel starts further along.
void fillReels(GameDefinition& def) {
  std::vector<int> strip;
  for (int round = 0; static_cast<int>(strip.size()) < kStops; ++round)
    for (int picture = 1; picture <= kMaxPictures; ++picture)
      if (kDefaultStopCounts[picture] > round) strip.push_back(picture);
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
    for (int count = 5; count >= 2; --count)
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

}  // namespace

const std::array<int, kMaxPictures + 1> kDefaultStopCounts = {0, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3};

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
  settings[dataFormatVersion] = kCurrentDataFormat;
  settings[baseDataFlag] = 1;
  settings[screenFlowState] = 0;
  def.loadedGameSettings = settings;
  def.loadedPrizeTable = def.prizeTable;
  return def;
}

}  // namespace tavlero::datagen
