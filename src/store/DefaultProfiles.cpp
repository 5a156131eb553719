/*
 * Clears the shared game definition for a new game and fills it from a saved snapshot or from
 * built-in values, as the newGameProfile setting directs. ResetNewGameSettings zeroes slots that
 * ApplyDefaultProfile may fill, so running it second would wipe what was applied. The snapshot
 * lives inside the same definition as a packed list without slot numbers, which
 * SnapshotSavedDefaults and RestoreSavedDefaults must walk in the same order.
 */
#include "store/DefaultProfiles.h"

#include "helpers/SharedHelpers.h"
#include "platform/ProgramPaths.h"
#include "store/DecimalSettings.h"
#include "store/GameRecords.h"
#include "store/SettingRules.h"
#include "store/SettingSlots.h"

#include <QSysInfo>
#include <array>

namespace tavlero {
namespace {

using namespace slot;

// The position is the offset from soundFiles, so reordering gives a name to another sound slot. A
// name left out makes no compile error but leaves a null pointer at the end.
constexpr std::array<const char*, kWaveFileCount> kDefaultWaves = {
    "spin.wav", "chgbet.wav", "MB.wav", "RJ.wav", "1to4.wav", "5to9.wav", "10to24.wav",
    "25to49.wav", "50to99.wav", "100to249.wav", "250to999.wav", "1000to4999.wav", "5000.wav"};
constexpr std::array<const char*, kMidiFileCount> kDefaultMidis = {
    "intro.mid", "win1.mid", "win2.mid", "win3.mid", "win4.mid", "bkgd1.mid",
    "bkgd2.mid", "bkgd3.mid", "bkgd4.mid", "bkgd5.mid", "bkgd6.mid", "bkgd7.mid"};
constexpr std::array<const char*, 9> kWinCaptions = {
    "Reward Of Potential!", "Reward Of True Potential!", "Reward Of Highest Potential!",
    "Reward of Plenty!",    "Reward of Great Plenty!",   "Award of Abundance!",
    "Award of Great Abundance!", "Jackpot Awarded!",      "Grand Bonanza!"};

QString programFile(const char* name) { return programDirectory() + QLatin1Char('/') + QLatin1String(name); }

// The databases the program writes (quotes, Hall of Fame) live in the user's
// data directory, never in the read-only program directory.
QString userDirectoryWithSeparator() { return userDataDirectory() + QLatin1Char('/'); }

// Tells whether slot s is zeroed for this profile. Profile 1 goes on with the current values, so
// just the listed counters, pots and results are cleared; profile 2 clears the same range as
// profile 0 except slot 158. An unknown profile clears nothing.
bool inClearingSet(int profile, int s) {
  switch (profile) {
    case 0: return s >= 1 && s <= 190;
    case 1:
      return s == moneyBackStep || s == moneyBackPot || (s >= jackpotPot && s <= jackpotTriggerNumber) ||
             (s >= reelChangeCount && s <= noPrizeChanceFraction) || (s >= statisticsBlock && s <= statsResetCount) ||
             s == thresholdWinCount || s == gameOver;
    case 2: return (s >= 1 && s <= 157) || (s >= 159 && s <= 190);
    default: return false;
  }
}

// The computer name up to the first character a name may not hold.
QString computerName() {
  // The loop tests one character at a time and cuts at the first one refused. If that is the very
  // first, the name is empty and the spin prompt reads "Go, !".
  const QString name = QSysInfo::machineHostName().left(1024);
  for (int i = 0; i < name.size(); ++i)
    if (!ValidateText(NameText, name.mid(i, 1))) return name.left(i);
  return name;
}

void applyGenericSettings() {
  auto& settings = game().gameSettings;
  // A rule without a generic default leaves its slot as it was.
  for (const SettingRule& rule : settingRules())
    if (rule.genericDefault) settings[rule.slot] = *rule.genericDefault;
  // Has to follow the loop, which may set both colours: the bet button takes the final spin button
  // colour, whatever its own rule says.
  settings[betButtonTextColour] = settings[spinButtonTextColour];
}

void applyGenericStrings() {
  auto& strings = game().gameStrings;
  auto& settings = game().gameSettings;
  strings[wallpaperBitmapPath] = programFile("news.jpg");
  strings[titleBitmapPath] = strings[wallpaperBitmapPath];
  if (settings[baseDataFlag] == 1) {
    strings[quotesDirectory] = userDirectoryWithSeparator();
  } else {
    // An empty quotes directory stays empty here; only one already set is moved to the user's
    // directory.
    if (!strings[quotesDirectory].isEmpty()) strings[quotesDirectory] = userDirectoryWithSeparator();
    settings[midiDevice] = 0;
  }
  strings[hallOfFameDirectory] = userDirectoryWithSeparator();
  strings[gameTitle] = QStringLiteral("Tavlero_Game!");
  strings[spinButtonTitle] = QStringLiteral("Spin A $Win");
  strings[betButtonTitle] = QStringLiteral("Multiply $Win");
  strings[playerName] = QStringLiteral("Tavlero_Player");
  for (int i = 0; i < 4; ++i) strings[fontNames + i] = QStringLiteral("Times New Roman");
  strings[welcomeMessage] = QStringLiteral("Welcome, Tavlero_Player!");
  strings[spinPrompt] = QStringLiteral("Go, ") + computerName() + QStringLiteral("!");
  strings[moneyBackCaption] = QStringLiteral("And Rightly So!");
  strings[jackpotCaption] = QStringLiteral("Hidden Treasure!");
  for (int i = 0; i < 9; ++i) strings[winCaptions + i] = QLatin1String(kWinCaptions[i]);
  SetDefaultWaveFiles();
  SetDefaultMidiFiles();
}

void applyGenericProfile(bool reset, bool partial) {
  auto& settings = game().gameSettings;
  if (!partial) applyGenericSettings();
  // Comes after applyGenericSettings so that the zero wins over a default from the rules.
  if (reset || partial) settings[monteCarloSpins] = 0;
  settings[linesBetMinusOne] = 0;
  settings[createProfileShortcut] = 1;
  if (partial) {
    if (settings[dataFormatVersion] < 3) game().gameStrings[quotesDirectory].clear();
  } else {
    applyGenericStrings();
  }
}

}  // namespace

void ResetNewGameSettings() {
  GameDefinition& def = game();
  LoadDecimalSeparator();
  play().hiddenFormMode = 0;
  // Read once before the loop, so that clearing slots cannot switch to another set halfway.
  const int profile = def.gameSettings[newGameProfile];
  for (int s = 1; s <= kSettingCount; ++s)
    if (inClearingSet(profile, s)) def.gameSettings[s] = 0;
  // Owners, parameters and slot-B flags are cleared together for every profile; a flag left set
  // would claim a slot B that has no owner.
  def.featureSlotBClaimed = {};
  def.freeGamesParams = {};
  def.freeSpinsParams = {};
  def.featurePictures = {};
  def.featurePictureOrder = {};
  for (int p = 1; p <= kMaxPictures; ++p) {
    def.prizeTable[p][presenceClassColumn] = 0;
    def.prizeTable[p][scatterColumn] = 0;
    // Column 0 is separate from the reels, which count from 1, and gets the opposite value.
    def.substituteReels[p][0] = kFalse;
    for (int r = 1; r <= kReels; ++r) def.substituteReels[p][r] = kTrue;
    def.substitutesFor[p].fill(kFalse);
  }
}

// Profile 1 needs no work, because the values that the reset left are its defaults. The saved
// profile ignores partial.
void ApplyDefaultProfile(bool reset, bool partial) {
  switch (game().gameSettings[newGameProfile]) {
    case 0: RestoreSavedDefaults(reset); break;
    case 2: applyGenericProfile(reset, partial); break;
    default: break;
  }
}

// All the names are written even when the result is false; only the first file is looked for.
bool SetDefaultWaveFiles() {
  for (int i = 0; i < kWaveFileCount; ++i) game().gameStrings[soundFiles + i] = programFile(kDefaultWaves[i]);
  return FileExists(game().gameStrings[soundFiles]);
}

bool SetDefaultMidiFiles() {
  for (int i = 0; i < kMidiFileCount; ++i) game().gameStrings[midiFiles + i] = programFile(kDefaultMidis[i]);
  return FileExists(game().gameStrings[midiFiles]);
}

void SnapshotSavedDefaults() {
  GameDefinition& def = game();
  int entry = 1;
  // Entries are numbered from 1 in the order of savedProfileSlots(). Changing that order would
  // make existing snapshots restore into the wrong slots.
  for (int s : savedProfileSlots()) def.savedDefaultSettings[entry++] = def.gameSettings[s];
  for (int i = 1; i <= 50; ++i) def.savedDefaultStrings[i] = def.gameStrings[i];
}

// The title serves as the marker, so a snapshot taken with an empty title counts as none.
bool HasSavedDefaults() { return !game().savedDefaultStrings[gameTitle].isEmpty(); }

void RestoreSavedDefaults(bool restoreSampleSize) {
  GameDefinition& def = game();
  auto& settings = def.gameSettings;
  const bool olderPacking = settings[dataFormatVersion] == 1;
  int entry = 1;
  // The snapshot is read from the file unchecked: a value its slot would
  // refuse takes the load's replacement, so a damaged snapshot cannot put,
  // say, nine bet lines into play.
  for (int s : savedProfileSlots()) {
    // If this slot is the nth in the list, its value is read from entry n + 1, and every later
    // slot is shifted by one as well.
    if (olderPacking && s == featureSpinInterval) ++entry;  // the older packing kept gameOver here
    if (s != monteCarloSpins || restoreSampleSize) settings[s] = settingWithinLimits(s, def.savedDefaultSettings[entry]);
    // Advances even when the sample size is skipped, or the slots after it would take their
    // neighbours' values.
    ++entry;
  }
  auto& strings = def.gameStrings;
  strings[wallpaperBitmapPath] = def.savedDefaultStrings[wallpaperBitmapPath];
  strings[titleBitmapPath] = def.savedDefaultStrings[titleBitmapPath];
  // A quotes directory that is empty now stays empty when the sample size is restored too;
  // otherwise the saved one is taken.
  if (!strings[quotesDirectory].isEmpty() || !restoreSampleSize)
    strings[quotesDirectory] = def.savedDefaultStrings[quotesDirectory];
  for (int i = hallOfFameDirectory; i <= 50; ++i) strings[i] = def.savedDefaultStrings[i];
  // Tested after the settings are restored, and it overrides the directory just copied.
  if (settings[bigPictures] == 1) strings[quotesDirectory].clear();
  // Repacks the snapshot in the current order. The version must change with it, or the next
  // restore would skip an entry that is no longer there.
  if (olderPacking) {
    settings[dataFormatVersion] = 5;
    SnapshotSavedDefaults();
  }
}

}  // namespace tavlero
