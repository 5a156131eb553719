/*
 * Checks how the settings for a new game are prepared: by clearing the state of the last run, by
 * applying the generic profile, or by restoring a saved snapshot. All of these work on the global
 * game record, and the newGameProfile slot decides which set of slots a reset clears. SetUp fills
 * the record with values that tell their own slot, so that a slot left alone can be told from one
 * cleared or written. Snapshots are kept as a packed list of entries whose layout depends on the
 * data format version, which is why some tests set that version before restoring.
 */
#include "platform/ProgramPaths.h"
#include "store/DefaultProfiles.h"
#include "store/GameRecords.h"
#include "store/SettingRules.h"
#include "store/SettingSlots.h"
#include "support/ScopedEnvironment.h"

#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>

using namespace tavlero;
using namespace tavlero::slot;

namespace {

class DefaultProfilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Points the program directory at an empty temporary folder, so expected paths can be built
    // from it and no installed file plays a part.
    environment.set("TAVLERO_SHARE_DIR", programDir.path().toUtf8());
    game() = GameDefinition{};
    auto& s = game().gameSettings;
    // Slots count from 1 and slot i holds 1000 + i, so a later 1152 means that slot 152 was not
    // touched. The strings follow the same idea.
    for (int i = 1; i <= kSettingCount; ++i) s[i] = 1000 + i;
    for (int i = 1; i <= kStringCount; ++i) game().gameStrings[i] = QStringLiteral("string %1").arg(i);
    game().prizeTable[3] = {5, 1, 1, 0, 0, 0, 900, 90, 9, 2, 0};
    game().substitutesFor[3][4] = kTrue;
    game().substituteReels[3] = {kTrue, kFalse, kFalse, kTrue, kFalse, kFalse};
    game().featurePictures = {1, 2, 3, 4};
    game().freeSpinsParams[1][15] = 7;
  }
  QTemporaryDir programDir;
  test::ScopedEnvironment environment;
};

}  // namespace

TEST_F(DefaultProfilesTest, CurrentProfileResetClearsOnlyTheRunState) {
  auto& s = game().gameSettings;
  s[newGameProfile] = 1;
  ResetNewGameSettings();
  for (int cleared : {11, 13, 16, 17, 18, 26, 34, 48, 100, 150, 154, 156}) EXPECT_EQ(s[cleared], 0) << cleared;
  // Several of these are neighbours of cleared slots, which pins the edges: 10 and 12 stay while
  // 11 goes, and 15 and 19 stay while 16 to 18 go.
  for (int kept : {1, 2, 10, 12, 15, 19, 35, 47, 151, 152, 155, 163, 190, 200}) EXPECT_EQ(s[kept], 1000 + kept) << kept;
  // The features, the scatter flag and the presence class go; the prizes stay.
  EXPECT_EQ(game().prizeTable[3], (std::array<int, 11>{0, 1, 0, 0, 0, 0, 900, 90, 9, 2, 0}));
  EXPECT_EQ(game().substitutesFor[3][4], kFalse);
  // The reset state is not all zero here: entry 0 is false and entries 1 to 5 are true.
  EXPECT_EQ(game().substituteReels[3], (std::array<Flag, 6>{kFalse, kTrue, kTrue, kTrue, kTrue, kTrue}));
  EXPECT_EQ(game().featurePictures, (std::array<int, 4>{}));
  EXPECT_EQ(game().freeSpinsParams[1][15], 0);
}

TEST_F(DefaultProfilesTest, ClearingSetsOfTheSavedAndGenericProfiles) {
  auto& s = game().gameSettings;
  s[newGameProfile] = 0;
  ResetNewGameSettings();
  // Slot 190 is cleared under profile 0, while the test above expects it kept under profile 1.
  EXPECT_EQ(s[190], 0);
  EXPECT_EQ(s[191], 1191);
  s[newGameProfile] = 2;
  s[158] = 2;
  s[157] = 5;
  s[191] = 7;
  ResetNewGameSettings();
  EXPECT_EQ(s[157], 0);
  EXPECT_EQ(s[newGameProfile], 2) << "the generic profile keeps its own choice";
  EXPECT_EQ(s[191], 7);
}

TEST_F(DefaultProfilesTest, GenericProfileInFull) {
  auto& s = game().gameSettings;
  auto& strings = game().gameStrings;
  s[newGameProfile] = 2;
  s[baseDataFlag] = 0;
  s[midiDevice] = 3;
  // Emptied before the call, because the generic profile treats an empty directory differently
  // from a filled one.
  strings[quotesDirectory] = "";
  // With both arguments false the sample size is kept and the whole profile is written; the second
  // argument asks for the partial form.
  ApplyDefaultProfile(false, false);
  EXPECT_EQ(s[allWinsPay], 1);
  EXPECT_EQ(s[moneyBackSpins], 10);
  EXPECT_EQ(s[gameLimit], 100000000);
  EXPECT_EQ(s[betButtonTextColour], s[spinButtonTextColour]);
  EXPECT_EQ(s[newGameProfile], 1) << "the next new game keeps the current values";
  EXPECT_EQ(s[monteCarloSpins], 1152) << "kept unless reset";
  EXPECT_EQ(s[linesBetMinusOne], 0);
  EXPECT_EQ(s[createProfileShortcut], 1);
  EXPECT_EQ(s[savedCash], 1002);
  EXPECT_EQ(s[midiDevice], 0);
  EXPECT_TRUE(strings[quotesDirectory].isEmpty()) << "an empty quotes directory stays empty";
  EXPECT_EQ(strings[wallpaperBitmapPath], programDir.path() + "/news.jpg");
  EXPECT_EQ(strings[titleBitmapPath], strings[wallpaperBitmapPath]);
  EXPECT_EQ(strings[hallOfFameDirectory], userDataDirectory() + "/");
  EXPECT_EQ(strings[gameTitle], "Tavlero_Game!");
  EXPECT_EQ(strings[winCaptions + 8], "Grand Bonanza!");
  EXPECT_TRUE(strings[spinPrompt].startsWith("Go, "));
  EXPECT_TRUE(strings[spinPrompt].endsWith("!"));
  // Written even though the program directory has no such files.
  EXPECT_EQ(strings[soundFiles], programDir.path() + "/spin.wav");
  EXPECT_EQ(strings[soundFiles + 12], programDir.path() + "/5000.wav");
  EXPECT_EQ(strings[midiFiles + 11], programDir.path() + "/bkgd7.mid");
  EXPECT_EQ(strings[51], "string 51");
}

TEST_F(DefaultProfilesTest, GenericProfilePartialOnAnOldProfile) {
  auto& s = game().gameSettings;
  s[newGameProfile] = 2;
  s[dataFormatVersion] = 2;
  ApplyDefaultProfile(false, true);
  EXPECT_EQ(s[monteCarloSpins], 0);
  // The partial form leaves this slot at its starting value, where the full profile above writes
  // 1.
  EXPECT_EQ(s[allWinsPay], 1009) << "partial leaves the settings";
  EXPECT_TRUE(game().gameStrings[quotesDirectory].isEmpty());
  EXPECT_EQ(game().gameStrings[gameTitle], "string 5");
}

TEST_F(DefaultProfilesTest, SnapshotAndRestoreRoundTrip) {
  auto& s = game().gameSettings;
  // Keeps each limited slot between 0 and its limit: with a limit of 2, slot 7 gets 7 % 3 = 1. A
  // value out of range would be replaced on restore and break the comparison below.
  for (int i = 1; i <= kSettingCount; ++i)
    if (settingRule(i).upperLimit) s[i] = i % (*settingRule(i).upperLimit + 1);
  // Set by hand because 0, which the loop could give, is not valid here and would come back as 1.
  s[betMultiplierIndex] = 4;
  SnapshotSavedDefaults();
  EXPECT_TRUE(HasSavedDefaults());
  EXPECT_EQ(game().savedDefaultSettings[1], 1);
  // Entry 64 is the last one; 1196 is the starting value of slot 196, which the loop left alone.
  EXPECT_EQ(game().savedDefaultSettings[64], 1196);
  const auto snapshot = s;
  // Negative slot numbers overwrite everything, so a slot that matches the snapshot afterwards can
  // only have been restored.
  for (int i = 1; i <= kSettingCount; ++i) s[i] = -i;
  game().gameStrings[quotesDirectory] = "";
  RestoreSavedDefaults(false);
  EXPECT_EQ(s[monteCarloSpins], -152) << "the sample size only on request";
  for (int kept : savedProfileSlots()) {
    if (kept != monteCarloSpins) {
      EXPECT_EQ(s[kept], snapshot[kept]) << kept;
    }
  }
  EXPECT_EQ(s[savedCash], -2) << "not part of the profile";
  EXPECT_EQ(game().gameStrings[quotesDirectory], "string 3") << "taken from the snapshot even when empty now";
  game().gameStrings[quotesDirectory] = "";
  // With true the sample size is restored too, but an empty quotes directory now stays empty,
  // whereas the call with false filled it from the snapshot.
  RestoreSavedDefaults(true);
  EXPECT_EQ(s[monteCarloSpins], 152);
  EXPECT_TRUE(game().gameStrings[quotesDirectory].isEmpty());
}

TEST_F(DefaultProfilesTest, RestoreWithBigPicturesTurnsQuotesOff) {
  game().gameSettings[bigPictures] = 1;
  // The snapshot holds a quotes directory that is not empty, so the empty one after the restore
  // comes from the big pictures setting.
  SnapshotSavedDefaults();
  RestoreSavedDefaults(false);
  EXPECT_TRUE(game().gameStrings[quotesDirectory].isEmpty());
}

TEST_F(DefaultProfilesTest, OlderPackingSkipsItsGameOverEntryAndIsRepacked) {
  auto& s = game().gameSettings;
  auto& saved = game().savedDefaultSettings;
  // The older packing: the 27 entries up to 155, then 156, then the rest shifted by one.
  for (int e = 1; e <= 65; ++e) saved[e] = 5000 + e;
  game().savedDefaultStrings[gameTitle] = "Old";
  s[dataFormatVersion] = 1;
  // Entry 27 is read in place, entry 28 is the dropped one, and later entries move down by one:
  // bigPictures is read from 31 and packed again as 30, and the last goes from 65 to 64.
  RestoreSavedDefaults(true);
  EXPECT_EQ(s[packedStartCash], 5027);
  EXPECT_EQ(s[bigPictures], 5031);
  EXPECT_EQ(s[quoteThumbnailCount], 5065);
  EXPECT_EQ(s[dataFormatVersion], 5);
  EXPECT_EQ(saved[30], 5031) << "packed again without the gameOver entry";
  EXPECT_EQ(saved[64], 5065);
}

TEST_F(DefaultProfilesTest, DamagedSnapshotValuesTakeTheLoadReplacements) {
  auto& s = game().gameSettings;
  auto& saved = game().savedDefaultSettings;
  SnapshotSavedDefaults();
  // Entries count from 1 and the list from 0, hence the added 1. A slot missing from the list
  // would give an entry past its end, so only packed slots may be asked for.
  const auto entryOf = [](int slotNumber) {
    const auto& packed = savedProfileSlots();
    return 1 + static_cast<int>(std::find(packed.begin(), packed.end(), slotNumber) - packed.begin());
  };
  saved[entryOf(linesBetMinusOne)] = 9;
  saved[entryOf(betMultiplierIndex)] = 0;
  saved[entryOf(allWinsPay)] = -3;
  saved[entryOf(backgroundMidiOrder)] = -12;
  saved[entryOf(wallpaperColour)] = -1;
  RestoreSavedDefaults(false);
  EXPECT_EQ(s[linesBetMinusOne], 2);
  EXPECT_EQ(s[betMultiplierIndex], 1);
  EXPECT_EQ(s[allWinsPay], 0);
  EXPECT_EQ(s[backgroundMidiOrder], 7);
  // A negative value is not damage everywhere: -1 is kept for this colour, while -3 for allWinsPay
  // becomes 0.
  EXPECT_EQ(s[wallpaperColour], -1);
}
